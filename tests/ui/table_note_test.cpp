// Why the casino table turned a chip or a step away, said on the table: a
// note beside the spot (or at the top of the layout) for a few seconds, in
// the table's font and scaled with it, with no box in the way of スタート;
// what the house rules kept Start or 倍にする from doing, per member; a
// phone's seat told nothing here; the classic table as it was.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <functional>
#include <optional>

#include "casino_support.h"
#include "controls/TLabel.h"
#include "rules/Catalogue.h"
#include "support/Language.h"
#include "table/SpotNames.h"
#include "ui/Beep.h"
#include "ui/Reader.h"

namespace {

using casino_support::CasinoFormTest;
using member_support::spotIndex;
using K = Qt::Key;
const QString kPhoneKey = QString(64, QLatin1Char('a'));

// Saves what the player sees of a widget when a folder for pictures is given.
void shoot(QWidget* w, const QString& name)
{
    const QByteArray dir = qgetenv("ORVALLE_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

class TableNoteTest : public CasinoFormTest {
protected:
    void SetUp() override
    {
        CasinoFormTest::SetUp();
        loadThree();
        ASSERT_EQ(game().currentMember(), 0);
    }

    QWidget* card() const { return form->findChild<QWidget*>(QStringLiteral("TableNote")); }
    QTimer* noteTimer() const { return form->findChild<QTimer*>(QStringLiteral("TableNoteTimer")); }

    // What the note says, a line each: the name in bold, then the reason.
    QStringList said() const
    {
        QStringList lines;
        for (int k = 1; k <= 7; ++k) {
            QStringList parts;
            for (const char* part : {"TableNoteWho%1", "TableNoteText%1"}) {
                auto* l = form->findChild<QLabel*>(QString::fromLatin1(part).arg(k));
                if (l && l->isVisibleTo(card()))
                    parts << l->text();
            }
            if (!parts.isEmpty())
                lines << parts.join(QLatin1Char(' '));
        }
        return lines;
    }

    // Where a control stands in the client.
    QRect inClient(const QWidget* w) const
    {
        return QRect(w->mapTo(form->centralWidget(), QPoint()), w->size());
    }

    // Where a spot shows: its controls and its counter.
    QRect spotPlace(const char* code) const
    {
        const table::SpotNames& names = table::spotNames(code);
        QRect place = inClient(w(names.counter));
        for (const QString& name : names.controls)
            if (QWidget* c = w(name); c->isVisible())
                place |= inClient(c);
        return place;
    }

    // The note lies on the layout and leaves the top panel, with スタート
    // and the number, in sight.
    void expectOnTheLayout() const
    {
        const QRect note = inClient(card());
        EXPECT_TRUE(inClient(ui->PLBase).contains(note)) << "the note leaves the layout";
        for (QWidget* w : {static_cast<QWidget*>(ui->btnStart), static_cast<QWidget*>(ui->REdit1),
                           static_cast<QWidget*>(ui->PLBord)})
            EXPECT_FALSE(note.intersects(inClient(w))) << "the note covers " << w->objectName().toStdString();
    }

    // No message box of any kind is shown.
    static bool aBoxShows()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                return true;
        return false;
    }

    // The chip-count popup at a spot's counter, and a click on its entry.
    void popupPick(const char* code, int count) const
    {
        click(ui->counters[spotIndex(code)], Qt::RightButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->PopupMenu1));
        QAction* entry = ui->PopupMenu1->actions().at(count);
        click(ui->PopupMenu1, Qt::LeftButton, ui->PopupMenu1->actionGeometry(entry).center());
    }
    // Runs the note's timer out as the event loop would.
    void timeRunsOut() const
    {
        QTimerEvent done(noteTimer()->timerId());
        QApplication::sendEvent(noteTimer(), &done);
    }
};

QString spot(const char* code, rules::Wheel wheel = rules::Wheel::American)
{
    return ui::spotAccessibleName(spotIndex(code), wheel);
}

// ---- a refusal of the mouse or the keys ---------------------------------------------

struct Refused {
    const char* name;
    std::function<void()> before;
    std::function<void()> run;
    std::function<QString()> says;
    const char* beside;  // the spot the note stands by; null for the top of the layout
};

TEST_F(TableNoteTest, EachRefusalSaysWhyOnTheTableAndIsHeard)
{
    auto maximum = [this] {
        ASSERT_TRUE(game().setHouseRules({1, 0, 0, 5, rules::ZeroRule::Lose}));
    };
    const Refused cases[] = {
        {"a chip past the maximum",
         [this, maximum] {
             maximum();
             chips("S1_17", 5);
         },
         [this] { chips("S1_17", 1); },
         [] { return QStringLiteral("山田 %1: 1か所の最高額は5です").arg(spot("S1_17")); }, "S1_17"},
        {"a count from the popup past the maximum",
         [this, maximum] {
             maximum();
             chips("S18_R", 1);
         },
         [this] { popupPick("S18_R", 8); },
         [] { return QStringLiteral("山田 %1: 1か所の最高額は5です").arg(spot("S18_R")); }, "S18_R"},
        {"a chip past the bankroll",
         [this] {
             typeInto(ui->REditM[0], QStringLiteral("3"));
             chips("S1_36", 3);
         },
         [this] { chips("S1_36", 1); },
         [] { return QStringLiteral("山田 %1: 所持金3を超えます").arg(spot("S1_36")); }, "S1_36"},
        {"a chip by Space past the maximum",
         [this, maximum] {
             maximum();
             chips("S1_01", 5);
         },
         [this] { keyOn("S1_01", K::Key_Space); },
         [] { return QStringLiteral("山田 %1: 1か所の最高額は5です").arg(spot("S1_01")); }, "S1_01"},
        {"同じベット with chips down",
         [this] {
             chips("S1_17", 2);
             spinTo("17");
             chips("S18_R", 1);
         },
         [this] { keyOn("S18_R", K::Key_R, Qt::ControlModifier); },
         [] { return QStringLiteral("山田 チップが置かれているので同じベットは使えません（先にベットを消してください）"); },
         nullptr},
        {"1枚戻す with nothing placed", nullptr,
         [this] { keyOn("S1_01", K::Key_Z, Qt::ControlModifier); },
         [] { return QStringLiteral("山田 戻せるチップがありません"); }, nullptr},
        {"a chip while the wheel turns",
         [this] {
             chips("S1_17", 1);
             start();
         },
         [this] { chips("S1_20", 1); },
         [] { return QStringLiteral("ホイールが回っています（回転が終わるまでお待ちください）"); }, "S1_20"},
        {"the selector asked for a phone's seat all the same (no player can)",
         [this] {
             ASSERT_TRUE(game().seatPhone(1, kPhoneKey, QStringLiteral("Aiko")).done());
             ui->CmbMember->setCurrentIndex(1);
         },
         [this] { form->CmbMemberChange(); },
         [] { return QStringLiteral("Aiko スマホで参加している席です（テーブルからは選べません）"); }, nullptr},
        {"F8 while the wheel turns",
         [this] {
             chips("S1_17", 1);
             start();
         },
         [this] { keyOn("S1_01", K::Key_F8); },
         [] { return QStringLiteral("ホイールが回っています（回転が終わるまでお待ちください）"); }, nullptr},
    };
    bool first = true;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFailure());
        }
        first = false;
        if (c.before)
            c.before();
        ASSERT_FALSE(card()->isVisible()) << said().join('\n').toStdString();
        const long beeps = ui::beeps();
        c.run();
        EXPECT_GT(ui::beeps(), beeps) << "not heard";
        ASSERT_TRUE(card()->isVisible());
        EXPECT_EQ(said(), QStringList{c.says()});
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_FALSE(aBoxShows());
        expectOnTheLayout();
        if (c.beside) {
            // Right above the spot, or right below it at the top row.
            const QRect note = inClient(card());
            const QRect at = spotPlace(c.beside);
            EXPECT_LE(note.left(), at.center().x());
            EXPECT_GE(note.right(), at.center().x());
            const int gap = note.bottom() < at.top() ? at.top() - note.bottom() : note.top() - at.bottom();
            EXPECT_GT(gap, 0) << "the note covers the spot";
            EXPECT_LE(gap, 12);
        } else {
            EXPECT_LE(inClient(card()).top() - inClient(ui->PLBase).top(), 10) << "not at the top of the layout";
        }
        shoot(form.get(), QStringLiteral("note-%1.png").arg(&c - cases));
    }
}

// The note goes after its time, and sooner when the flow is turned off; a
// new one takes the old one's place.
TEST_F(TableNoteTest, TheNoteGoesAfterItsTime)
{
    keyOn("S1_01", K::Key_Delete);
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(said(), QStringList{QStringLiteral("山田 消せるベットがありません")});
    ASSERT_TRUE(noteTimer()->isActive());
    EXPECT_GE(noteTimer()->interval(), 3000);
    EXPECT_LE(noteTimer()->interval(), 6000);
    timeRunsOut();
    EXPECT_FALSE(card()->isVisible());

    keyOn("S1_01", K::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(card()->isVisible());
    keyOn("S1_01", K::Key_D, Qt::ControlModifier);
    EXPECT_EQ(said(), QStringList{QStringLiteral("山田 倍にするベットがありません")});
    ui->Act_CasinoFlow->trigger();
    EXPECT_FALSE(card()->isVisible());
}

// What Start did not book and what 倍にする could not double is said on
// the table under the member's name, a line per spot; スタート is not held
// up by it.
TEST_F(TableNoteTest, StartAndDoubleSayWhatTheRulesKeptThemFrom)
{
    ASSERT_TRUE(game().setHouseRules({1, 5, 0, 0, rules::ZeroRule::Lose}));
    chips("S1_17", 1);
    chips("S1_20", 2);
    start();
    ASSERT_TRUE(ui->Timer2->isActive()) << "the spin goes on for the others";
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(said(), (QStringList{QStringLiteral("山田のベットは受け付けませんでした（ほかのメンバーは回転に参加）"),
                                   QStringLiteral("%1: インサイドの最低額は5です").arg(spot("S1_17")),
                                   QStringLiteral("%1: インサイドの最低額は5です").arg(spot("S1_20"))}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_FALSE(aBoxShows());
    expectOnTheLayout();
    shoot(form.get(), QStringLiteral("note-start.png"));
    tickToTheEnd();

    // Put right while the note still shows, スタート takes the next spin.
    chips("S1_17", 4);
    chips("S1_20", 3);
    ASSERT_TRUE(card()->isVisible());
    start();
    EXPECT_TRUE(ui->Timer2->isActive());
    tickToTheEnd();
    timeRunsOut();

    // 倍にする from the menu, past the maximum.
    ASSERT_TRUE(game().setHouseRules({1, 0, 0, 5, rules::ZeroRule::Lose}));
    chips("S18_R", 3);
    ui->Act_Double->trigger();
    EXPECT_EQ(game().chips(spotIndex("S18_R")).count, 5);
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(said(), (QStringList{QStringLiteral("山田のベットで倍にできなかったもの"),
                                   QStringLiteral("%1: 1か所の最高額は5です").arg(spot("S18_R"))}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // A longer note stays longer.
    EXPECT_GT(noteTimer()->interval(), 4000);
}

// No control of a spot the wheel in force cannot pay shows on its layout,
// so the mouse never lays a chip there; chips left there when the wheel is
// switched are not booked by Start, which says so.
TEST_F(TableNoteTest, ChipsWhereTheNewWheelPaysNothingAreSaidAtStart)
{
    for (const rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European}) {
        std::array<bool, rules::kSpotCount> pays{};
        for (std::string_view p : rules::pockets(wheel))
            for (const rules::Win& win : rules::winningSpots(p, wheel))
                pays[static_cast<std::size_t>(win.spot)] = true;
        pick(ui->ComboBox1, wheel == rules::Wheel::American ? 0 : 1);
        for (const rules::Spot& spot : rules::spots())
            if (!pays[static_cast<std::size_t>(spot.index)])
                for (const QString& name : table::spotNames(spot.index).controls)
                    EXPECT_FALSE(w(name)->isVisible()) << name.toStdString();
    }
    pick(ui->ComboBox1, 0);
    chips("S1_A00", 2);
    chips("S1_17", 1);
    pick(ui->ComboBox1, 1);  // European: no 00
    start();
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(said(), (QStringList{QStringLiteral("山田のベットは受け付けませんでした（ほかのメンバーは回転に参加）"),
                                   QStringLiteral("%1: このホイールでは配当のないマスです")
                                       .arg(ui::spotAccessibleName(spotIndex("S1_A00"), rules::Wheel::European))}));
}

// Notices for a seat a phone plays go to the phone; the table says nothing.
TEST_F(TableNoteTest, APhonesSeatIsToldOnThePhoneNotHere)
{
    ASSERT_TRUE(game().seatPhone(3, kPhoneKey, QStringLiteral("Aiko")).done());
    ASSERT_TRUE(game().setHouseRules({1, 5, 0, 5, rules::ZeroRule::Lose}));
    ASSERT_TRUE(game().play(3, game::cmd::PlaceChips{spotIndex("S1_20"), 1}).done());
    // A phone's own refusal is neither heard nor said at the table.
    const long beeps = ui::beeps();
    EXPECT_TRUE(game().play(3, game::cmd::PlaceChips{spotIndex("S1_20"), 10}).refused());
    EXPECT_EQ(ui::beeps(), beeps);
    EXPECT_FALSE(card()->isVisible());
    chips("S1_17", 5);
    start();
    ASSERT_TRUE(ui->Timer2->isActive());
    EXPECT_FALSE(card()->isVisible()) << said().join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Off, a refusal is only heard, as before.
TEST_F(TableNoteTest, OffTheFlowARefusalIsOnlyHeard)
{
    ui->Act_CasinoFlow->trigger();
    ASSERT_FALSE(game().casinoFlow());
    ASSERT_TRUE(game().seatPhone(2, kPhoneKey, QStringLiteral("Aiko")).done());
    // The selector asked for a phone's seat all the same: turned away.
    ui->CmbMember->setCurrentIndex(2);
    const long beeps = ui::beeps();
    form->CmbMemberChange();
    EXPECT_GT(ui::beeps(), beeps);
    EXPECT_FALSE(card()->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Fitted to a 1080 screen the note is drawn at the table's size: its font,
// its card and its place grow with the table.
TEST_F(TableNoteTest, TheNoteGrowsWithTheFittedTable)
{
    ASSERT_TRUE(game().setHouseRules({1, 0, 0, 5, rules::ZeroRule::Lose}));
    chips("S1_17", 5);
    chips("S1_17", 1);
    ASSERT_TRUE(card()->isVisible());
    const QSize small = card()->size();
    const int font = form->findChild<QLabel*>(QStringLiteral("TableNoteText1"))->font().pixelSize();
    const QRect before = inClient(card());

    form->findChild<QAction*>(QStringLiteral("Act_FitWindow"))->trigger();
    QWidget* client = form->centralWidget();
    form->resize(QSize(1920, 1057) + (form->size() - client->size()));
    QCoreApplication::processEvents();
    ASSERT_EQ(client->size(), QSize(1920, 1057));
    const double s = std::min(1920 / 727.0, 1057 / 548.0);
    const QPoint origin(int(std::lround((1920 - 727 * s) / 2)), int(std::lround((1057 - 548 * s) / 2)));
    // The note shown before the fit follows it.
    EXPECT_NEAR(card()->width(), small.width() * s, 2);
    EXPECT_NEAR(card()->height(), small.height() * s, 2);
    EXPECT_NEAR(inClient(card()).x(), origin.x() + before.x() * s, 2);
    EXPECT_NEAR(inClient(card()).y(), origin.y() + before.y() * s, 2);
    expectOnTheLayout();

    // And one said at that size is made at it.
    timeRunsOut();
    chips("S1_17", 1);
    ASSERT_TRUE(card()->isVisible());
    auto* text = form->findChild<QLabel*>(QStringLiteral("TableNoteText1"));
    EXPECT_NEAR(text->font().pixelSize(), font * s, 1);
    EXPECT_NEAR(card()->height(), small.height() * s, 2);
    EXPECT_NEAR(card()->width(), small.width() * s, 0.03 * small.width() * s);
    EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->width());
    expectOnTheLayout();
    shoot(form.get(), QStringLiteral("note-1920.png"));
}

// In English, each line in the table's words and within its card.
class EnglishTableNoteTest : public TableNoteTest {
protected:
    ScopedLanguage english{app::Language::English};  // made before SetUp builds the window
};

TEST_F(EnglishTableNoteTest, TheNoteSpeaksEnglishAndFits)
{
    ASSERT_TRUE(game().setHouseRules({1, 0, 0, 5, rules::ZeroRule::Lose}));
    chips("S1_17", 2);
    spinTo("17");
    chips("S1_17", 5);
    chips("S1_17", 1);
    ASSERT_TRUE(card()->isVisible());
    QStringList lines = said();
    keyOn("S1_17", K::Key_R, Qt::ControlModifier);
    lines += said();
    ASSERT_TRUE(game().setHouseRules({1, 10, 0, 0, rules::ZeroRule::Lose}));
    start();
    lines += said();
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    for (QString line : lines) {
        EXPECT_FALSE(line.contains(QChar(0x2026))) << "cut short: " << line.toStdString();
        line.remove(QStringLiteral("山田"));
        for (QChar ch : line)
            EXPECT_LT(ch.unicode(), 0x3000) << "not in English: " << line.toStdString();
    }
    EXPECT_EQ(lines[0], QStringLiteral("山田 %1: the maximum per spot is 5").arg(spot("S1_17")));
    for (QLabel* l : card()->findChildren<QLabel*>())
        if (l->isVisibleTo(card()))
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    shoot(form.get(), QStringLiteral("note-en.png"));
}

} // namespace
