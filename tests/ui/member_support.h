#pragma once
// Helpers for the member tests: a temporary working directory for the two
// member files, and the user's ways of picking and typing in selectors.

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/REdit.h"
#include "controls/TShape.h"
#include "members/MemberFiles.h"
#include "rules/Catalogue.h"
#include "support/FormFixture.h"

namespace member_support {

// Makes a fresh temporary directory the working directory for its lifetime.
class WorkDir {
public:
    WorkDir()
        : previous_(QDir::currentPath())
    {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(QDir::setCurrent(dir_.path()));
    }
    ~WorkDir() { QDir::setCurrent(previous_); }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString path() const { return dir_.path(); }
    // Names of everything in the directory, to catch stray temporary files.
    QStringList entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};

inline void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Opens the selector's list and clicks the entry at row, as a player does.
inline void pick(QComboBox* box, int row)
{
    ASSERT_TRUE(box);
    ASSERT_LT(row, box->count());
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    view->scrollTo(box->model()->index(row, 0));
    const QRect r = view->visualRect(box->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    ASSERT_FALSE(view->isVisible());
}

// Types text into a widget: ASCII as key strokes, anything else as the
// input method delivers it, one committed character at a time.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

// Replaces the editable box's text by typing, as a player does.
inline void typeInto(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    typeText(box->lineEdit(), text);
}

inline int spotIndex(const char* code)
{
    const rules::Spot* s = rules::spotByCode(code);
    EXPECT_TRUE(s) << code;
    return s ? s->index : 0;
}

// The window with its own working directory, and the player's steps.
class MemberFormTest : public FormTest {
protected:
    WorkDir dir;  // made before the window, removed after it

    // Chips by clicks on the spot's first control (an oval, a label or a panel).
    void chips(const char* code, int n)
    {
        QWidget* c = w(QString::fromStdString(rules::spotByCode(code)->controls.front()));
        for (int i = 0; i < n; ++i)
            click(c, Qt::LeftButton, QPoint(2, 2));
    }
    // Typing into the number display or a bankroll box replaces its text.
    static void typeInto(TREdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
    }
    static void typeInto(QComboBox* box, const QString& text) { member_support::typeInto(box, text); }
    // Registers names the way a player finds them again: the two files, the
    // button, Yes, then "閉じる". The count file keeps the count box at "1".
    void loadMembers(const QStringList& names)
    {
        writeBytes(QLatin1String(members::files::kNamesFile), members::files::encodeNames(names));
        writeBytes(QLatin1String(members::files::kCountFile), "1\r\n");
        click(form->btnMember);
        click(form->Button2);
    }
    void pickMember(int row) { pick(form->CmbMember, row); }
    void menu(const char* name)
    {
        QAction* item = form->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(item) << name;
        item->trigger();
    }
    QStringList bankrolls() const
    {
        QStringList out;
        for (const TREdit* b : form->REditM)
            out << b->text();
        return out;
    }
    QList<bool> marksShown() const
    {
        QList<bool> out;
        for (int i = 0; i < rules::kMembers; ++i) {
            EXPECT_EQ(form->ShapeM[i]->isVisible(), form->REditM[i]->isVisible()) << "member " << i;
            out << form->ShapeM[i]->isVisible();
        }
        return out;
    }
    QLabel* overview(const char* code) const { return form->overviewCounters[spotIndex(code)]; }
    // The overview counters that are shown (or would be, with the panel
    // shown), by spot code.
    QStringList shownOverview() const
    {
        QStringList out;
        for (const rules::Spot& s : rules::spots())
            if (form->overviewCounters[s.index]->isVisibleTo(form->PLScore1))
                out << QString::fromStdString(s.code);
        return out;
    }
};

} // namespace member_support
