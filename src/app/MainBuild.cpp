// Building the main window: every control at its place with its initial
// value. The layout comes from the spot catalogue and a few placement
// rules, not from hand-placed controls.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <map>

#include "app/Colours.h"
#include "app/Main.h"
#include "app/Pictures.h"
#include "controls/ComOvalButton.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "controls/Selector.h"
#include "spin/Speeds.h"

namespace {

QFont jpFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

template <class W>
W* place(W* w, const char* name, QRect r)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(r);
    return w;
}

template <class W>
W* place(W* w, const QString& name, QRect r)
{
    w->setObjectName(name);
    w->setGeometry(r);
    return w;
}

QFrame* panel(QWidget* parent, const char* name, QRect r)
{
    auto* p = place(new QFrame(parent), name, r);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAutoFillBackground(true);
    return p;
}

QComboBox* selector(QWidget* parent, const char* name, QRect r, const QStringList& items)
{
    auto* c = place(new QComboBox(parent), name, r);
    c->setEditable(true);
    // Typing and Return add no entry: only the program fills these lists.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    makePickOnly(c);
    return c;
}

QPushButton* actionButton(QWidget* parent, const char* name, QRect r, const QAction* action)
{
    auto* b = place(new QPushButton(action ? action->text() : QString(), parent), name, r);
    // A button bound to an action follows its caption.
    if (action)
        QObject::connect(action, &QAction::changed, b, [b, action] { b->setText(action->text()); });
    return b;
}

// Pictures are drawn at the size of their place, so they are not scaled.
// Each is decoded when it is first shown, so start-up decodes only what the
// opening window shows.
QLabel* picture(QWidget* parent, const char* name, QRect r, std::function<app::Picture()> which, bool shown)
{
    auto* l = place(new QLabel(parent), name, r);
    app::pictureOnShow(l, std::move(which));
    l->setVisible(shown);
    return l;
}

QLabel* picture(QWidget* parent, const char* name, QRect r, app::Picture which, bool shown)
{
    return picture(parent, name, r, [which] { return which; }, shown);
}

QString fullWidthNumber(int n)
{
    QString out;
    for (QChar ch : QString::number(n))
        out += QChar(ch.unicode() - u'0' + 0xFF10);
    return out;
}

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

const rules::Spot& spotOf(const QString& code)
{
    const rules::Spot* s = rules::spotByCode(code.toStdString());
    Q_ASSERT(s);
    return *s;
}

// Caption panels of the layout: no bevel, coloured, caption centred.
TLabel* captionPanel(QWidget* parent, const QString& name, QRect r, const QColor& background,
                     const QString& caption, const QColor& text, int pixels)
{
    auto* p = place(new TLabel(parent), name, r);
    p->setColor(background);
    p->setFontColor(text);
    p->setFont(jpFont(pixels));
    p->setAlignment(Qt::AlignCenter);
    p->setText(caption);
    return p;
}

TComOvalButton* oval(QWidget* parent, const QString& name, QRect r, const QColor& fill, int lineWidth)
{
    auto* o = place(new TComOvalButton(parent), name, r);
    o->setInFillColor(fill);
    o->setOutFillColor(fill);
    o->setPressFillColor(colours::kBlack);
    o->setLineColor(colours::kOvalLine);
    o->setLineWidth(lineWidth);
    return o;
}

} // namespace

// ---- actions and menus ------------------------------------------------------

void TfrmMain::buildActions()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    auto make = [this](const char* name, const char* category, const QString& caption) {
        auto* a = new QAction(caption, ActionList1);
        a->setObjectName(QLatin1String(name));
        a->setProperty("category", QString::fromUtf8(category));
        return a;
    };
    Act_Start = make("Act_Start", "回転", tr("スタート"));
    Act_Hit = make("Act_Hit", "回転", QStringLiteral("Act_Hit"));
    Act_Clear = make("Act_Clear", "回転", QStringLiteral("Act_Clear"));
    Act_Limit = make("Act_Limit", "メンバー", QStringLiteral("Act_Limit"));
    Act_Hide = make("Act_Hide", "メンバー", tr("登録完"));
    Act_Visible = make("Act_Visible", "メンバー", tr("メンバー登録", "button that opens the registration panel"));
    Act_Add = make("Act_Add", "メンバー", tr("登録"));
    Act_Color = make("Act_Color", "メンバー", QStringLiteral("Act_Color"));
    Act_Check = make("Act_Check", "基本動作", tr("ベットを見る"));
    Act_AorE = make("Act_AorE", "基本動作", QStringLiteral("Act_AorE"));
    Act_Put = make("Act_Put", "基本動作", QStringLiteral("Act_Put"));
    Act_REReSet = make("Act_REReSet", "基本動作", QStringLiteral("Act_REReSet"));
    Act_CntCL = make("Act_CntCL", "計算", tr("リセット"));
    Act_UpDate = make("Act_UpDate", "計算", tr("ベット確定"));
    Act_View = make("Act_View", "計算", QStringLiteral("Act_View"));
    Act_Active = make("Act_Active", "計算", QStringLiteral("Act_Active"));
    Act_Pay = make("Act_Pay", "計算", tr("掛金精算"));
    Act_History = make("Act_History", "基本動作", tr("履歴"));
    Act_Randomize = make("Act_Randomize", "回転", tr("乱数を時刻で初期化"));
    for (const rules::Spot& s : rules::spots()) {
        auto* a = new QAction(QString::fromStdString(s.action), ActionList1);
        a->setObjectName(QString::fromStdString(s.action));
        a->setProperty("category", QString::fromStdString(s.category));
        spotActions[s.index] = a;
    }

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(spin::kTickInterval);
}

void TfrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setParent(menu);
    };
    QMenu* game = bar->addMenu(tr("ゲーム"));
    game->setObjectName(QStringLiteral("N1"));
    item(game, "N3", tr("新規ゲーム"));
    item(game, "N4", tr("メンバー登録", "menu item"));
    game->addAction(Act_History);
    game->addAction(Act_Randomize);
    item(game, "N7", tr("終了"));
    QMenu* help = bar->addMenu(tr("ヘルプ", "menu"));
    help->setObjectName(QStringLiteral("N2"));
    item(help, "N5", tr("ヘルプ", "menu item"));
    item(help, "N6", tr("バージョン情報"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (int k = 0; k <= 10; ++k) {
        QAction* a = PopupMenu1->addAction(QString::number(k));
        a->setObjectName(k == 0 ? QStringLiteral("N010") : QStringLiteral("N") + two(k));
    }
}

// ---- the top panel ----------------------------------------------------------

void TfrmMain::buildTopPanel(QWidget* client)
{
    PLBord = panel(client, "PLBord", {0, 0, 727, 166});
    QPalette face = PLBord->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    PLBord->setPalette(face);

    // Created in keyboard tab order.
    ComboBox1 = selector(PLBord, "ComboBox1", {8, 8, 105, 23},
                         {tr("アメリカ式"), tr("ヨーロッパ式")});
    ComboBox1->setFont(jpFont(15));
    ComboBox1->setCurrentIndex(0);
    btnStart = actionButton(PLBord, "btnStart", {650, 100, 70, 25}, Act_Start);
    REdit1 = place(new TREdit(PLBord), "REdit1", {651, 72, 27, 24});
    REdit1->setFont(jpFont(16, true));
    REdit1->setText(QStringLiteral("0"));
    EditCnt = place(new QLineEdit(QStringLiteral("0"), PLBord), "EditCnt", {632, 8, 17, 20});
    EditCnt->hide();
    PL_Member = panel(PLBord, "PL_Member", {6, 5, 491, 33});
    PL_Member->setFont(jpFont(15));
    buildRegistrationPanel();
    PL_Member->hide();
    btnMember = actionButton(PLBord, "btnMember", {376, 5, 89, 25}, Act_Visible);
    CmbMember = selector(PLBord, "CmbMember", {375, 44, 107, 23}, {tr("一人ゲーム")});
    CmbMember->setFont(jpFont(15));
    CmbMember->setCurrentIndex(0);
    preferHiragana(CmbMember);
    PLScore1 = panel(PLBord, "PLScore1", {8, 6, 363, 158});
    buildOverviewPanel();
    PLScore1->hide();
    CheckBox1 = place(new QCheckBox(Act_Check->text(), PLBord), "CheckBox1", {376, 75, 97, 17});
    CheckBox1->setFont(jpFont(15));
    Edit1 = place(new QLineEdit(QStringLiteral("Edit1"), PLBord), "Edit1", {499, 8, 25, 20});
    Edit1->hide();
    for (int i = 0; i < rules::kMembers; ++i) {
        REditM[i] = place(new TREdit(PLBord), QStringLiteral("REditM%1").arg(i + 1), {395 + 68 * i, 139, 45, 20});
        REditM[i]->setText(QStringLiteral("1000"));
        REditM[i]->setVisible(i == 0);
    }
    btnPay = actionButton(PLBord, "btnPay", {650, 40, 70, 25}, Act_Pay);
    Button3 = actionButton(PLBord, "Button3", {376, 102, 89, 25}, Act_UpDate);

    // Controls that take no focus. The wheel pictures stack, later in front.
    // What they show follows the wheel kind.
    auto wheel = [this](int frame) {
        return [this, frame] { return app::wheelPicture(frame, rules::wheelOfIndex(wheelIndex())); };
    };
    Image3 = picture(PLBord, "Image3", {506, 9, 120, 120}, wheel(0), true);
    Image4 = picture(PLBord, "Image4", {506, 9, 120, 120}, wheel(1), false);
    Image5 = picture(PLBord, "Image5", {506, 9, 120, 120}, wheel(2), false);
    Image6 = picture(PLBord, "Image6", {506, 9, 120, 120}, wheel(3), false);
    ShapeSample = place(new TShape(PLBord), "ShapeSample", {484, 51, 15, 15});
    for (int i = 0; i < rules::kMembers; ++i) {
        ShapeM[i] = place(new TShape(PLBord), QStringLiteral("ShapeM%1").arg(i + 1), {378 + 68 * i, 144, 15, 15});
        ShapeM[i]->setBrushColor(colours::kMember[i]);
        ShapeM[i]->setVisible(i == 0);
    }

    // The two panels lie in front of what they cover, registration in front.
    PLScore1->raise();
    PL_Member->raise();
}

void TfrmMain::buildRegistrationPanel()
{
    auto label = [this](const char* name, QRect r, const QString& caption) {
        auto* l = place(new QLabel(caption, PL_Member), name, r);
        l->setFont(jpFont(13));
        return l;
    };
    Label1 = label("Label1", {6, 10, 52, 13}, tr("参加人数"));
    CmbNin = selector(PL_Member, "CmbNin", {64, 5, 33, 23},
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5")});
    CmbNin->setCurrentIndex(0);
    Label2 = label("Label2", {102, 10, 71, 13}, tr("メンバー登録", "label of the name box"));
    CmbName = selector(PL_Member, "CmbName", {176, 5, 113, 23}, {});
    CmbName->setEditText(QString());
    preferHiragana(CmbName);
    btnSet = actionButton(PL_Member, "btnSet", {288, 5, 62, 25}, Act_Add);
    Button1 = actionButton(PL_Member, "Button1", {360, 5, 62, 25}, Act_Hide);
    Button2 = actionButton(PL_Member, "Button2", {422, 5, 62, 25}, nullptr);
    Button2->setText(tr("閉じる"));
    for (QPushButton* b : {btnSet, Button1, Button2})
        b->setFont(jpFont(13));
    setTabOrder(CmbName, CmbNin);
    setTabOrder(CmbNin, btnSet);
    setTabOrder(btnSet, Button1);
    setTabOrder(Button1, Button2);
}

void TfrmMain::buildOverviewPanel()
{
    Image7 = picture(PLScore1, "Image7", {0, 0, 361, 157}, app::Picture::OverviewAmerican, true);
    Image8 = picture(PLScore1, "Image8", {0, 0, 361, 157}, app::Picture::OverviewEuropean, false);

    // Left edges of the number columns and of the lines before them, and
    // the tops of the rows, in the miniature.
    static constexpr int column[12] = {46, 70, 95, 120, 145, 170, 195, 219, 244, 268, 295, 319};
    static constexpr int line[12] = {31, 57, 83, 108, 133, 158, 183, 208, 232, 257, 281, 308};
    static constexpr int rowOfNumber[3] = {13, 46, 80};  // top, middle, bottom
    constexpr int upper = 29, lower = 62, triangles = 95, dozens = 111, evens = 137;

    auto at = [](const rules::Spot& s) -> QPoint {
        const std::string& c = s.code;
        const int n = s.numbers.empty() ? 0 : s.numbers.back();
        const int col = n ? (n - 1) / 3 : 0;
        const int top = n ? rowOfNumber[2 - (n - 1) % 3] : 0;
        switch (s.family) {
        case 1:
            if (c == "S1_A00") return {19, 21};
            if (c == "S1_A0") return {19, 70};
            if (c == "S1_E0") return {19, 46};
            return {column[col], top};
        case 2: {
            const char side = c.back();
            const int k = (std::stoi(c.substr(3, 2)) - 1) / 3;
            if (side == 'U') return {column[k], upper};
            if (side == 'D') return {column[k], lower};
            return {line[k], rowOfNumber[2 - (std::stoi(c.substr(3, 2)) - 1) % 3]};
        }
        case 4: {
            const int k = (std::stoi(c.substr(3, 2)) - 1) / 3;
            return {line[k], c.back() == 'U' ? upper : lower};
        }
        case 3: return {column[std::stoi(c.substr(3)) - 1] + 1, triangles};
        case 6: return {line[std::stoi(c.substr(3)) - 1] + 1, triangles};
        case 12: {
            static const std::map<std::string, QPoint> boxes = {
                {"S12_1", {345, 80}}, {"S12_2", {345, 46}}, {"S12_3", {345, 13}},
                {"S12_F", {84, dozens}}, {"S12_N", {184, dozens}}, {"S12_T", {282, dozens}}};
            return boxes.at(c);
        }
        default: {
            static const std::map<std::string, int> left = {{"S18_U", 50}, {"S18_E", 101}, {"S18_R", 151},
                                                            {"S18_B", 201}, {"S18_O", 250}, {"S18_D", 301}};
            return {left.at(c), evens};
        }
        }
    };

    const QFont small = jpFont(12);
    for (const rules::Spot& s : rules::spots()) {
        auto* l = new QLabel(QStringLiteral("0"), PLScore1);
        l->setObjectName(QString::fromStdString(s.overview));
        l->setFont(small);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, colours::kWhite);
        pal.setColor(QPalette::WindowText, colours::kBlack);
        l->setPalette(pal);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QPoint p = at(s);
        // The right edge stays put: a wider count grows to the left.
        l->setProperty("rightEdge", p.x() + 6);
        l->setGeometry(p.x(), p.y(), 6, 12);
        l->hide();
        overviewCounters[s.index] = l;
    }
}

// ---- the layout panel -------------------------------------------------------

void TfrmMain::buildLayoutPanel(QWidget* client)
{
    PLBase = panel(client, "PLBase", {1, 167, 724, 380});
    QPalette green = PLBase->palette();
    green.setColor(QPalette::Window, colours::kGreen);
    PLBase->setPalette(green);

    Image1 = picture(PLBase, "Image1", {0, -3, 727, 388}, app::Picture::LayoutAmerican, true);
    Image2 = picture(PLBase, "Image2", {0, -3, 727, 388}, app::Picture::LayoutEuropean, false);

    // The decorative oval between the American zeros lies behind the
    // European zero cell.
    CobC00 = oval(PLBase, QStringLiteral("CobC00"), {35, 113, 19, 24}, colours::kMoneyGreen, 1);

    const QFont cellFont = jpFont(16, true);
    auto cell = [&](int spot, const QString& suffix, QRect ovalRect, QRect labelRect, const QString& caption) {
        const QColor fill = colours::cellColour(spot);
        cellOvals[spot] = oval(PLBase, QStringLiteral("COB") + suffix, ovalRect, fill, 2);
        TLabel* l = captionPanel(PLBase, QStringLiteral("LL") + suffix, labelRect, fill, caption, colours::kWhite, 16);
        l->setFont(cellFont);
        cellLabels[spot] = l;
    };
    cell(rules::kSpotA00, QStringLiteral("00"), {26, 36, 34, 57}, {32, 52, 24, 16}, QStringLiteral("００"));
    cell(rules::kSpotE0, QStringLiteral("E0"), {26, 95, 34, 57}, {38, 111, 12, 16}, QStringLiteral("０"));
    cell(rules::kSpotA0, QStringLiteral("0"), {25, 155, 34, 57}, {38, 171, 12, 16}, QStringLiteral("０"));
    for (int n = 1; n <= 36; ++n) {
        const int c = (n - 1) / 3, t = 2 - (n - 1) % 3;
        QRect o(78 + 50 * c, 18 + 79 * t, 34, 57);
        if (n == 36)
            o = QRect(625, 14, 38, 66);  // the corner cell is drawn larger
        const int w = n < 10 ? 12 : 24;
        const int below = n == 34 ? 13 : n == 36 ? 18 : 16;
        cell(n - 1, two(n), o, {o.left() + (o.width() - w) / 2 + 1, o.top() + below, w, 16}, fullWidthNumber(n));
    }

    // Markers on the grid lines: splits between neighbours and corners.
    std::vector<std::pair<int, QRect>> markerCounters;
    auto marker = [&](const char* prefix, const QString& suffix, QPoint at, const QColor& fill, int counterDown) {
        const rules::Spot& s = spotOf(QStringLiteral("S%1_").arg(prefix[3] == 'C' ? 2 : 4) + suffix);
        oval(PLBase, QString::fromLatin1(prefix) + suffix, {at, QSize(17, 24)}, fill, 1);
        markerCounters.push_back({s.index, QRect(at + QPoint(1, counterDown), QSize(15, 13))});
    };
    for (int n = 1; n <= 36; ++n) {
        const int c = (n - 1) / 3, t = 2 - (n - 1) % 3;
        marker("CobC", two(n), {60 + 50 * c, 34 + 79 * t}, n == 2 ? colours::kSilver : colours::kMoneyGreen, 11);
    }
    for (int c = 0; c < 12; ++c) {
        const QString m = two(3 * c + 2);
        marker("CobC", m + QLatin1Char('U'), {85 + 50 * c, 73}, colours::kMoneyGreen, 10);
        marker("CobC", m + QLatin1Char('D'), {85 + 50 * c, 152}, colours::kMoneyGreen, 10);
        marker("CobS", m + QLatin1Char('U'), {60 + 50 * c, 73}, colours::kSilver, 11);
        marker("CobS", m + QLatin1Char('D'), {60 + 50 * c, 152}, colours::kSilver, 11);
    }

    // Chip counters: in front of every oval and label of their spot.
    const QFont counterFont = jpFont(13);
    auto counter = [&](int spot, QWidget* parent, QRect r) {
        auto* l = place(new TLabel(parent), QString::fromStdString(rules::spot(spot).counter), r);
        l->setColor(colours::kWhite);
        l->setFontColor(colours::kBlack);
        l->setFont(counterFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setText(QStringLiteral("0"));
        l->setPopupMenu(PopupMenu1);
        l->hide();
        counters[spot] = l;
    };
    for (int n = 1; n <= 36; ++n) {
        const QRect o = cellOvals[n - 1]->geometry();
        counter(n - 1, PLBase, n == 36 ? QRect(636, 55, 16, 13) : QRect(o.topLeft() + QPoint(8, 36), QSize(16, 13)));
    }
    counter(rules::kSpotA00, PLBase, {35, 72, 16, 13});
    counter(rules::kSpotE0, PLBase, {35, 131, 16, 13});
    counter(rules::kSpotA0, PLBase, {34, 191, 16, 13});
    for (const auto& [spot, r] : markerCounters)
        counter(spot, PLBase, r);

    // Markers below the grid: streets under the middle of a column,
    // six-lines under the line before it. Panels lie in front of ovals.
    for (int c = 0; c < 12; ++c) {
        const QString k = two(c + 1);
        TLabel* street = captionPanel(PLBase, QStringLiteral("btnL3_") + k, {86 + 50 * c, 232, 16, 33}, colours::kGreen,
                                      QStringLiteral("▲"), colours::kSilver, 16);
        counter(spotOf(QStringLiteral("S3_") + k).index, street, {0, 19, 15, 13});
        const bool zeroLine = c == 0;
        TLabel* six = captionPanel(PLBase, QStringLiteral("btnL6_") + k,
                                   zeroLine ? QRect(61, 231, 16, 34) : QRect(61 + 50 * c, 232, 16, 33),
                                   colours::kGreen, QStringLiteral("▲"), colours::kWhite, zeroLine ? 19 : 16);
        counter(spotOf(QStringLiteral("S6_") + k).index, six, {0, 19, 15, 13});
    }

    // The outside bets: a yellow frame around a green panel with the caption.
    struct Box {
        const char* outer;
        QRect outerRect;
        const char* inner;
        const char* code;
        QString caption;
        QColor captionColour;
        int captionPixels;
        QRect counterRect;
        int shorter = 4;
    };
    const QString colon = QStringLiteral("２：１");
    const Box boxes[] = {
        {"PLQB3", {675, 15, 37, 63}, "PLQ3", "S12_3", colon, colours::kWhite, 16, {9, 43, 15, 13}, 5},
        {"PLQB2", {675, 94, 37, 63}, "PLQ2", "S12_2", colon, colours::kWhite, 16, {9, 43, 15, 13}},
        {"PLQB1", {675, 173, 37, 63}, "PLQ1", "S12_1", colon, colours::kWhite, 16, {9, 43, 15, 13}},
        {"PLX1_11", {128, 270, 82, 35}, "Panel1", "S12_F", QStringLiteral("１st12"), colours::kWhite, 16, {3, 9, 16, 14}},
        {"PLX1_21", {328, 270, 82, 35}, "PL2nd12", "S12_N", QStringLiteral("２nd12"), colours::kWhite, 16, {3, 9, 16, 14}},
        {"PLX1_31", {528, 270, 82, 35}, "PL3rd12", "S12_T", QStringLiteral("３rd12"), colours::kWhite, 16, {3, 9, 16, 14}},
        {"PLX2_11", {80, 330, 78, 35}, "PL1to18", "S18_U", QStringLiteral("１to１８"), colours::kWhite, 16, {24, 9, 16, 14}},
        {"PLX2_21", {179, 330, 78, 35}, "PLEVEN", "S18_E", QStringLiteral("ＥＶＥＮ"), colours::kWhite, 16, {26, 9, 16, 14}},
        {"PLX2_31", {279, 330, 78, 35}, "PLRed", "S18_R", QStringLiteral("◆"), colours::kRed, 29, {11, 9, 16, 14}},
        {"PLX2_41", {379, 330, 78, 35}, "PLBLK", "S18_B", QStringLiteral("◆"), colours::kBlack, 29, {11, 9, 16, 14}},
        {"PLX2_51", {480, 330, 78, 35}, "PLODD", "S18_O", QStringLiteral("ＯＤＤ"), colours::kWhite, 16, {27, 9, 16, 14}},
        {"PLX2_61", {580, 330, 78, 35}, "PL19to36", "S18_D", QStringLiteral("１９to３６"), colours::kWhite, 16, {27, 9, 16, 14}},
    };
    for (const Box& b : boxes) {
        TLabel* outer = captionPanel(PLBase, QLatin1String(b.outer), b.outerRect, colours::kYellow, QString(),
                                     colours::kBlack, 12);
        TLabel* inner = captionPanel(outer, QLatin1String(b.inner),
                                     {2, 2, b.outerRect.width() - 4, b.outerRect.height() - b.shorter},
                                     colours::kGreen, b.caption, b.captionColour, b.captionPixels);
        counter(spotOf(QLatin1String(b.code)).index, inner, b.counterRect);
    }
}
