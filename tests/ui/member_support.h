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

    // Registers names the way a player finds them again: the two files, the
    // button, Yes, then "閉じる". The count file keeps the count box at "1".
    void loadMembers(const QStringList& names)
    {
        writeBytes(QLatin1String(members::files::kNamesFile), members::files::encodeNames(names));
        writeBytes(QLatin1String(members::files::kCountFile), "1\r\n");
        click(ui->btnMember);
        click(ui->Button2);
    }
    void pickMember(int row) { pick(ui->CmbMember, row); }
    void menu(const char* name)
    {
        QAction* item = form->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(item) << name;
        item->trigger();
    }
    QList<bool> marksShown() const
    {
        QList<bool> out;
        for (int i = 0; i < rules::kMembers; ++i) {
            EXPECT_EQ(ui->ShapeM[i]->isVisible(), ui->REditM[i]->isVisible()) << "member " << i;
            out << ui->ShapeM[i]->isVisible();
        }
        return out;
    }
    QLabel* overview(const char* code) const { return ui->overviewCounters[spotIndex(code)]; }
    // The overview counters that are shown (or would be, with the panel
    // shown), by spot code.
    QStringList shownOverview() const
    {
        QStringList out;
        for (const rules::Spot& s : rules::spots())
            if (ui->overviewCounters[s.index]->isVisibleTo(ui->PLScore1))
                out << QString::fromStdString(s.code);
        return out;
    }
};

} // namespace member_support
