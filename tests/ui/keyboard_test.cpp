// The table played from the keyboard: the worked example with key events
// alone, the walk between spots on both wheels, the tab chain, chips by
// keys, the focus ring, and what a screen reader is told.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <set>

#include "ui/Reader.h"
#include "controls/TLabel.h"
#include "keyboard_support.h"

namespace {

using keyboard_support::KeyboardFormTest;
using member_support::spotIndex;
using member_support::writeBytes;
using K = Qt::Key;

class KeyboardTest : public KeyboardFormTest {
protected:
    // Ticks come from the test alone, as in the spin tests.
    void SetUp() override
    {
        KeyboardFormTest::SetUp();
        ui->Timer2->setInterval(std::chrono::hours(1));
    }

    // A function key of a game button; the button is pressed on screen
    // and clicked a moment later.
    void press(K k, QPushButton* button) const
    {
        QSignalSpy clicked(button, &QPushButton::clicked);
        key(k);
        ASSERT_TRUE(clicked.wait(2000)) << button->objectName().toStdString();
    }

    // Tab into the layout, then arrows to the spot, which must end there.
    void walkTo(std::initializer_list<Qt::Key> arrows, const char* code) const
    {
        if (focusedSpot().empty())
            tabTo(play->stop(play->current()));
        keys(arrows);
        ASSERT_EQ(focusedSpot(), code);
    }

    // Replaces the text of a box by typing, from the keyboard alone.
    void retype(const QWidget* box, const char* text) const
    {
        tabTo(box);
        key(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
};

TEST_F(KeyboardTest, WorkedExampleWithTwoMembersByKeysAlone)
{
    writeBytes(QLatin1String(members::files::kNamesFile),
               members::files::encodeNames({QStringLiteral("太郎"), QStringLiteral("花子")}));
    writeBytes(QLatin1String(members::files::kCountFile), "1\r\n");
    tabTo(ui->btnMember);
    key(K::Key_Space);  // the load question is answered Yes
    tabTo(ui->Button2);
    key(K::Key_Space);
    ASSERT_FALSE(ui->PL_Member->isVisible());
    ASSERT_EQ(ui->CmbMember->count(), 2);

    retype(ui->REdit1, "12");  // not a zero: stakes are not halved
    tabTo(ui->CmbMember);
    key(K::Key_Down);
    ASSERT_EQ(memberIndex(), 0);

    // Member 0: five on 17, two on red, three on the first dozen.
    walkTo({K::Key_Up, K::Key_Up}, "S1_02");
    walkTo({K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right,
            K::Key_Right, K::Key_Right, K::Key_Right},
           "S1_17");
    keys({K::Key_Space, K::Key_5});
    walkTo({K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down}, "S18_B");
    walkTo({K::Key_Left}, "S18_R");
    keys({K::Key_Return, K::Key_Space});
    walkTo({K::Key_Up, K::Key_Left}, "S12_F");
    keys({K::Key_Space, K::Key_3});
    EXPECT_EQ(counterText("S1_17"), "5");
    EXPECT_EQ(counterText("S18_R"), "2");
    EXPECT_EQ(counterText("S12_F"), "3");
    press(K::Key_F7, ui->Button3);

    // Member 1: four on the split 17-18, six on black.
    tabTo(ui->CmbMember);
    key(K::Key_Down);
    ASSERT_EQ(memberIndex(), 1);
    tabTo(play->stop(play->current()));
    ASSERT_EQ(focusedSpot(), "S12_F");  // where the layout was left
    walkTo({K::Key_Right, K::Key_Down}, "S18_B");
    keys({K::Key_Space, K::Key_6});
    walkTo({K::Key_Up, K::Key_Up, K::Key_Left, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up}, "S2_17U");
    keys({K::Key_Space, K::Key_4});
    press(K::Key_F7, ui->Button3);
    EXPECT_EQ(book().stake(0), 10);
    EXPECT_EQ(book().stake(1), 10);

    // A spin, then the result typed over it and the settlement.
    press(K::Key_F8, ui->btnStart);
    ASSERT_TRUE(ui->Timer2->isActive());
    for (int i = 0; i < 6 && ui->Timer2->isActive(); ++i)
        form->Timer2Timer();
    EXPECT_FALSE(ui->Timer2->isActive());
    retype(ui->REdit1, "17");
    press(K::Key_F9, ui->btnPay);
    EXPECT_EQ(bankrolls(), (QStringList{"1170", "1074", "1000", "1000", "1000"}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// ---- the walk ---------------------------------------------------------------

struct Step {
    int wheel;  // 0 American, 1 European
    const char* from;
    Qt::Key key;
    const char* to;  // the start again at the layout's edge
};

// QTest::toString hands over a new[] copy; the caller owns it.
std::string keyName(Qt::Key key)
{
    const std::unique_ptr<char[]> name(QTest::toString(key));
    return name.get();
}

void PrintTo(const Step& s, std::ostream* os)
{
    *os << (s.wheel ? "European " : "American ") << s.from << " " << keyName(s.key) << " -> " << s.to;
}

class WalkTest : public KeyboardFormTest, public testing::WithParamInterface<Step> {};

TEST_P(WalkTest, ArrowLeadsToTheNeighbourShown)
{
    const Step& s = GetParam();
    if (s.wheel == 1) {
        ui->ComboBox1->setFocus();
        key(K::Key_Down);
        ASSERT_EQ(wheelIndex(), 1);
    }
    stopOf(s.from)->setFocus();
    ASSERT_EQ(focusedSpot(), s.from);
    key(s.key);
    EXPECT_EQ(focusedSpot(), s.to);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, WalkTest,
    testing::Values(
        // Along a row: number, split, number; up a column: number, split, number.
        Step{0, "S1_01", K::Key_Right, "S2_04"}, Step{0, "S2_04", K::Key_Right, "S1_04"},
        Step{0, "S1_01", K::Key_Up, "S2_02D"}, Step{0, "S2_02D", K::Key_Up, "S1_02"},
        Step{0, "S1_17", K::Key_Left, "S2_17"}, Step{0, "S1_17", K::Key_Down, "S2_17D"},
        // A split between two numbers, up to the corner above it.
        Step{0, "S2_04", K::Key_Up, "S4_05D"}, Step{0, "S4_05D", K::Key_Up, "S2_05"},
        Step{0, "S2_05", K::Key_Up, "S4_05U"}, Step{0, "S1_36", K::Key_Up, "S1_36"},
        // Below the grid: street, dozen, the even-money boxes.
        Step{0, "S1_01", K::Key_Down, "S3_01"}, Step{0, "S3_06", K::Key_Down, "S12_N"},
        Step{0, "S12_F", K::Key_Right, "S12_N"}, Step{0, "S18_R", K::Key_Right, "S18_B"},
        // Into the columns at the right end, and the edge.
        Step{0, "S1_35", K::Key_Right, "S12_2"}, Step{0, "S12_3", K::Key_Left, "S1_36"},
        Step{0, "S12_3", K::Key_Right, "S12_3"},
        // The zero column: on the American wheel 00 above 0, the European
        // zero between them hidden and passed over.
        Step{0, "S1_A00", K::Key_Down, "S1_A0"}, Step{0, "S1_A0", K::Key_Up, "S1_A00"},
        Step{0, "S1_A0", K::Key_Left, "S1_A0"}, Step{0, "S1_A00", K::Key_Left, "S1_A00"},
        Step{0, "S18_D", K::Key_Right, "S18_D"},
        // On the European wheel the one zero cell, both American cells hidden.
        Step{1, "S2_02", K::Key_Left, "S1_E0"}, Step{1, "S1_E0", K::Key_Left, "S1_E0"},
        Step{1, "S1_E0", K::Key_Right, "S2_02"}, Step{1, "S1_E0", K::Key_Down, "S4_02D"},
        Step{0, "S4_02D", K::Key_Left, "S1_A0"}, Step{1, "S4_02D", K::Key_Left, "S4_02D"}),
    [](const testing::TestParamInfo<Step>& i) {
        std::string name = std::string(i.param.wheel ? "European_" : "American_") + i.param.from + "_"
                         + keyName(i.param.key) + "_to_" + i.param.to;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(KeyboardTest, ArrowsReachEverySpotShownAndNoHiddenOne)
{
    for (int wheel : {0, 1}) {
        SCOPED_TRACE(wheel ? "European" : "American");
        if (wheel == 1) {
            ui->ComboBox1->setFocus();
            key(K::Key_Down);
        }
        std::set<int> seen{keyboard::kFirstSpot};
        std::vector<int> todo{keyboard::kFirstSpot};
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (auto d : {keyboard::Direction::Left, keyboard::Direction::Right, keyboard::Direction::Up,
                           keyboard::Direction::Down})
                if (const auto n = play->next(at, d); n && seen.insert(*n).second)
                    todo.push_back(*n);
        }
        for (const rules::Spot& s : rules::spots())
            EXPECT_EQ(seen.count(s.index) == 1, play->stop(s.index)->isVisible()) << s.code;
    }
}

// ---- the tab chain ------------------------------------------------------------

TEST_F(KeyboardTest, TheLayoutIsOneTabStopEnteredWhereItWasLeft)
{
    ui->ComboBox1->setFocus();
    // Names along the chain from the wheel selector round to it again.
    auto chain = [this] {
        std::vector<std::string> names;
        for (int i = 0; i < 30; ++i) {
            key(K::Key_Tab);
            const std::string spot = focusedSpot();
            const QWidget* f = focus();
            if (auto* box = qobject_cast<const QComboBox*>(f->parentWidget()))
                f = box;
            names.push_back(spot.empty() ? f->objectName().toStdString() : "spot " + spot);
            if (focusOn(ui->ComboBox1))
                break;
        }
        return names;
    };
    // The top panel's order as it always was, then the layout, then round.
    const std::vector<std::string> first = chain();
    EXPECT_EQ(first, (std::vector<std::string>{"btnStart", "REdit1", "btnMember", "CmbMember", "CheckBox1", "REditM1",
                                               "btnPay", "Button3", "spot S1_01", "ComboBox1"}));

    // Leave the layout at another spot: Tab comes back in there.
    tabTo(stopOf("S1_01"));
    keys({K::Key_Right, K::Key_Right});
    ASSERT_EQ(focusedSpot(), "S1_04");
    key(K::Key_Tab);
    EXPECT_TRUE(focusOn(ui->ComboBox1));
    key(K::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedSpot(), "S1_04");
    key(K::Key_Tab);
    std::vector<std::string> again = chain();
    std::vector<std::string> expected = first;
    expected[expected.size() - 2] = "spot S1_04";
    EXPECT_EQ(again, expected);
}

TEST_F(KeyboardTest, AClickOnASpotLeavesTheFocusWhereItWas)
{
    for (QWidget* box : std::initializer_list<QWidget*>{ui->REdit1, ui->CmbMember, ui->REditM[0]}) {
        box->setFocus();
        QWidget* before = focus();
        chips("S1_17", 1);
        click(stopOf("S4_05D"));
        click(ui->counters[spotIndex("S1_17")], Qt::RightButton);
        QTest::keyClick(ui->PopupMenu1, Qt::Key_Escape);
        EXPECT_EQ(focus(), before) << box->objectName().toStdString();
    }
    // Nor from a spot that has it.
    tabTo(stopOf("S1_01"));
    chips("S1_17", 1);
    EXPECT_EQ(focusedSpot(), "S1_01");
    EXPECT_EQ(play->stop(spotIndex("S1_17"))->focusPolicy(), Qt::NoFocus);
}

TEST_F(KeyboardTest, SpotsTakeTheFocusWhenTheirWheelHidesTheLastOne)
{
    tabTo(stopOf("S1_01"));
    keys({K::Key_Left, K::Key_Left});
    ASSERT_EQ(focusedSpot(), "S1_A0");
    ui->ComboBox1->setFocus();
    key(K::Key_Down);  // European: the American zero cells hide
    ASSERT_EQ(wheelIndex(), 1);
    key(K::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedSpot(), "S1_E0");
}

// ---- chips by keys ------------------------------------------------------------

TEST_F(KeyboardTest, SpaceAndEnterPutAChipAndSelectTheSpot)
{
    // A count picked from the popup before changes nothing of it.
    chips("S1_05", 1);
    click(ui->counters[spotIndex("S1_05")], Qt::RightButton);
    ui->PopupMenu1->actions().at(7)->trigger();
    QTest::keyClick(ui->PopupMenu1, Qt::Key_Escape);
    ASSERT_EQ(counterText("S1_05"), "7");

    tabTo(stopOf("S1_01"));
    for (K k : {K::Key_Space, K::Key_Return, K::Key_Enter})
        key(k);
    EXPECT_EQ(counterText("S1_01"), "3");
    EXPECT_TRUE(counterVisible("S1_01"));
    EXPECT_EQ(ui->Edit1->text(), "S1_01");
    EXPECT_EQ(counterText("S1_05"), "7");
}

TEST_F(KeyboardTest, DigitsDoWhatThePopupsEntriesDoWhereTheCounterShows)
{
    tabTo(stopOf("S1_01"));
    key(K::Key_7);  // no chips yet: no counter, no popup, nothing
    EXPECT_EQ(counterText("S1_01"), "0");
    EXPECT_FALSE(counterVisible("S1_01"));
    EXPECT_TRUE(chosenCount().isEmpty());

    key(K::Key_Space);
    for (auto [k, want] : {std::pair{K::Key_7, "7"}, {K::Key_0, "0"}, {K::Key_9, "9"}}) {
        key(k);
        EXPECT_EQ(counterText("S1_01"), want);
        EXPECT_EQ(chosenCount(), want);
        EXPECT_EQ(ui->Edit1->text(), "S1_01");
    }
    EXPECT_TRUE(counterVisible("S1_01"));
}

TEST_F(KeyboardTest, TheMenuKeyOpensThePopupAsARightReleaseDoes)
{
    struct Case {
        const char* code;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* after;  // the count picked two entries below
    };
    // The second: the release's own put of the count picked before (3)
    // comes first, as it does for the mouse.
    for (const Case& c : {Case{"S1_02", K::Key_Menu, Qt::NoModifier, "3"}, Case{"S1_05", K::Key_F10, Qt::ShiftModifier, "5"}}) {
        SCOPED_TRACE(c.code);
        stopOf(c.code)->setFocus();
        key(c.key, c.mods);  // no counter shown: no popup
        EXPECT_FALSE(ui->PopupMenu1->isVisible());

        key(K::Key_Space);
        key(c.key, c.mods);
        ASSERT_TRUE(ui->PopupMenu1->isVisible());
        EXPECT_EQ(ui->Edit1->text(), c.code);
        // The arrows start from the count on the spot; Return picks.
        EXPECT_EQ(ui->PopupMenu1->activeAction(), ui->PopupMenu1->actions().at(counterText(c.code).toInt()));
        QTest::keyClick(ui->PopupMenu1, K::Key_Down);
        QTest::keyClick(ui->PopupMenu1, K::Key_Down);
        QTest::keyClick(ui->PopupMenu1, K::Key_Return);
        EXPECT_FALSE(ui->PopupMenu1->isVisible());
        EXPECT_EQ(counterText(c.code), c.after);
        EXPECT_EQ(focusedSpot(), c.code);
    }
}

// ---- the game buttons' keys ----------------------------------------------------

TEST_F(KeyboardTest, FunctionKeysPressTheGameButtonsAndLeaveTheFocus)
{
    struct Case {
        Qt::Key key;
        QPushButton* TableControls::*button;
    };
    const Case cases[] = {{K::Key_F7, &TableControls::Button3},
                          {K::Key_F8, &TableControls::btnStart},
                          {K::Key_F9, &TableControls::btnPay}};
    for (const Case& c : cases) {
        QPushButton* button = (*ui).*c.button;
        SCOPED_TRACE(button->objectName().toStdString());
        // The key is named in the button's tip.
        EXPECT_TRUE(button->toolTip().contains(QKeySequence(c.key).toString(QKeySequence::NativeText)))
            << button->toolTip().toStdString();
        // No standard binding of Qt uses it.
        for (int k = QKeySequence::UnknownKey + 1; k <= QKeySequence::Deselect; ++k)
            for (const QKeySequence& bound : QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(k)))
                EXPECT_NE(bound, QKeySequence(c.key)) << "standard key " << k;
        // Pressed from a box, a selector and a spot, the focus stays there.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->REdit1, ui->CmbMember, stopOf("S1_17")}) {
            w->setFocus();
            QWidget* before = focus();
            const QString text = ui->REdit1->text();
            press(c.key, button);
            EXPECT_EQ(focus(), before);
            if (c.key != K::Key_F8)
                EXPECT_EQ(ui->REdit1->text(), text);
        }
        ui->Timer2->stop();
    }
}

TEST_F(KeyboardTest, F10OpensTheMainMenuWhichKeepsNoShortcuts)
{
    for (QAction* a : form->menuBar()->findChildren<QAction*>())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    ui->REdit1->setFocus();
    key(K::Key_F10);
    auto* game = form->findChild<QMenu*>(QStringLiteral("N1"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->isVisible());
    QTest::keyClick(game, K::Key_Escape);
    EXPECT_FALSE(game->isVisible());
}

TEST_F(KeyboardTest, F7ConfirmsTheLayoutLikeTheButton)
{
    tabTo(stopOf("S1_01"));
    keys({K::Key_Space, K::Key_Space});
    press(K::Key_F7, ui->Button3);
    EXPECT_EQ(book().entry(0, spotIndex("S1_01")), 2);
    EXPECT_EQ(book().stake(0), 1);  // confirmed with the display at "0"
}

// ---- the focus ring -------------------------------------------------------------

// The colours of a stop's pixels at device resolution, as the screen shows it.
QImage shot(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int pixelsOf(const QImage& img, QColor c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

TEST_F(KeyboardTest, TheFocusRingShowsOnEveryKindOfSpotAndOnlyWithTheFocus)
{
    struct Case {
        const char* code;
        QColor ring;
    };
    const QColor yellow(255, 255, 0), black(0, 0, 0);
    const Case cases[] = {
        {"S1_01", yellow},   // red cell
        {"S1_02", yellow},   // black cell
        {"S1_A0", yellow},   // green cell
        {"S2_04", yellow},   // pale green marker, framed on the cloth
        {"S4_05D", yellow},  // silver marker
        {"S3_01", yellow},   // street panel
        {"S12_F", black},    // green panel inside its yellow frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QWidget* w = stopOf(c.code);
        const QImage plain = shot(w);
        w->setFocus();
        const QImage ringed = shot(w);
        // A 2 px ring: at least the length of the control's short side, twice.
        const int before = pixelsOf(plain, c.ring), after = pixelsOf(ringed, c.ring);
        EXPECT_GE(after - before, 2 * std::min(ringed.width(), ringed.height()));
        ui->REdit1->setFocus();
        // Text may come out a shade apart from one paint to the next; the
        // ring's colour must be gone.
        EXPECT_EQ(pixelsOf(shot(w), c.ring), before) << "the ring stays behind";
    }
}

TEST_F(KeyboardTest, TheLitCellTakesARingOfItsOwn)
{
    retype(ui->REdit1, "1");  // lights the cell of 1 yellow
    QWidget* w = stopOf("S1_01");
    w->setFocus();
    const QImage img = shot(w);
    // A light oval is framed on the cloth: its corners turn yellow.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 255, 0));
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), QColor(255, 255, 0));
}

// ---- what a screen reader is told ---------------------------------------------

// Records what the table tells assistive technology, with the platform's
// accessibility switched on as a screen reader switches it on.
class Recorder {
public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        QString name;
        QString value;
    };
    Recorder()
    {
        self = this;
        previous_ = QAccessible::installUpdateHandler(&Recorder::record);
        platform()->setActive(true);
    }
    ~Recorder()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        self = nullptr;
    }
    std::vector<Event> events;

    static QPlatformAccessibility* platform()
    {
        QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility();
        EXPECT_TRUE(a) << "the platform has no accessibility";
        return a;
    }

private:
    static void record(QAccessibleEvent* e)
    {
        QAccessibleInterface* i = e->accessibleInterface();
        self->events.push_back({e->type(), e->object(), i ? i->text(QAccessible::Name) : QString(),
                                i ? i->text(QAccessible::Value) : QString()});
    }
    static inline Recorder* self = nullptr;
    QAccessible::UpdateHandler previous_;
};

TEST_F(KeyboardTest, AReaderMayMoveTheFocusToAnySpot)
{
    for (const rules::Spot& s : rules::spots()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(play->stop(s.index));
        ASSERT_TRUE(i) << s.code;
        EXPECT_TRUE(i->state().focusable) << s.code;
        ASSERT_TRUE(i->actionInterface()) << s.code;
        EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction())) << s.code;
    }
    // The counter is no stop of its own.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(ui->counters[spotIndex("S1_17")])->state().focusable);

    // Moved there, the spot is where Tab enters the layout.
    QAccessible::queryAccessibleInterface(stopOf("S1_17"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(focusedSpot(), "S1_17");
    ui->ComboBox1->setFocus();
    key(K::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedSpot(), "S1_17");
}

TEST_F(KeyboardTest, EveryMoveTellsTheReaderTheSpotAndEveryChipChangeItsChips)
{
    Recorder reader;
    ASSERT_TRUE(QAccessible::isActive());
    tabTo(stopOf("S1_01"));
    const std::pair<K, const char*> moves[] = {
        {K::Key_Right, "S2_04"}, {K::Key_Right, "S1_04"}, {K::Key_Up, "S2_05D"}, {K::Key_Left, "S4_05D"},
        {K::Key_Down, "S2_04"},  {K::Key_Down, "S6_02"},  {K::Key_Right, "S3_02"}, {K::Key_Down, "S12_F"},
    };
    reader.events.clear();
    for (const auto& [k, code] : moves) {
        key(k);
        ASSERT_EQ(focusedSpot(), code);
    }
    std::vector<std::string> heard;
    for (const Recorder::Event& e : reader.events)
        if (e.type == QAccessible::Focus)
            heard.push_back(e.name.toStdString());
    std::vector<std::string> want;
    for (const auto& [k, code] : moves)
        want.push_back(ui::spotAccessibleName(spotIndex(code), rules::Wheel::American).toStdString());
    EXPECT_EQ(heard, want);

    // Chips on the focused spot: a value change saying how many.
    reader.events.clear();
    key(K::Key_Space);
    key(K::Key_4);
    QStringList values;
    for (const Recorder::Event& e : reader.events)
        if (e.type == QAccessible::ValueChanged && e.object == stopOf("S12_F"))
            values << e.value;
    EXPECT_EQ(values, (QStringList{QStringLiteral("チップ 1枚"), QStringLiteral("チップ 4枚")}));
    // Chips elsewhere (a click) are not the focused spot's: nothing said of them.
    reader.events.clear();
    chips("S1_17", 1);
    for (const Recorder::Event& e : reader.events)
        EXPECT_NE(e.type, QAccessible::ValueChanged) << e.name.toStdString();
}

} // namespace

namespace {

// Runs at every ratio: at 1 in the plain run, at 2 in the scaled run that
// picks up the HiDpi tests.
using HiDpiKeyboardTest = keyboard_support::KeyboardFormTest;

TEST_F(HiDpiKeyboardTest, TheRingIsDrawnAtDeviceResolution)
{
    // A marker's frame is square-cornered: across its middle row the ring
    // takes 2 logical pixels of device pixels, then its 1 px hairline.
    QWidget* marker = stopOf("S2_04");
    marker->setFocus();
    const QImage img = marker->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int ratio = qRound(marker->devicePixelRatioF());
    ASSERT_EQ(img.size(), marker->size() * ratio);
    const int y = img.height() / 2;
    QList<QColor> row;
    for (int x = 0; x < 3 * ratio; ++x)
        row << img.pixelColor(x, y);
    QList<QColor> want;
    for (int x = 0; x < 2 * ratio; ++x)
        want << QColor(255, 255, 0);
    for (int x = 0; x < ratio; ++x)
        want << QColor(0, 0, 0);
    EXPECT_EQ(row, want) << "ratio " << ratio;
}

} // namespace
