#pragma once
// A fresh main window per test, shown offscreen, with message boxes and the
// load question answered by the test instead of a person. Its controls are
// reached by name through `ui`, the game behind it through the helpers of
// support/GameAccess.h.

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "ui/Dialogs.h"
#include "app/Main.h"
#include "support/GameAccess.h"
#include "support/TableControls.h"

class QComboBox;
class TREdit;

// Types text into a widget: ASCII as key strokes, anything else as the
// input method delivers it, one committed character at a time.
void typeText(QWidget* widget, const QString& text);
// Replaces a box's text by typing, as a player selecting it would.
void typeInto(TREdit* box, const QString& text);
void typeInto(QComboBox* box, const QString& text);
// Opens the selector's list and clicks the entry at row, as a player does.
void pick(QComboBox* box, int row);

struct RecordingDialogs : app::Dialogs {
    QStringList messages;       // every plain message, in order
    QStringList questions;      // every question's text
    QList<bool> answers;        // answers to give, first first; Yes when empty
    QStringList saveAsks;       // every save dialog's suggested file name
    QString savePath;           // the path each save dialog answers; empty cancels

    void message(QWidget*, const QString& text) override { messages << text; }
    bool question(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QLatin1Char('|') + text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    QString saveFileName(QWidget*, const QString&, const QString& suggested, const QString&) override
    {
        saveAsks << suggested;
        return savePath;
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A control of the window by its objectName; fails the test when missing.
    template <class T = QWidget>
    T* w(const QString& name) const
    {
        T* found = form->findChild<T*>(name);
        EXPECT_TRUE(found) << "no control " << name.toStdString();
        return found;
    }

    // The window closes as at a quit, and a new one opens on the same
    // journal and settings.
    void reopen();

    // A real left (or other) click at a point of the widget, default its centre.
    static void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {});
    // Press on one widget, release at a point of another (a drag).
    static void drag(QWidget* from, QWidget* to, QPoint toAt = {});
    static void doubleClick(QWidget* widget, QPoint at = {});

    // Chips by clicks on the spot's first control (an oval, a label or a
    // panel), away from its counter.
    void chips(const char* code, int n) const;
    // The five bankroll texts, REditM1 first.
    QStringList bankrolls() const;

    // The text and visibility of a spot's chip counter.
    QString counterText(const char* code) const;
    bool counterVisible(const char* code) const;

    // The game behind the window, and the selectors' indexes.
    const rules::BetBook& book() const { return game_access::book(*form); }
    QString chosenCount() const { return game_access::chosenCount(*form); }
    rules::Draw draw() const { return game_access::draw(*form); }
    void setDraw(const rules::Draw& d) const { game_access::setDraw(*form, d); }
    void setClock(std::function<std::uint64_t()> clock) const { game_access::setClock(*form, std::move(clock)); }
    int wheelIndex() const { return game_access::wheelIndex(*form); }
    int memberIndex() const { return game_access::memberIndex(*form); }

    // The journal of this test's table: a file of its own, made at the
    // table's first step worth keeping.
    QString journalPath() const { return journalDir_.filePath(QStringLiteral("journal.sqlite")); }

    std::unique_ptr<TfrmMain> form;
    std::unique_ptr<TableControls> ui;  // the window's controls, by name
    RecordingDialogs dialogs;

private:
    QTemporaryDir journalDir_;
    QString journalBefore_;
};
