// A member goes by one name everywhere a name shows: the name loaded for
// that seat, else "メンバーN" by the seat's number. The member selector's
// single-player entry is no name, nor is a blank one. A name shows as it
// was typed: never as markup, whatever characters it holds.

#include <QAbstractSeries>
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "support/Tooltips.h"
#include "controls/REdit.h"
#include "controls/TShape.h"
#include "game/Table.h"
#include "history/Csv.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "support/GameAccess.h"
#include "support/Language.h"
#include "ui/LiveTooltip.h"
#include "ui/MemberLabel.h"
#include "ui/member_support.h"

namespace {

QString tooltipOf(QWidget* w)
{
    return tooltips::asked(w);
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

// ---- names as typed ---------------------------------------------------------------

// What a control shows of a text: the text itself where Qt takes it as
// plain, else the characters of the rich text it reads; styled when any of
// them is bold, italic or underlined.
struct Shown {
    QString text;
    bool styled = false;
};

Shown shownOf(const QTextDocument& doc)
{
    Shown s{doc.toPlainText()};
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            s.styled = s.styled || f.fontWeight() > QFont::Normal || f.fontItalic() || f.fontUnderline();
        }
    return s;
}

// Labels and tooltips (Qt::AutoText) decide by Qt::mightBeRichText.
Shown shownOf(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return {text};
    QTextDocument doc;
    doc.setHtml(text);
    return shownOf(doc);
}

Shown shownOf(const QLabel* label)
{
    return shownOf(label->text(), label->textFormat());
}

// The tooltip the toolkit shows when the pointer rests on the widget.
Shown shownTip(QWidget* w)
{
    return shownOf(tooltips::shown(w));
}

// The names of the history chart's legend, as the chart draws them.
std::vector<Shown> legendOf(history::HistoryWindow* win)
{
    std::vector<Shown> out;
    for (QGraphicsItem* item : win->chart()->scene()->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && win->chart()->legend()->isAncestorOf(text))
            out.push_back(shownOf(*text->document()));
    return out;
}

void expectShown(const Shown& seen, const QString& text, const char* where)
{
    EXPECT_EQ(seen.text.toStdString(), text.toStdString()) << where;
    EXPECT_FALSE(seen.styled) << where << ": " << text.toStdString();
}

TEST(MemberLabel, TheNameAsItIsElseTheSeatsNumberInThePlayersLanguage)
{
    struct Case {
        const char* name;
        int member;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {"山田", 0, "山田", "山田"},
        {" 山田 ", 1, " 山田 ", " 山田 "},  // as typed, blanks and all
        {"<b>Bob</b>", 2, "<b>Bob</b>", "<b>Bob</b>"},
        {"", 0, "メンバー1", "Player 1"},
        {"  ", 2, "メンバー3", "Player 3"},
        {"\t\u3000", 4, "メンバー5", "Player 5"},  // a tab and an ideographic space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::memberLabel(QString::fromUtf8(c.name), c.member).toStdString(), c.japanese);
        ScopedLanguage english(app::Language::English);
        EXPECT_EQ(ui::memberLabel(QString::fromUtf8(c.name), c.member).toStdString(), c.english);
    }
}

TEST(PlainTooltip, ShowsEveryTextAsWrittenAndLeavesPlainOnesAlone)
{
    const QString texts[] = {
        QStringLiteral("<b>Bob</b>の色"),
        QStringLiteral("<i>Eve\n  two  spaces\n\nand a blank line"),
        QStringLiteral("&lt;p&gt;"),
        QStringLiteral("  <br> first"),
        QStringLiteral("A & B\n<b>"),  // a tag on a later line is not read
        QStringLiteral("x<y"),
        QStringLiteral("スプリット 14・17 — 18倍"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        expectShown(shownOf(ui::plainTooltip(text)), text, "tooltip");
        if (!Qt::mightBeRichText(text))
            EXPECT_EQ(ui::plainTooltip(text), text);
    }
}

// Markup, a tag left open, characters rich text takes for its own, and an
// entity spelled out beside a place marker of a translated text.
const std::array<QString, rules::kMembers> kMarkupNames = {
    QStringLiteral("<b>Bob</b>"), QStringLiteral("<i>Eve"), QStringLiteral("A & B"), QStringLiteral("x<y"),
    QStringLiteral("&lt;p&gt;%1"),
};

TEST_F(NamesTest, NamesShowAsTypedInTooltipsAndToReaders)
{
    loadMembers(QStringList(kMarkupNames.begin(), kMarkupNames.end()));
    for (int i = 0; i < rules::kMembers; ++i) {
        SCOPED_TRACE(i);
        const QString& name = kMarkupNames[static_cast<std::size_t>(i)];
        expectShown(shownTip(ui->REditM[i]),
                    name + QStringLiteral("の所持金\n掛金精算で書き換わります。入力して変えることもできます。"),
                    "bankroll tooltip");
        expectShown(shownTip(ui->ShapeM[i]), name + QStringLiteral("の色"), "mark tooltip");
        EXPECT_EQ(ui->REditM[i]->accessibleName(), name + QStringLiteral("の所持金"));
        // A reader hears the box's tooltip as its description, as typed too.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(ui->REditM[i])->text(QAccessible::Description),
                  name + QStringLiteral("の所持金\n掛金精算で書き換わります。入力して変えることもできます。"));
        EXPECT_EQ(ui->ShapeM[i]->accessibleName(), name + QStringLiteral("の色"));
        pickMember(i);
        expectShown(shownTip(ui->PLScore1), name + QStringLiteral("の確定したベット"), "overview tooltip");
        EXPECT_EQ(ui->PLScore1->accessibleName(), name + QStringLiteral("の確定したベット"));
    }
}

TEST_F(NamesTest, NamesShowAsTypedOnTheBannerOfACasinoSpin)
{
    loadMembers(QStringList(kMarkupNames.begin(), kMarkupNames.end()));
    ui->Act_CasinoFlow->trigger();
    ui->Timer2->setInterval(std::chrono::hours(1));
    click(ui->btnStart);
    for (int i = 0; i < 100 && ui->Timer2->isActive(); ++i)
        form->Timer2Timer();
    ASSERT_TRUE(ui->Banner->isVisible());
    const QString heard = ui->Banner->accessibleName();
    for (int i = 0; i < rules::kMembers; ++i) {
        SCOPED_TRACE(i);
        const QString& name = kMarkupNames[static_cast<std::size_t>(i)];
        ASSERT_TRUE(ui->BannerName[i]->isVisible());
        expectShown(shownOf(ui->BannerName[i]), name, "banner");
        EXPECT_TRUE(heard.contains(name + QStringLiteral(" ±0"))) << heard.toStdString();
    }
}

TEST_F(NamesTest, NamesShowAsTypedInTheHistoryLinesAndLegend)
{
    loadMembers(QStringList(kMarkupNames.begin(), kMarkupNames.end()));
    history::HistoryWindow* win = settledHistory();
    ASSERT_TRUE(win);

    QStringList legend;
    for (const Shown& seen : legendOf(win)) {
        EXPECT_FALSE(seen.styled) << seen.text.toStdString();
        legend << seen.text;
    }
    const QList<QAbstractSeries*> lines = win->chart()->series();
    ASSERT_EQ(lines.size(), rules::kMembers);
    for (int i = 0; i < rules::kMembers; ++i) {
        SCOPED_TRACE(i);
        const QString& name = kMarkupNames[static_cast<std::size_t>(i)];
        EXPECT_TRUE(legend.contains(name)) << legend.join(QLatin1Char('|')).toStdString();

        // A point of the line tells whose it is.
        auto* line = static_cast<QLineSeries*>(lines[i]);
        emit line->hovered(QPointF(1, 1000), true);
        expectShown(shownOf(QToolTip::text()), name + QStringLiteral("\n1回目の精算: 1000"), "chart point");
        emit line->hovered(QPointF(1, 1000), false);

        // The last settlement's row: the name beside the gain.
        auto* gain = win->findChild<QLabel*>(QStringLiteral("historyGain%1").arg(i + 1));
        ASSERT_TRUE(gain);
        EXPECT_EQ(gain->accessibleName(), name + QStringLiteral(" ±0"));
        auto* rows = qobject_cast<QGridLayout*>(gain->parentWidget()->layout());
        ASSERT_TRUE(rows);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        rows->getItemPosition(rows->indexOf(gain), &row, &column, &rowSpan, &columnSpan);
        auto* label = qobject_cast<QLabel*>(rows->itemAtPosition(row, 1)->widget());
        ASSERT_TRUE(label);
        expectShown(shownOf(label), name, "last settlement");
    }
}

// Names read back from what the table kept hold the name as registered,
// empty for a seat without one; the views name such a seat by its number.
TEST_F(NamesTest, KeptNamesWithoutANameGoByTheSeatsNumber)
{
    using Kind = game::Happening::Kind;
    const QDateTime at(QDate(2025, 3, 1), QTime(20, 0), QTimeZone::utc());
    const game::Seats seats = {{0, QString(), 1000, 990}, {1, QStringLiteral("  "), 1000, 1010},
                               {2, QStringLiteral("<b>Bob</b>"), 1000, 1000}};
    const game::Happenings kept = {
        {Kind::Settlement, 1, 2, at, QStringLiteral("17"), rules::Wheel::American, seats},
    };
    const QString shownAs[] = {QStringLiteral("メンバー1"), QStringLiteral("メンバー2"), QStringLiteral("<b>Bob</b>")};

    ui->History->replay(kept);
    ui->Act_History->trigger();
    history::HistoryWindow* win = ui->History->window();
    ASSERT_TRUE(win);
    QCoreApplication::processEvents();
    QStringList legend;
    for (const Shown& seen : legendOf(win))
        legend << seen.text;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(legend.contains(shownAs[i])) << legend.join(QLatin1Char('|')).toStdString();
        auto* gain = win->findChild<QLabel*>(QStringLiteral("historyGain%1").arg(i + 1));
        ASSERT_TRUE(gain);
        EXPECT_EQ(gain->accessibleName().section(QLatin1Char(' '), 0, 0), shownAs[i]);
    }

    const QString csv = QString::fromUtf8(history::csv(kept, QTimeZone::utc()));
    EXPECT_TRUE(csv.contains(QStringLiteral(",1,メンバー1,1000,990,-10\r\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral(",2,メンバー2,1000,1010,10\r\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral(",3,<b>Bob</b>,1000,1000,0\r\n"))) << csv.toStdString();
}

} // namespace
