#pragma once
// Playing the window with key events alone: the focus, Tab to a control,
// keys sent where the focus is, as a player at the keyboard sends them.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "keyboard/KeyboardPlay.h"
#include "member_support.h"

namespace keyboard_support {

class KeyboardFormTest : public member_support::MemberFormTest {
protected:
    void SetUp() override
    {
        MemberFormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        play = form->findChild<keyboard::KeyboardPlay*>();
        ASSERT_TRUE(play);
    }

    static QWidget* focus() { return QApplication::focusWidget(); }

    // One key where the focus is (the window when nothing has it).
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        QWidget* target = focus() ? focus() : form.get();
        QTest::keyClick(target, k, mods);
    }
    void keys(std::initializer_list<Qt::Key> ks) const
    {
        for (Qt::Key k : ks)
            key(k);
    }
    void type(const char* text) const { QTest::keyClicks(focus(), QString::fromLatin1(text)); }

    // Whether the focus is on the control or inside it (an editable
    // selector's line edit).
    static bool focusOn(const QWidget* w)
    {
        const QWidget* f = focus();
        return f && (f == w || w->isAncestorOf(f));
    }

    // Tab until the control has the focus; the chain is short, so a long
    // walk means the control is not in it.
    void tabTo(const QWidget* target) const
    {
        for (int i = 0; i < 40 && !focusOn(target); ++i)
            key(Qt::Key_Tab);
        ASSERT_TRUE(focusOn(target)) << "Tab never reached " << target->objectName().toStdString();
    }

    // The spot whose focus stop has the focus, by code; "" for none.
    std::string focusedSpot() const
    {
        for (const rules::Spot& s : rules::spots())
            if (play->stop(s.index) == focus())
                return s.code;
        return "";
    }

    QWidget* stopOf(const char* code) const { return play->stop(member_support::spotIndex(code)); }

    keyboard::KeyboardPlay* play = nullptr;
};

} // namespace keyboard_support
