// The main window as it opens: every control at its place, names unique
// and complete, the initial state, and the ways out.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

#include "app/About.h"
#include "app/Application.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "rules/Catalogue.h"
#include "table/SpotNames.h"
#include "support/FormFixture.h"

namespace {

using WindowTest = FormTest;

// Expected geometry of one widget, found by its object name. The table drives a single loop, so a
// moved control means editing one row here.
struct Anchor {
    const char* name;
    // Given as x, y, width, height in parent coordinates, which is what QWidget::geometry()
    // returns. A child panel's row therefore stays valid when its parent moves.
    QRect rect;
    // Pixels of drift allowed on x and on y separately. It does not apply to the size.
    int tolerance;
};

// Positions inside the control's parent panel, with the tolerance the
// placement rules allow.
const Anchor kAnchors[] = {
    {"PLBord", {0, 0, 727, 166}, 0},
    {"PLBase", {1, 167, 724, 380}, 0},
    {"ComboBox1", {8, 8, 105, 23}, 0},
    {"btnStart", {650, 100, 70, 25}, 0},
    {"REdit1", {651, 72, 27, 24}, 0},
    {"EditCnt", {632, 8, 17, 20}, 0},
    {"PL_Member", {6, 5, 491, 33}, 0},
    {"btnMember", {376, 5, 89, 25}, 0},
    {"CmbMember", {375, 44, 107, 23}, 0},
    {"PLScore1", {8, 6, 363, 158}, 0},
    {"CheckBox1", {376, 75, 97, 17}, 0},
    {"Edit1", {499, 8, 25, 20}, 0},
    {"REditM1", {395, 139, 45, 20}, 0},
    {"REditM5", {667, 139, 45, 20}, 0},
    {"btnPay", {650, 40, 70, 25}, 0},
    {"Button3", {376, 102, 89, 25}, 0},
    {"Image3", {506, 9, 120, 120}, 0},
    {"Image6", {506, 9, 120, 120}, 0},
    {"ShapeSample", {484, 51, 15, 15}, 0},
    {"ShapeM1", {378, 144, 15, 15}, 0},
    {"ShapeM5", {650, 144, 15, 15}, 0},
    {"Image1", {0, -3, 727, 388}, 0},
    {"Image2", {0, -3, 727, 388}, 0},
    // Number cells and their labels and counters.
    {"COB01", {78, 176, 34, 57}, 2},
    {"COB03", {78, 18, 34, 57}, 2},
    {"COB34", {627, 176, 34, 57}, 2},
    {"COB36", {625, 14, 38, 66}, 0},
    {"LL01", {90, 192, 12, 16}, 3},
    {"RE1_01", {86, 212, 16, 13}, 2},
    {"RE1_36", {636, 55, 16, 13}, 0},
    // Zero cells.
    {"COB00", {26, 36, 34, 57}, 0},
    {"LL00", {32, 52, 24, 16}, 0},
    {"RE1_A00", {35, 72, 16, 13}, 0},
    {"COBE0", {26, 95, 34, 57}, 0},
    {"LLE0", {38, 111, 12, 16}, 0},
    {"RE1_E0", {35, 131, 16, 13}, 0},
    {"COB0", {25, 155, 34, 57}, 0},
    {"LL0", {38, 171, 12, 16}, 0},
    {"RE1_A0", {34, 191, 16, 13}, 0},
    {"CobC00", {35, 113, 19, 24}, 0},
    // Markers on the lines and their counters.
    {"CobC01", {60, 192, 17, 24}, 0},
    {"CobC36", {610, 34, 17, 24}, 0},
    {"RE2_01", {61, 203, 15, 13}, 2},
    {"CobC02D", {85, 152, 17, 24}, 0},
    {"CobC35U", {635, 73, 17, 24}, 0},
    {"RE2_02D", {86, 162, 15, 13}, 2},
    {"CobS35D", {610, 152, 17, 24}, 0},
    {"CobS02U", {60, 73, 17, 24}, 0},
    {"RE4_35D", {611, 163, 15, 13}, 2},
    // Markers below the grid (counters inside their panel).
    {"btnL3_01", {86, 232, 16, 33}, 2},
    {"btnL3_12", {636, 232, 16, 33}, 2},
    {"RE3_01", {0, 19, 15, 13}, 0},
    {"btnL6_01", {61, 231, 16, 34}, 0},
    {"btnL6_12", {611, 232, 16, 33}, 0},
    // Outside bets: outer frames and inner panels.
    {"PLQB3", {675, 15, 37, 63}, 0},
    {"PLQB1", {675, 173, 37, 63}, 0},
    {"PLQ3", {2, 2, 33, 58}, 0},
    {"PLQ1", {2, 2, 33, 59}, 0},
    {"RE12_1", {9, 43, 15, 13}, 0},
    {"PLX1_21", {328, 270, 82, 35}, 0},
    {"PL2nd12", {2, 2, 78, 31}, 0},
    {"RE12_N", {3, 9, 16, 14}, 0},
    {"PLX2_11", {80, 330, 78, 35}, 0},
    {"PLX2_61", {580, 330, 78, 35}, 0},
    {"RE18_U", {24, 9, 16, 14}, 0},
    {"RE18_E", {26, 9, 16, 14}, 0},
    {"RE18_R", {11, 9, 16, 14}, 0},
    {"RE18_D", {27, 9, 16, 14}, 0},
    // Registration panel.
    {"Label1", {6, 10, 52, 13}, 0},
    {"CmbNin", {64, 5, 33, 23}, 0},
    {"CmbName", {176, 5, 113, 23}, 0},
    {"Button2", {422, 5, 62, 25}, 0},
};

// Resolves each row by name through the fixture and compares the live geometry with it. The trace
// puts the control's name into the failure text, since the assertions themselves print only
// numbers.
TEST_F(WindowTest, ControlsStandAtTheirAnchors)
{
    for (const Anchor& a : kAnchors) {
        SCOPED_TRACE(a.name);
        QWidget* c = w(QLatin1String(a.name));
        // A missing name ends the whole test here, because the next line dereferences the pointer;
        // the rows after it are then not checked.
        ASSERT_TRUE(c);
        const QRect g = c->geometry();
        // With tolerance 2, COB01 at x 78 passes anywhere from 76 to 80; with tolerance 0 the
        // match has to be exact.
        EXPECT_LE(std::abs(g.x() - a.rect.x()), a.tolerance) << g.x();
        EXPECT_LE(std::abs(g.y() - a.rect.y()), a.tolerance) << g.y();
        EXPECT_EQ(g.size(), a.rect.size());
    }
}

// Every number follows the column and row rule: n in column (n-1)/3, row
// 2-(n-1)%3, with its label centred and its counter inside the oval.
TEST_F(WindowTest, NumberCellsFollowTheGrid)
{
    // Stops at 35 because 36 breaks the rule: the formula gives x 78 + 50 * 11 = 628 and size 34
    // by 57, while the COB36 anchor has x 625 and size 38 by 66.
    for (int n = 1; n <= 35; ++n) {
        SCOPED_TRACE(n);
        // Rows count from the top, so the lowest number of a column lies at the bottom. For n =
        // 17, c = 16 / 3 = 5 and t = 2 - 1 = 1, giving x 328 and y 97; for n = 1, t = 2 gives y
        // 176, as in the COB01 anchor.
        const int c = (n - 1) / 3, t = 2 - (n - 1) % 3;
        const QRect oval = ui->cellOvals[n - 1]->geometry();
        EXPECT_LE(std::abs(oval.x() - (78 + 50 * c)), 2);
        EXPECT_LE(std::abs(oval.y() - (18 + 79 * t)), 2);
        EXPECT_EQ(oval.size(), QSize(34, 57));
        const QRect label = ui->cellLabels[n - 1]->geometry();
        // One digit takes 12 pixels of width and two digits take 24.
        EXPECT_EQ(label.size(), QSize(n < 10 ? 12 : 24, 16));
        // QRect::center() rounds to whole pixels, so even a well centred label can differ by one:
        // the anchors of COB01 and LL01 give centres 94 and 95.
        EXPECT_LE(std::abs(label.center().x() - oval.center().x()), 3);
        // Measured from the oval's real position and without tolerance: the oval may drift by 2,
        // but its label has to drift with it vertically. 34 is the one number whose label sits 3
        // pixels higher.
        EXPECT_EQ(label.y() - oval.y(), n == 34 ? 13 : 16);
        const QRect counter = ui->counters[n - 1]->geometry();
        // Also relative to the real oval. For number 1 the nominal x is 78 + 9 = 87 and the anchor
        // of RE1_01 has 86, which the tolerance of 2 accepts.
        EXPECT_LE(std::abs(counter.x() - (oval.x() + 9)), 2);
        EXPECT_LE(std::abs(counter.y() - (oval.y() + 36)), 2);
    }
}

// Ties three views of a spot together by its index: the rules entry, the control names and the
// counter widget. A shift in the order of any one of them shows up as a counter far from its
// marker.
TEST_F(WindowTest, MarkerCountersSitOnTheirMarkers)
{
    for (const rules::Spot& s : rules::spots()) {
        if (s.family != 2 && s.family != 4)
            continue;
        SCOPED_TRACE(s.code);
        // A spot can list several controls; the first one is the marker its counter is measured
        // against.
        const QWidget* marker = w(table::spotNames(s.index).controls.front());
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->size(), QSize(17, 24));
        // Only family 2 codes ending in U or D use the 10 pixel offset; a family 4 code with the
        // same ending keeps 11. The anchors show both: RE2_02D lies at 162 on a marker at 152,
        // RE4_35D at 163 on a marker at 152.
        const bool middle = s.family == 2 && (s.code.back() == 'U' || s.code.back() == 'D');
        const QRect counter = ui->counters[s.index]->geometry();
        EXPECT_LE(std::abs(counter.x() - (marker->x() + 1)), 2);
        EXPECT_LE(std::abs(counter.y() - (marker->y() + (middle ? 10 : 11))), 2);
    }
}

// Sorts every spot into one of three size classes and counts them, so the sizes and the number of
// spots in each class are both pinned.
TEST_F(WindowTest, CounterSizesGoByFamily)
{
    int straight = 0, small = 0, box = 0;
    for (const rules::Spot& s : rules::spots()) {
        const QSize size = ui->counters[s.index]->size();
        // Splits the S12_ codes by their last character: those ending in 1, 2 or 3 fall through to
        // the 15 by 13 size, the others share 16 by 14 with family 18. The anchors RE12_1 and
        // RE12_N show one of each.
        const bool outside = s.code.starts_with("S12_") && !s.code.ends_with('1') && !s.code.ends_with('2')
                             && !s.code.ends_with('3');
        if (s.family == 1) {
            EXPECT_EQ(size, QSize(16, 13)) << s.code;
            ++straight;
        } else if (s.family == 18 || outside) {
            EXPECT_EQ(size, QSize(16, 14)) << s.code;
            ++box;
        } else {
            EXPECT_EQ(size, QSize(15, 13)) << s.code;
            ++small;
        }
    }
    // Without these totals an empty spot list would pass, as the loop would check nothing. They
    // add up to 39 + 111 + 9 = 159, the number of counter labels expected under PLBase.
    EXPECT_EQ(straight, 39);
    EXPECT_EQ(small, 111);
    EXPECT_EQ(box, 9);
}

// Works in two passes: the first gathers the names in the form and catches duplicates, the second
// looks up the names the spot table promises. The second depends on the set being full.
TEST_F(WindowTest, NamesAreUniqueAndComplete)
{
    QSet<QString> seen;
    // The About box is a window of its own with its own names.
    auto inAboutBox = [this](const QObject* o) {
        // Starts with the object itself, so the About box is excluded along with everything below
        // it.
        for (; o; o = o->parent())
            if (o == static_cast<const QObject*>(ui->AboutBox))
                return true;
        return false;
    };
    // The search is recursive. Unnamed objects and Qt's own helpers, whose names begin with qt_,
    // are skipped because they can repeat legitimately.
    for (const QObject* o : form->findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")) || inAboutBox(o))
            continue;
        EXPECT_FALSE(seen.contains(o->objectName())) << o->objectName().toStdString();
        seen.insert(o->objectName());
    }
    // Every control, overview counter and action of every spot.
    for (int spot = 0; spot < rules::kSpotCount; ++spot) {
        const table::SpotNames& names = table::spotNames(spot);
        // Lookups elsewhere go by these strings, so a renamed widget or action would otherwise
        // fail only when its spot is used.
        for (const QString& name : QStringList{names.counter, names.overview, names.action} + names.controls)
            EXPECT_TRUE(seen.contains(name)) << name.toStdString();
    }
    // 39 cells and 85 markers, CobC00 included.
    EXPECT_EQ(ui->PLBase->findChildren<TComOvalButton*>().size(), 124);
    // The pattern is anchored at the start, so cell labels such as LL01 are not counted with the
    // counters.
    EXPECT_EQ(ui->PLBase->findChildren<TLabel*>(QRegularExpression(QStringLiteral("^RE"))).size(), 159);
    // One action for each of the 159 spots plus 34 others, 193 in all. Adding an action under this
    // list means raising the second number.
    EXPECT_EQ(ui->ActionList1->findChildren<QAction*>().size(), 159 + 34);
}

// One expected action. A caption equal to the name, as for Act_Hit, records that the action has no
// wording of its own.
struct ActionRow {
    const char* name;
    const char* category;
    const char* caption;
};

TEST_F(WindowTest, ActionsCarryCaptionAndCategory)
{
    const ActionRow rows[] = {
        {"Act_Start", "回転", "スタート"},          {"Act_Hit", "回転", "Act_Hit"},
        {"Act_Clear", "回転", "Act_Clear"},         {"Act_Limit", "メンバー", "Act_Limit"},
        {"Act_Hide", "メンバー", "登録完"},         {"Act_Visible", "メンバー", "メンバー登録"},
        {"Act_Add", "メンバー", "登録"},            {"Act_Color", "メンバー", "Act_Color"},
        {"Act_Check", "基本動作", "ベットを見る"},  {"Act_AorE", "基本動作", "Act_AorE"},
        {"Act_Put", "基本動作", "Act_Put"},         {"Act_REReSet", "基本動作", "Act_REReSet"},
        {"Act_CntCL", "計算", "リセット"},          {"Act_UpDate", "計算", "ベット確定"},
        {"Act_View", "計算", "Act_View"},           {"Act_Active", "計算", "Act_Active"},
        {"Act_Pay", "計算", "掛金精算"},            {"Act_btn01", "btnClick", "Act_btn01"},
        {"Act_History", "基本動作", "履歴"},        {"Act_Randomize", "回転", "乱数を時刻で初期化"},
        {"Act_Racetrack", "基本動作", "レーストラック"}, {"Act_Wheel", "基本動作", "ホイール"},
        {"Act_Sound", "基本動作", "サウンド"},       {"Act_Lab", "基本動作", "戦略ラボ"},
        {"Act_Resume", "基本動作", "前回の続きから"},
        {"Act_btn11", "btnClick1", "Act_btn11"},    {"Act_btnE0", "btnClick0", "Act_btnE0"},
        {"Act_btn2Y13", "btn2YClick", "Act_btn2Y13"}, {"Act_btn18_R", "btn18Click", "Act_btn18_R"},
        {"Act_CasinoFlow", "基本動作", "カジノ式の進行"}, {"Act_Rebet", "基本動作", "同じベット"},
        {"Act_Undo", "基本動作", "1枚戻す"},        {"Act_ClearBets", "基本動作", "ベットを消す"},
        {"Act_FitWindow", "基本動作", "画面に合わせる"}, {"Act_FullScreen", "基本動作", "全画面"},
        {"Act_PhoneSeats", "基本動作", "スマホで参加"},
    };
    for (const ActionRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Found by object name under ActionList1, so an action parented elsewhere counts as
        // missing even if a menu shows it.
        auto* a = ui->ActionList1->findChild<QAction*>(QLatin1String(r.name));
        ASSERT_TRUE(a);
        // The table holds UTF-8 bytes; reading the Japanese captions as Latin-1, as is done for
        // the ASCII names, would garble them.
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
        // The category is a property looked up by string. If it is absent, the invalid QVariant
        // turns into an empty string and the comparison fails.
        EXPECT_EQ(a->property("category").toString(), QString::fromUtf8(r.category));
    }
    // Buttons bound to actions show their captions.
    EXPECT_EQ(w<QPushButton>("btnStart")->text(), QStringLiteral("スタート"));
    // The same wording as the rows for Act_Pay, Act_UpDate, Act_Visible and Act_Check, so a
    // changed caption has to be edited in both places.
    EXPECT_EQ(w<QPushButton>("btnPay")->text(), QStringLiteral("掛金精算"));
    EXPECT_EQ(w<QPushButton>("Button3")->text(), QStringLiteral("ベット確定"));
    EXPECT_EQ(w<QPushButton>("btnMember")->text(), QStringLiteral("メンバー登録"));
    EXPECT_EQ(w<QCheckBox>("CheckBox1")->text(), QStringLiteral("ベットを見る"));
}

// Flattens each menu into its title followed by name=text entries and compares the whole list, so
// a change of order fails as well as a missing or renamed item.
TEST_F(WindowTest, MenusAndPopupHoldTheirItems)
{
    QStringList bar;
    for (QAction* a : form->menuBar()->actions()) {
        bar << a->text();
        // Every top-level entry must carry a menu, since menu() is null for a plain action.
        for (QAction* item : a->menu()->actions())
            bar << item->objectName() + QLatin1Char('=') + item->text();
    }
    // Separators read "=": the game, the table's windows, the casino
    // flow's bets, the switches, quitting.
    EXPECT_EQ(bar, (QStringList{QStringLiteral("ゲーム"), QStringLiteral("N3=新規ゲーム"),
                                QStringLiteral("N4=メンバー登録"), QStringLiteral("Act_Games=保存したゲーム…"), QStringLiteral("="), QStringLiteral("Act_History=履歴"),
                                QStringLiteral("Act_Wheel=ホイール"), QStringLiteral("Act_Racetrack=レーストラック"),
                                QStringLiteral("Act_Lab=戦略ラボ"), QStringLiteral("Act_PhoneSeats=スマホで参加"),
                                QStringLiteral("="), QStringLiteral("Act_Rebet=同じベット"),
                                QStringLiteral("Act_Undo=1枚戻す"), QStringLiteral("Act_ClearBets=ベットを消す"),
                                QStringLiteral("Act_Double=倍にする"), QStringLiteral("="),
                                QStringLiteral("Act_CasinoFlow=カジノ式の進行"), QStringLiteral("Act_TableRules=テーブル設定"),
                                QStringLiteral("Act_Sound=サウンド"), QStringLiteral("Act_FitWindow=画面に合わせる"),
                                QStringLiteral("Act_FullScreen=全画面"), QStringLiteral("Act_Randomize=乱数を時刻で初期化"),
                                QStringLiteral("Act_Resume=前回の続きから"), QStringLiteral("="),
                                QStringLiteral("N7=終了"), QStringLiteral("ヘルプ"), QStringLiteral("N5=ヘルプ"),
                                QStringLiteral("N6=バージョン情報")}));
    QStringList popup;
    for (QAction* a : ui->PopupMenu1->actions())
        popup << a->objectName() + QLatin1Char('=') + a->text();
    // Order matters here too: the zero item, named N010, comes first.
    EXPECT_EQ(popup, (QStringList{"N010=0", "N01=1", "N02=2", "N03=3", "N04=4", "N05=5", "N06=6", "N07=7", "N08=8",
                                  "N09=9", "N10=10"}));
}

TEST_F(WindowTest, FirstShowIsTheAmericanTableAtRest)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("OrvalleGame"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Orvalle Game"));
    // Image1 and Image2 have the same anchor rectangle, so exactly one of them should show; the
    // hidden COBE0 and LLE0 go with Image2 being hidden.
    EXPECT_TRUE(ui->Image1->isVisible());
    EXPECT_FALSE(ui->Image2->isVisible());
    EXPECT_TRUE(w("COB00")->isVisible());
    EXPECT_TRUE(w("COB0")->isVisible());
    EXPECT_FALSE(w("COBE0")->isVisible());
    EXPECT_FALSE(w("LLE0")->isVisible());
    // Counters hold the text 0 while hidden, so visibility and content are checked separately.
    for (const TLabel* c : ui->counters) {
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_EQ(c->text(), QStringLiteral("0"));
    }
    EXPECT_EQ(ui->REdit1->text(), QStringLiteral("0"));
    EXPECT_EQ(ui->EditCnt->text(), QStringLiteral("0"));
    EXPECT_FALSE(ui->EditCnt->isVisible());
    EXPECT_EQ(ui->Edit1->text(), QStringLiteral("Edit1"));
    EXPECT_FALSE(ui->Edit1->isVisible());
    EXPECT_TRUE(ui->Image3->isVisible());
    for (QLabel* i : {ui->Image4, ui->Image5, ui->Image6})
        EXPECT_FALSE(i->isVisible());
    EXPECT_EQ(ui->CmbMember->currentText(), QStringLiteral("一人ゲーム"));
    EXPECT_EQ(memberIndex(), 0);
    EXPECT_EQ(wheelIndex(), 0);
    // All five fields are filled with 1000 from the start, but only the first is shown, in step
    // with memberIndex() being 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ui->REditM[i]->text(), QStringLiteral("1000"));
        EXPECT_EQ(ui->REditM[i]->isVisible(), i == 0);
        EXPECT_EQ(ui->ShapeM[i]->isVisible(), i == 0);
    }
    EXPECT_EQ(ui->ShapeSample->BrushColor(), QColor(Qt::white));
    EXPECT_FALSE(ui->PLScore1->isVisible());
    EXPECT_FALSE(ui->PL_Member->isVisible());
    EXPECT_FALSE(ui->CheckBox1->isChecked());
    EXPECT_FALSE(ui->Timer2->isActive());
    EXPECT_EQ(ui->Timer2->interval(), 500);
    EXPECT_TRUE(chosenCount().isEmpty());
    // focusWidget() on a window names the child that would get the focus, so the check holds even
    // if the platform has not activated the window.
    EXPECT_EQ(form->focusWidget(), ui->ComboBox1);
    // No cell is lit: every cell shows its own colour with white digits.
    for (int cell = 0; cell < 39; ++cell) {
        // Yellow is the lit colour. The loop covers all 39 cells, 36 numbers and 3 zeros,
        // including those hidden on this table.
        EXPECT_NE(ui->cellOvals[cell]->OutFillColor(), QColor(255, 255, 0)) << cell;
        EXPECT_EQ(ui->cellLabels[cell]->fontColor(), QColor(Qt::white)) << cell;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(WindowTest, PanelsLieInFrontOfWhatTheyCover)
{
    // Later siblings are in front.
    const QObjectList& kids = ui->PLBord->children();
    // PLScore1 spans x 8 to 371 and overlaps ComboBox1, so it has to be later to cover it.
    // Comparing positions makes sense only between direct children of one parent, because indexOf
    // gives -1 for others.
    EXPECT_GT(kids.indexOf(ui->PLScore1), kids.indexOf(ui->ComboBox1));
    EXPECT_GT(kids.indexOf(ui->PL_Member), kids.indexOf(ui->PLScore1));
    EXPECT_GT(kids.indexOf(ui->PL_Member), kids.indexOf(ui->btnMember));
    EXPECT_GT(kids.indexOf(ui->Image6), kids.indexOf(ui->Image3));
    const QObjectList& layout = ui->PLBase->children();
    EXPECT_LT(layout.indexOf(ui->Image1), layout.indexOf(ui->cellOvals[0]));
    // The anchor of CobC00 lies within that of COBE0, so COBE0 hides it whenever both are visible.
    EXPECT_LT(layout.indexOf(w("CobC00")), layout.indexOf(w("COBE0")));
    EXPECT_LT(layout.indexOf(w("COB17")), layout.indexOf(w("RE1_17")));
    EXPECT_LT(layout.indexOf(w("RE2_05")), layout.indexOf(w("btnL3_01")));
}

TEST_F(WindowTest, TabOrderFollowsTheTopPanel)
{
    const char* order[] = {"ComboBox1", "btnStart", "REdit1", "btnMember", "CmbMember",
                           "CheckBox1", "REditM1", "btnPay", "Button3"};
    QWidget* focus = w("ComboBox1");
    // Starts at 1 because the walk already stands on the first name.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // Skip what cannot take the focus now (hidden panels and fields).
        do
            focus = focus->nextInFocusChain();
        // The focus chain contains every widget of the window, hidden ones too. Masking with
        // TabFocus accepts StrongFocus but not click-only widgets, and unnamed widgets are passed
        // over. That is why REditM1 is in the list and the hidden REditM2 to REditM5 are not.
        while (!(focus->isVisible() && focus->isEnabled() && (focus->focusPolicy() & Qt::TabFocus)) ||
               focus->objectName().isEmpty());
        EXPECT_EQ(focus->objectName(), QLatin1String(order[i]));
    }
}

TEST_F(WindowTest, FontsAreTheProportionalJapaneseGothic)
{
    // The cast gives the braced list a single element type, which its deduction needs.
    for (QWidget* c : {static_cast<QWidget*>(form.get()), w("LL17"), w("RE1_17"), w("PL1to18"), w("btnStart")}) {
        SCOPED_TRACE(c->objectName().toStdString());
        // QFontInfo reports the font really in use, while QFont only echoes the request; a machine
        // without this font fails here instead of passing on a substitute.
        EXPECT_EQ(QFontInfo(c->font()).family(), QStringLiteral("IPAPGothic"));
    }
    // pixelSize() is -1 for a font set in points, so these checks also require sizes given in
    // pixels.
    EXPECT_EQ(form->font().pixelSize(), 12);
    EXPECT_EQ(w("LL17")->font().pixelSize(), 16);
    EXPECT_TRUE(w("LL17")->font().bold());
    EXPECT_EQ(w("RE1_17")->font().pixelSize(), 13);
    EXPECT_EQ(ui->REdit1->font().pixelSize(), 16);
    EXPECT_TRUE(ui->REdit1->font().bold());
}

TEST_F(WindowTest, QuitFromTheMenuClosesTheWindow)
{
    // The timer is idle at first show, so it is started here to make the later check prove that
    // quitting stops it.
    ui->Timer2->start();
    // trigger() runs the connected handlers before it returns, so the results can be checked
    // without an event loop.
    form->menuBar()->findChild<QAction*>(QStringLiteral("N7"))->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(ui->Timer2->isActive());
    // Closing the main window is what ends the program.
    EXPECT_TRUE(form->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Puts text that is no integer into the third member's field, which is hidden at this point but
// still read when paying.
TEST_F(WindowTest, AnErrorInAHandlerIsReportedOnceAndThePlayGoesOn)
{
    ui->REditM[2]->setText(QStringLiteral("abc"));
    click(ui->btnPay);
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(), QStringLiteral("'abc' は整数ではありません"));
    // The window still takes chips.
    click(ui->cellOvals[16]);
    // Index 16 is number 17, hence the code S1_17; one click puts one chip there.
    EXPECT_EQ(counterText("S1_17"), QStringLiteral("1"));
}

TEST_F(WindowTest, TheApplicationReportsErrorsThatEscapeAnEvent)
{
    // An event handler that throws outside any guarded connection.
    struct Thrower : QObject {
        // Throws for the User event alone and passes the rest to QObject, so other events reaching
        // the object behave normally.
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("boom");
            return QObject::event(e);
        }
    } thrower;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // Delivery passes through the application's notify(), where the exception must be caught;
    // otherwise it would leave sendEvent and break the test.
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &e);
    // Comparing the whole list checks that the exception's text arrives unchanged and is reported
    // once.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("boom")});
}

} // namespace
