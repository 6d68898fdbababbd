// The racetrack window alone, owned by a plain window in the table's place:
// what it shows on each wheel, and the chips it calls for clicks and keys.

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <QtMath>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Tooltips.h"
#include "racetrack/PocketButton.h"
#include "racetrack/RacetrackWindow.h"
#include "racetrack/TrackPlan.h"
#include "rules/CallBets.h"
#include "support/Language.h"

namespace {

using racetrack::PocketButton;
using racetrack::RacetrackWindow;
using rules::Sector;
using rules::Wheel;

const char* wheelName(Wheel w) { return w == Wheel::American ? "American" : "European"; }

// Texts compared as UTF-8, so a failure prints them legibly.
std::string u8(const QString& s) { return s.toStdString(); }

QString text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

std::vector<std::string> codesOf(const QList<int>& spots)
{
    std::vector<std::string> out;
    for (int s : spots)
        out.push_back(rules::spot(s).code);
    return out;
}

std::vector<std::string> codesOf(std::span<const int> spots)
{
    return codesOf(QList<int>(spots.begin(), spots.end()));
}

// A point well inside a pocket's own shape, in the track's coordinates: the
// middle of the points of its shape.
QPoint middleOf(const PocketButton* b)
{
    const QPainterPath shape = b->shape();
    QPointF sum;
    int n = 0;
    const QRect box = shape.boundingRect().toRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shape.contains(QPointF(x + 0.5, y + 0.5))) {
                sum += QPointF(x, y);
                ++n;
            }
    return (sum / std::max(n, 1)).toPoint() + b->pos();
}

QString shownTip(QWidget* w)
{
    return tooltips::shown(w);
}

// A point of a pocket's shape, clear of its edge, that lies in the box of
// another pocket shown; none where the boxes do not overlap.
std::optional<QPoint> underAnotherBox(const PocketButton* b)
{
    const QPainterPath shape = b->shape().translated(b->pos());
    const QRect box = shape.boundingRect().toRect();
    auto inside = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (!shape.contains(QPointF(x + dx + 0.5, y + dy + 0.5)))
                    return false;
        return true;
    };
    for (const auto* other : b->parentWidget()->findChildren<PocketButton*>())
        if (other != b && other->isVisible())
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (other->geometry().contains(x, y) && inside(x, y))
                        return QPoint(x, y);
    return std::nullopt;
}

class RacetrackTest : public testing::Test {
protected:
    void SetUp() override
    {
        owner = std::make_unique<QWidget>();
        owner->resize(735, 595);
        owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
        window = new RacetrackWindow(owner.get());
        spy = std::make_unique<QSignalSpy>(window, &RacetrackWindow::chipsCalled);
    }

    void TearDown() override
    {
        spy.reset();
        owner.reset();
    }

    void showActive()
    {
        window->showBesideTable();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    PocketButton* pocket(const char* p) const { return window->pocketButton(QString::fromLatin1(p)); }
    QWidget* track() const { return pocket("0")->parentWidget(); }

    // The chips of the calls so far, one list per call.
    std::vector<std::vector<std::string>> calls() const
    {
        std::vector<std::vector<std::string>> out;
        for (const QList<QVariant>& args : *spy)
            out.push_back(codesOf(args.at(0).value<QList<int>>()));
        return out;
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, mods);
    }

    std::unique_ptr<QWidget> owner;
    RacetrackWindow* window = nullptr;  // owned by owner
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(RacetrackTest, AWindowOfTheTableThatNeverBlocksIt)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmRacetrack"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("レーストラック"));
    EXPECT_EQ(window->parentWidget(), owner.get());
    EXPECT_TRUE(window->isWindow());
    // A tool window: no task bar entry of its own.
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_EQ(ui::findSideWindow<RacetrackWindow>(owner.get()), window);
    EXPECT_EQ(ui::findSideWindow<RacetrackWindow>(nullptr), nullptr);

    showActive();
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(window->windowHandle());
    EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
    // Escape puts it away; shown again, it is the same window.
    pocket("0")->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    window->showBesideTable();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ui::findSideWindow<RacetrackWindow>(owner.get()), window);
}

// Every pocket of the wheel kind and no other, each on its colour, in the
// wheel's order clockwise round the track, with "0" at the right end.
TEST_F(RacetrackTest, ThePocketsOfTheWheelInItsOrderRoundTheTrack)
{
    showActive();
    for (Wheel wheel : {Wheel::European, Wheel::American, Wheel::European}) {
        SCOPED_TRACE(wheelName(wheel));
        window->setWheel(wheel);
        const auto order = rules::wheelOrder(wheel);
        int shown = 0;
        for (auto* b : track()->findChildren<PocketButton*>())
            shown += b->isVisible();
        EXPECT_EQ(shown, static_cast<int>(order.size()));
        EXPECT_EQ(pocket("00")->isVisible(), wheel == Wheel::American);

        const QPointF centre = QRectF(track()->rect()).center();
        qreal turned = 0;
        QPointF last = middleOf(pocket("0")) - centre;
        for (std::size_t i = 1; i <= order.size(); ++i) {
            const PocketButton* b = window->pocketButton(text(order[i % order.size()]));
            ASSERT_TRUE(b);
            ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
            EXPECT_EQ(b->objectName(), QStringLiteral("RT") + text(order[i % order.size()]));
            const QPointF at = middleOf(b) - centre;
            // Clockwise on the screen, y growing downwards: each step turns
            // by a positive angle, and once round makes a whole turn.
            const qreal step = qRadiansToDegrees(qAtan2(last.x() * at.y() - last.y() * at.x(),
                                                        last.x() * at.x() + last.y() * at.y()));
            EXPECT_GT(step, 0) << b->objectName().toStdString();
            turned += step;
            last = at;
        }
        EXPECT_NEAR(turned, 360, 0.5);
        for (auto* b : track()->findChildren<PocketButton*>())
            if (b->isVisible() && b != pocket("0"))
                EXPECT_LT(middleOf(b).x(), middleOf(pocket("0")).x()) << b->objectName().toStdString();
    }
    const std::pair<const char*, QColor> colours[] = {
        {"1", QColor(255, 0, 0)}, {"2", QColor(0, 0, 0)}, {"36", QColor(255, 0, 0)},
        {"35", QColor(0, 0, 0)},  {"0", QColor(0, 128, 0)}, {"00", QColor(0, 128, 0)}};
    for (const auto& [p, colour] : colours) {
        EXPECT_EQ(pocket(p)->colour(), colour) << p;
        EXPECT_EQ(pocket(p)->palette().color(QPalette::Button), colour) << p;
    }
}

// A click in the middle of every pocket, through the track as the mouse
// reaches it, calls that pocket and its neighbours; a wedge's corner that
// another wedge's box overlaps belongs to the pocket drawn there.
TEST_F(RacetrackTest, AClickOnEveryPocketCallsItWithItsNeighbours)
{
    showActive();
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        window->setWheel(wheel);
        for (int n : {0, 1, 2}) {
            window->findChild<QSpinBox*>(QStringLiteral("SpnNeighbours"))->setValue(n);
            for (std::string_view p : rules::wheelOrder(wheel)) {
                SCOPED_TRACE(std::string(wheelName(wheel)) + " pocket " + std::string(p) + " N=" + std::to_string(n));
                spy->clear();
                QTest::mouseClick(track()->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  track()->mapTo(track()->window(), middleOf(window->pocketButton(text(p)))));
                ASSERT_EQ(spy->size(), 1);
                EXPECT_EQ(calls().front(), codesOf(rules::neighbourChips(p, n, wheel)));
            }
        }
        // Where a wedge's box reaches over a neighbour, the pocket drawn
        // there takes the click.
        window->findChild<QSpinBox*>(QStringLiteral("SpnNeighbours"))->setValue(0);
        int overlapping = 0;
        for (std::string_view p : rules::wheelOrder(wheel)) {
            const auto at = underAnotherBox(window->pocketButton(text(p)));
            if (!at)
                continue;
            ++overlapping;
            spy->clear();
            QTest::mouseClick(track()->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              track()->mapTo(track()->window(), *at));
            ASSERT_EQ(spy->size(), 1) << p;
            EXPECT_EQ(calls().front(), codesOf(rules::neighbourChips(p, 0, wheel))) << p;
        }
        EXPECT_GT(overlapping, 0) << wheelName(wheel);
    }
}

TEST_F(RacetrackTest, NeighboursOfTheSpinBoxAcrossTheSeam)
{
    auto* spin = window->findChild<QSpinBox*>(QStringLiteral("SpnNeighbours"));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->value(), 2);
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 9);
    showActive();

    struct Case {
        Wheel wheel;
        const char* pocket;
        int n;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {Wheel::European, "0", 2, {"S1_03", "S1_26", "S1_E0", "S1_32", "S1_15"}},
        {Wheel::European, "26", 2, {"S1_35", "S1_03", "S1_26", "S1_E0", "S1_32"}},
        {Wheel::European, "3", 2, {"S1_12", "S1_35", "S1_03", "S1_26", "S1_E0"}},
        {Wheel::American, "0", 2, {"S1_14", "S1_02", "S1_A0", "S1_28", "S1_09"}},
        {Wheel::American, "00", 1, {"S1_01", "S1_A00", "S1_27"}},
        {Wheel::American, "2", 1, {"S1_14", "S1_02", "S1_A0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(wheelName(c.wheel)) + " " + c.pocket);
        window->setWheel(c.wheel);
        spin->setValue(c.n);
        spy->clear();
        QTest::mouseClick(pocket(c.pocket), Qt::LeftButton, Qt::NoModifier,
                          middleOf(pocket(c.pocket)) - pocket(c.pocket)->pos());
        ASSERT_EQ(spy->size(), 1);
        EXPECT_EQ(calls().front(), c.codes);
    }
}

TEST_F(RacetrackTest, SectorButtonsCallTheirChipsOnTheEuropeanWheelOnly)
{
    showActive();
    const std::pair<Sector, const char*> buttons[] = {
        {Sector::Voisins, "btnVoisins"}, {Sector::Tiers, "btnTiers"},
        {Sector::Orphelins, "btnOrphelins"}, {Sector::JeuZero, "btnJeuZero"}};

    window->setWheel(Wheel::European);
    for (const auto& [sector, name] : buttons) {
        SCOPED_TRACE(name);
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b);
        EXPECT_EQ(b, window->sectorButton(sector));
        EXPECT_EQ(b->text(), RacetrackWindow::sectorName(sector));
        EXPECT_TRUE(b->isEnabled());
        spy->clear();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(spy->size(), 1);
        EXPECT_EQ(calls().front(), codesOf(rules::sectorChips(sector, Wheel::European)));
        EXPECT_EQ(calls().front().size(), std::vector<std::size_t>({9, 6, 5, 4})[static_cast<std::size_t>(sector)]);
    }

    window->setWheel(Wheel::American);
    for (const auto& [sector, name] : buttons) {
        SCOPED_TRACE(name);
        QPushButton* b = window->sectorButton(sector);
        EXPECT_FALSE(b->isEnabled());
        // Shown over the disabled button too.
        EXPECT_TRUE(shownTip(b).contains(QStringLiteral("シングルゼロ"))) << b->toolTip().toStdString();
        EXPECT_EQ(b->accessibleDescription(), b->toolTip());
        spy->clear();
        QTest::mouseClick(b, Qt::LeftButton);
        b->click();
        EXPECT_EQ(spy->size(), 0);
    }
    // The pointer over a disabled sector lights nothing of its own: the
    // pocket with the focus keeps its light.
    pocket("0")->setFocus(Qt::TabFocusReason);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(window->sectorButton(Sector::Voisins), &enter);
    QStringList lit;
    for (auto* b : track()->findChildren<PocketButton*>())
        if (b->isLit())
            lit << b->pocket();
    lit.sort();
    EXPECT_EQ(lit, QStringList({"0", "14", "2", "28", "9"}));

    window->setWheel(Wheel::European);
    EXPECT_TRUE(window->sectorButton(Sector::Voisins)->isEnabled());
    // Enabled, it lights its seventeen pockets.
    int litNow = 0;
    for (auto* b : track()->findChildren<PocketButton*>())
        litNow += b->isLit();
    EXPECT_EQ(litNow, 17);
}

// The track is one stop of the tab chain; the arrows go round it as round
// a dial, Space and Enter call the pocket with the focus.
TEST_F(RacetrackTest, KeysGoRoundTheTrackAndCallThePocketWithTheFocus)
{
    window->setWheel(Wheel::European);
    showActive();
    window->sectorButton(Sector::JeuZero)->setFocus(Qt::TabFocusReason);
    // Tab from the last sector: the spin box, then round to the track at "0".
    key(Qt::Key_Tab);
    EXPECT_EQ(focus()->objectName(), QStringLiteral("SpnNeighbours"));
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), pocket("0"));

    struct Step {
        Qt::Key key;
        const char* to;
    };
    const Step walk[] = {{Qt::Key_Right, "32"}, {Qt::Key_Up, "15"},  {Qt::Key_Left, "32"}, {Qt::Key_Down, "0"},
                         {Qt::Key_Left, "26"},  {Qt::Key_Left, "3"}, {Qt::Key_Right, "26"}, {Qt::Key_Right, "0"},
                         {Qt::Key_Left, "26"},  {Qt::Key_Home, "0"}};
    for (const Step& s : walk) {
        key(s.key);
        EXPECT_EQ(focus(), pocket(s.to)) << "after " << QTest::toString(s.key) << " expected " << s.to;
    }
    key(Qt::Key_Left);
    ASSERT_EQ(focus(), pocket("26"));
    // Lit: the chips a call would lay now.
    for (auto* b : track()->findChildren<PocketButton*>())
        EXPECT_EQ(b->isLit(), QStringList({"35", "3", "26", "0", "32"}).contains(b->pocket()))
            << b->objectName().toStdString();

    spy->clear();
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    // A held key calls once.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    for (QKeyEvent* e : {&down, &held, &held, &up})
        QApplication::sendEvent(focus(), e);
    const std::vector<std::string> neighbours26 = {"S1_35", "S1_03", "S1_26", "S1_E0", "S1_32"};
    EXPECT_EQ(calls(), std::vector<std::vector<std::string>>(4, neighbours26));

    // One stop: Tab leaves the track for the first sector, Shift+Tab comes
    // back to the pocket last left.
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), window->sectorButton(Sector::Tiers));
    EXPECT_EQ(window->currentPocket(), QStringLiteral("26"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), pocket("26"));

    // Enter and Space on a sector call it.
    window->sectorButton(Sector::Voisins)->setFocus(Qt::TabFocusReason);
    spy->clear();
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    QTest::qWait(300);  // the pressed look of animateClick
    EXPECT_EQ(calls(), std::vector<std::vector<std::string>>(2, codesOf(rules::sectorChips(Sector::Voisins, Wheel::European))));
}

TEST_F(RacetrackTest, AWheelSwitchMovesTheFocusOffAPocketTheWheelLacks)
{
    window->setWheel(Wheel::American);
    showActive();
    pocket("0")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    ASSERT_EQ(focus(), pocket("35"));
    window->setWheel(Wheel::European);
    window->setWheel(Wheel::American);
    // "00" sits across the wheel from "0" on the American wheel.
    for (int i = 0; i < 16; ++i)
        key(Qt::Key_Left);
    ASSERT_EQ(focus(), pocket("00"));
    window->setWheel(Wheel::European);
    EXPECT_FALSE(pocket("00")->isVisible());
    EXPECT_EQ(focus(), pocket("0"));
    EXPECT_EQ(window->currentPocket(), QStringLiteral("0"));
    key(Qt::Key_Right);
    EXPECT_EQ(focus(), pocket("32"));
}

// What a player reads over a pocket and a sector, and what a reader hears
// on them: the chips and what they return, from the catalogue.
TEST_F(RacetrackTest, TooltipsAndDescriptionsNameTheChipsAndWhatTheyReturn)
{
    window->setWheel(Wheel::European);
    showActive();
    EXPECT_EQ(u8(shownTip(pocket("17"))), u8(QStringLiteral("17 とネイバー両側2個 — チップ 5枚\n"
                                                      "ストレート 2・25・17・34・6\n"
                                                      "当たれば（チップ込み）\n"
                                                      "　2・6・17・25・34：36枚")));
    EXPECT_EQ(u8(shownTip(window->sectorButton(Sector::Voisins))),
              u8(QStringLiteral("ヴォワザン・デュ・ゼロ — チップ 9枚\n"
                             "・トリオ 0・2・3 ×2\n"
                             "・スプリット 4・7\n"
                             "・スプリット 12・15\n"
                             "・スプリット 18・21\n"
                             "・スプリット 19・22\n"
                             "・スプリット 32・35\n"
                             "・コーナー 25・26・28・29 ×2\n"
                             "当たれば（チップ込み）\n"
                             "　0：24枚\n"
                             "　2・3・4・7・12・15・18・19・21・22・25・26・28・29・32・35：18枚")));
    EXPECT_EQ(u8(window->sectorButton(Sector::JeuZero)->toolTip()),
              u8(QStringLiteral("ジュ・ゼロ — チップ 4枚\n"
                             "・スプリット 0・3\n"
                             "・スプリット 12・15\n"
                             "・ストレート 26\n"
                             "・スプリット 32・35\n"
                             "当たれば（チップ込み）\n"
                             "　0・3・12・15・32・35：18枚\n"
                             "　26：36枚")));

    // The neighbours of the spin box, and the zero of the wheel kind.
    window->findChild<QSpinBox*>(QStringLiteral("SpnNeighbours"))->setValue(0);
    EXPECT_EQ(u8(pocket("0")->toolTip()), "0 — チップ 1枚\nストレート 0\n当たれば（チップ込み）\n　0：36枚");
    window->findChild<QSpinBox*>(QStringLiteral("SpnNeighbours"))->setValue(1);
    window->setWheel(Wheel::American);
    EXPECT_EQ(u8(pocket("00")->toolTip()), "00 とネイバー両側1個 — チップ 3枚\n"
                                           "ストレート 1・00・27\n"
                                           "当たれば（チップ込み）\n"
                                           "　00・1・27：36枚");

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pocket("00"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->role(), QAccessible::Button);
    EXPECT_EQ(u8(reader->text(QAccessible::Name)), "00 緑");
    EXPECT_EQ(reader->text(QAccessible::Description), pocket("00")->toolTip());
    EXPECT_EQ(u8(QAccessible::queryAccessibleInterface(pocket("17"))->text(QAccessible::Name)), "17 黒");
    EXPECT_EQ(u8(QAccessible::queryAccessibleInterface(pocket("32"))->text(QAccessible::Name)), "32 赤");
    for (Sector s : rules::kSectors)
        EXPECT_EQ(window->sectorButton(s)->accessibleDescription(), window->sectorButton(s)->toolTip());
}

// A pocket's colour follows its exact text, as on the wheel: a text that
// only reads as a number ("05", " 5", "+5") is no pocket and takes no
// number's colour.
TEST(RacetrackPocket, ColouredByTheExactPocketText)
{
    const QColor red(255, 0, 0), black(0, 0, 0), green(0, 128, 0);
    const std::pair<const char*, QColor> cases[] = {
        {"5", red},    {"2", black},   {"0", green},  {"00", green}, {"05", green},
        {" 5", green}, {"5 ", green},  {"+5", green}, {"002", green}, {"37", green},
    };
    for (const auto& [text, colour] : cases) {
        const PocketButton b(QString::fromLatin1(text), nullptr);
        EXPECT_EQ(u8(b.colour().name()), u8(colour.name())) << '"' << text << '"';
    }
}

TEST(RacetrackEnglish, SectorsAndNeighboursByTheirCasinoNames)
{
    ScopedLanguage english(app::Language::English);
    QWidget owner;
    RacetrackWindow window(&owner);
    window.setWheel(Wheel::European);
    EXPECT_EQ(u8(window.windowTitle()), "Racetrack");
    const std::pair<Sector, const char*> names[] = {{Sector::Voisins, "Voisins du zéro"},
                                                    {Sector::Tiers, "Tiers du cylindre"},
                                                    {Sector::Orphelins, "Orphelins"},
                                                    {Sector::JeuZero, "Jeu zéro"}};
    for (const auto& [sector, name] : names)
        EXPECT_EQ(u8(window.sectorButton(sector)->text()), name);
    auto* spin = window.findChild<QSpinBox*>(QStringLiteral("SpnNeighbours"));
    ASSERT_TRUE(spin);
    auto* label = window.findChild<QLabel*>(QStringLiteral("LblNeighbours"));
    ASSERT_TRUE(label);
    EXPECT_EQ(u8(label->text()), "Neighbours");
    EXPECT_EQ(label->buddy(), spin);
    EXPECT_TRUE(window.sectorButton(Sector::Tiers)->toolTip().startsWith(QStringLiteral("Tiers du cylindre — 6 chips\n")))
        << window.sectorButton(Sector::Tiers)->toolTip().toStdString();
}

} // namespace
