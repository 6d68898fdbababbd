// A member goes by one name everywhere a name shows: the name loaded for
// that seat, else "メンバーN" by the seat's number. The member selector's
// single-player entry is no name, nor is a blank one.

#include <QAbstractSeries>
#include <QChart>
#include <QHelpEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "controls/REdit.h"
#include "controls/TShape.h"
#include "game/Table.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "support/GameAccess.h"
#include "ui/member_support.h"

namespace {

QString tooltipOf(QWidget* w)
{
    const QPoint at = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
    return w->toolTip();
}

class NamesTest : public member_support::MemberFormTest {
protected:
    void SetUp() override
    {
        MemberFormTest::SetUp();
        // Every seat's box shows, so every seat is settled and charted.
        game_access::game(*form).applyMemberCount(QStringLiteral("5"));
    }

    history::HistoryWindow* settledHistory()
    {
        click(ui->btnPay);
        ui->Act_History->trigger();
        history::HistoryWindow* win = ui->History->window();
        QCoreApplication::processEvents();
        return win;
    }

    void expectNamesEverywhere(const std::array<QString, rules::kMembers>& names);
};

// Where a name shows, and what it reads there for a seat; nothing where
// the seat cannot be reached that way.
struct Place {
    const char* where;
    std::function<std::optional<QString>(int seat)> read;
    const char* text;  // %1 is the name
};

void NamesTest::expectNamesEverywhere(const std::array<QString, rules::kMembers>& names)
{
    NamesTest& t = *this;
    const Place places[] = {
        {"bankroll tooltip", [&t](int i) { return tooltipOf(t.ui->REditM[i]).section('\n', 0, 0); },
         "%1の所持金"},
        {"mark tooltip", [&t](int i) { return tooltipOf(t.ui->ShapeM[i]); }, "%1の色"},
        {"bankroll for a reader", [&t](int i) { return t.ui->REditM[i]->accessibleName(); }, "%1の所持金"},
        {"mark for a reader", [&t](int i) { return t.ui->ShapeM[i]->accessibleName(); }, "%1の色"},
        {"overview of the seat's bets",
         [&t](int i) -> std::optional<QString> {
             if (i >= t.ui->CmbMember->count())
                 return std::nullopt;
             pick(t.ui->CmbMember, i);
             return t.ui->PLScore1->accessibleName();
         },
         "%1の確定したベット"},
        {"history chart line",
         [&t](int i) -> std::optional<QString> {
             history::HistoryWindow* win = t.settledHistory();
             return win->chart()->series().at(i)->name();
         },
         "%1"},
        {"history last settlement",
         [&t](int i) -> std::optional<QString> {
             history::HistoryWindow* win = t.settledHistory();
             auto* gain = win->findChild<QLabel*>(QStringLiteral("historyGain%1").arg(i + 1));
             return gain ? gain->accessibleName().section(' ', 0, 0) : QString();
         },
         "%1"},
    };
    for (const Place& p : places)
        for (int seat = 0; seat < rules::kMembers; ++seat) {
            const std::optional<QString> seen = p.read(seat);
            if (seen)
                EXPECT_EQ(*seen, QString::fromUtf8(p.text).arg(names[seat])) << p.where << ", seat " << seat + 1;
        }
}

TEST_F(NamesTest, BeforeAnyNamesAreLoadedEverySeatGoesByItsNumber)
{
    expectNamesEverywhere({"メンバー1", "メンバー2", "メンバー3", "メンバー4", "メンバー5"});
}

TEST_F(NamesTest, LoadedNamesWhereTheyAreNotBlank)
{
    loadMembers({QStringLiteral("山田"), QString(), QStringLiteral("  "), QStringLiteral("佐藤")});
    expectNamesEverywhere({"山田", "メンバー2", "メンバー3", "佐藤", "メンバー5"});
}

} // namespace
