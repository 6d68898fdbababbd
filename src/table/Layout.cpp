// The layout is built from the spot catalogue and a few placement rules,
// not from hand-placed controls.

#include "table/Layout.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <QPainter>

#include <vector>

#include "controls/ComOvalButton.h"
#include "controls/TLabel.h"
#include "keyboard/KeyboardPlay.h"
#include "table/HeldMarks.h"
#include "table/SpotNames.h"
#include "ui/Colours.h"
#include "ui/LiveTooltip.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "ui/Reader.h"

namespace table {
namespace {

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
TLabel* captionPanel(QWidget* parent, const QString& name, QRect r, const QColor& background, const QString& caption,
                     const QColor& text, int pixels)
{
    auto* p = ui::place(new TLabel(parent), name, r);
    p->setColors(background, text);
    p->setFont(ui::tableFont(pixels));
    p->setAlignment(Qt::AlignCenter);
    p->setText(caption);
    return p;
}

TComOvalButton* oval(QWidget* parent, const QString& name, QRect r, const QColor& fill, int lineWidth)
{
    auto* o = ui::place(new TComOvalButton(parent), name, r);
    o->setInFillColor(fill);
    o->setOutFillColor(fill);
    o->setPressFillColor(colours::kBlack);
    o->setLineColor(colours::kOvalLine);
    o->setLineWidth(lineWidth);
    return o;
}

} // namespace

namespace {

// The chips the other seats keep on the layout, each seat's in its colour,
// stacked above the spot's counter: the room sees who bet what while the
// counters show the chips of the member at the layout. It takes no click.
class SeatChips final : public QWidget {
public:
    SeatChips(QWidget* board, const game::Table& game, const std::array<TLabel*, rules::kSpotCount>& counters)
        : QWidget(board)
        , game_(game)
        , counters_(counters)
    {
        setObjectName(QStringLiteral("seatChips"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(board->rect());
        setFont(ui::tableFont(9));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int atLayout = game_.seatAtLayout();
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            const TLabel* counter = counters_[static_cast<std::size_t>(spot)];
            if (!counter)
                continue;
            const QRect at(counter->mapTo(parentWidget(), QPoint(0, 0)), counter->size());
            int stacked = 0;
            for (int k = 0; k < rules::kMembers; ++k) {
                if (k == atLayout || k >= game_.memberCount())
                    continue;
                const std::int64_t n = game_.chipsOf(k, spot).count;
                if (n <= 0)
                    continue;
                ++stacked;
                const QRect badge(at.left(), at.top() - 9 * stacked, at.width(), 10);
                p.fillRect(badge, colours::kMember[k]);
                p.setPen(Qt::black);
                p.drawRect(badge.adjusted(0, 0, -1, -1));
                p.drawText(badge, Qt::AlignCenter, QString::number(n));
            }
        }
    }

private:
    const game::Table& game_;
    const std::array<TLabel*, rules::kSpotCount>& counters_;
};

} // namespace

Layout::Layout(game::Table& game, QWidget* client, QWidget* panel, QWidget* window, QObject* parent)
    : QObject(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("Layout"));
    selectedSpotBox_ = ui::place(new QLineEdit(QStringLiteral("Edit1"), panel), "Edit1", {499, 8, 25, 20});
    selectedSpotBox_->hide();

    countMenu_ = new QMenu(window);
    countMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    for (int k = 0; k <= 10; ++k) {
        QAction* a = countMenu_->addAction(QString::number(k));
        a->setObjectName(k == 0 ? QStringLiteral("N010") : QStringLiteral("N") + two(k));
        connect(a, &QAction::triggered, this, [this, k] { emit countPicked(k); });
    }

    board_ = ui::place(new QFrame(client), "PLBase", {1, 167, 724, 380});
    board_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    board_->setAutoFillBackground(true);
    QPalette green = board_->palette();
    green.setColor(QPalette::Window, colours::kGreen);
    board_->setPalette(green);
    americanPicture_ = ui::pictureLabel(board_, "Image1", {0, -3, 727, 388}, ui::Picture::LayoutAmerican, true);
    europeanPicture_ = ui::pictureLabel(board_, "Image2", {0, -3, 727, 388}, ui::Picture::LayoutEuropean, false);
    americanPicture_->setAccessibleName(tr("テーブル（アメリカ式）"));
    europeanPicture_->setAccessibleName(tr("テーブル（ヨーロッパ式）"));

    // From back to front: ovals and labels, the counters on them, and the
    // panels of the outside bets with their own counters.
    buildCells();
    buildMarkers();
    buildCounters();
    held_ = new HeldMarks(game_, this);
    buildBoxes();
    showWheel();
    for (int cell = 0; cell < game::kCells; ++cell)
        showCell(cell);
    // One pass over the board's controls: looking each spot's controls up
    // by name walks every control of the board again.
    QHash<QString, QWidget*> named;
    for (QWidget* w : board_->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !named.contains(w->objectName()))
            named.insert(w->objectName(), w);
    connectSpots(named);
    buildKeyboard(named);

    connect(&game_, &game::Table::cellChanged, this, &Layout::showCell);
    connect(&game_, &game::Table::chipsChanged, this, &Layout::showChips);
    connect(&game_, &game::Table::wheelChanged, this, &Layout::showWheel);
    connect(&game_, &game::Table::selectedSpotChanged, selectedSpotBox_,
            [this](int spot) { selectedSpotBox_->setText(QString::fromStdString(rules::spot(spot).code)); });
    // While the game turns a pick away (a casino spin turns, or the member
    // at the layout has no seat at the table) the counters open no popup.
    auto followPicks = [this] {
        const bool picks = !game_.refuses(game::Step::PickCount);
        if (picks == popupsOpen_)
            return;
        popupsOpen_ = picks;
        for (TLabel* counter : counters_)
            counter->setPopupMenu(picks ? countMenu_ : nullptr);
    };
    connect(&game_, &game::Table::stepFinished, this, followPicks);
    connect(&game_, &game::Table::restored, this, followPicks);

    // Made when another seat first keeps chips on the layout (the casino
    // flow with a phone or a second member), so the table alone is as it was.
    auto followSeats = [this] {
        if (!seatChips_) {
            bool any = false;
            for (int k = 0; k < rules::kMembers && !any; ++k)
                for (int spot = 0; spot < rules::kSpotCount && !any; ++spot)
                    any = k != game_.seatAtLayout() && game_.chipsOf(k, spot).count > 0;
            if (!any)
                return;
            seatChips_ = new SeatChips(board_, game_, counters_);
        }
        seatChips_->raise();
        seatChips_->update();
    };
    connect(&game_, &game::Table::seatChipsChanged, this, followSeats);
    connect(&game_, &game::Table::currentMemberChanged, this, followSeats);
    connect(&game_, &game::Table::memberCountChanged, this, followSeats);
    connect(&game_, &game::Table::restored, this, followSeats);
}

QWidget* Layout::counter(int spot) const
{
    return counters_[static_cast<std::size_t>(spot)];
}

void Layout::takeFocus()
{
    keys_->stop(keys_->current())->setFocus(Qt::OtherFocusReason);
}

void Layout::buildCells()
{
    // The decorative oval between the American zeros lies behind the
    // European zero cell.
    oval(board_, QStringLiteral("CobC00"), {35, 113, 19, 24}, colours::kMoneyGreen, 1);

    const QFont cellFont = ui::tableFont(16, true);
    auto cell = [&](int spot, QRect ovalRect, QRect labelRect, const QString& caption) {
        const QColor fill = colours::cellColour(spot);
        const QStringList& names = spotNames(spot).controls;  // the oval, then the label
        cellOvals_[static_cast<std::size_t>(spot)] = oval(board_, names.at(0), ovalRect, fill, 2);
        TLabel* l = captionPanel(board_, names.at(1), labelRect, fill, caption, colours::kWhite, 16);
        l->setFont(cellFont);
        cellLabels_[static_cast<std::size_t>(spot)] = l;
    };
    cell(rules::kSpotA00, {26, 36, 34, 57}, {32, 52, 24, 16}, QStringLiteral("００"));
    cell(rules::kSpotE0, {26, 95, 34, 57}, {38, 111, 12, 16}, QStringLiteral("０"));
    cell(rules::kSpotA0, {25, 155, 34, 57}, {38, 171, 12, 16}, QStringLiteral("０"));
    for (int n = 1; n <= 36; ++n) {
        const int c = (n - 1) / 3, t = 2 - (n - 1) % 3;
        QRect o(78 + 50 * c, 18 + 79 * t, 34, 57);
        if (n == 36)
            o = QRect(625, 14, 38, 66);  // the corner cell is drawn larger
        const int w = n < 10 ? 12 : 24;
        const int below = n == 34 ? 13 : n == 36 ? 18 : 16;
        cell(n - 1, o, {o.left() + (o.width() - w) / 2 + 1, o.top() + below, w, 16}, fullWidthNumber(n));
    }
}

// Markers on the grid lines: splits between neighbours and corners. Each
// marker's counter lies below its top edge: 11 pixels, 10 for the splits in
// the middle of a column.
void Layout::buildMarkers()
{
    auto marker = [&](const QString& code, QPoint at, const QColor& fill, int counterDown) {
        const rules::Spot& s = spotOf(code);
        oval(board_, spotNames(s.index).controls.front(), {at, QSize(17, 24)}, fill, 1);
        markerCounters_.push_back({s.index, QRect(at + QPoint(1, counterDown), QSize(15, 13))});
    };
    for (int n = 1; n <= 36; ++n) {
        const int c = (n - 1) / 3, t = 2 - (n - 1) % 3;
        marker(QStringLiteral("S2_") + two(n), {60 + 50 * c, 34 + 79 * t},
               n == 2 ? colours::kSilver : colours::kMoneyGreen, 11);
    }
    for (int c = 0; c < 12; ++c) {
        const QString m = two(3 * c + 2);
        marker(QStringLiteral("S2_") + m + QLatin1Char('U'), {85 + 50 * c, 73}, colours::kMoneyGreen, 10);
        marker(QStringLiteral("S2_") + m + QLatin1Char('D'), {85 + 50 * c, 152}, colours::kMoneyGreen, 10);
        marker(QStringLiteral("S4_") + m + QLatin1Char('U'), {60 + 50 * c, 73}, colours::kSilver, 11);
        marker(QStringLiteral("S4_") + m + QLatin1Char('D'), {60 + 50 * c, 152}, colours::kSilver, 11);
    }
}

void Layout::makeCounter(int spot, QWidget* parent, QRect r)
{
    auto* l = ui::place(new TLabel(parent), spotNames(spot).counter, r);
    l->setColors(colours::kWhite, colours::kBlack);
    l->setFont(ui::tableFont(13));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setText(QStringLiteral("0"));
    l->setPopupMenu(countMenu_);
    l->hide();
    counters_[static_cast<std::size_t>(spot)] = l;
}

// Chip counters of the cells and markers: in front of every oval and label
// of their spot.
void Layout::buildCounters()
{
    auto counter = [this](int spot, QWidget* parent, QRect r) { makeCounter(spot, parent, r); };
    for (int n = 1; n <= 36; ++n) {
        const QRect o = cellOvals_[static_cast<std::size_t>(n - 1)]->geometry();
        counter(n - 1, board_, n == 36 ? QRect(636, 55, 16, 13) : QRect(o.topLeft() + QPoint(8, 36), QSize(16, 13)));
    }
    counter(rules::kSpotA00, board_, {35, 72, 16, 13});
    counter(rules::kSpotE0, board_, {35, 131, 16, 13});
    counter(rules::kSpotA0, board_, {34, 191, 16, 13});
    for (const auto& [spot, r] : markerCounters_)
        counter(spot, board_, r);
    markerCounters_.clear();
}

void Layout::buildBoxes()
{
    auto counter = [this](int spot, QWidget* parent, QRect r) { makeCounter(spot, parent, r); };

    // Markers below the grid: streets under the middle of a column,
    // six-lines under the line before it. Panels lie in front of ovals.
    for (int c = 0; c < 12; ++c) {
        const QString k = two(c + 1);
        const int streetSpot = spotOf(QStringLiteral("S3_") + k).index;
        TLabel* street = captionPanel(board_, spotNames(streetSpot).controls.front(), {86 + 50 * c, 232, 16, 33},
                                      colours::kGreen, QStringLiteral("▲"), colours::kSilver, 16);
        counter(streetSpot, street, {0, 19, 15, 13});
        const bool zeroLine = c == 0;
        const int sixSpot = spotOf(QStringLiteral("S6_") + k).index;
        TLabel* six = captionPanel(board_, spotNames(sixSpot).controls.front(),
                                   zeroLine ? QRect(61, 231, 16, 34) : QRect(61 + 50 * c, 232, 16, 33), colours::kGreen,
                                   QStringLiteral("▲"), colours::kWhite, zeroLine ? 19 : 16);
        counter(sixSpot, six, {0, 19, 15, 13});
    }

    // The outside bets: a yellow frame around the spot's green panel (the
    // last of its controls) with the caption.
    struct Box {
        const char* outer;
        QRect outerRect;
        const char* code;
        QString caption;
        QColor captionColour;
        int captionPixels;
        QRect counterRect;
        int shorter = 4;
    };
    const QString colon = QStringLiteral("２：１");
    const Box boxes[] = {
        {"PLQB3", {675, 15, 37, 63}, "S12_3", colon, colours::kWhite, 16, {9, 43, 15, 13}, 5},
        {"PLQB2", {675, 94, 37, 63}, "S12_2", colon, colours::kWhite, 16, {9, 43, 15, 13}},
        {"PLQB1", {675, 173, 37, 63}, "S12_1", colon, colours::kWhite, 16, {9, 43, 15, 13}},
        {"PLX1_11", {128, 270, 82, 35}, "S12_F", QStringLiteral("１st12"), colours::kWhite, 16, {3, 9, 16, 14}},
        {"PLX1_21", {328, 270, 82, 35}, "S12_N", QStringLiteral("２nd12"), colours::kWhite, 16, {3, 9, 16, 14}},
        {"PLX1_31", {528, 270, 82, 35}, "S12_T", QStringLiteral("３rd12"), colours::kWhite, 16, {3, 9, 16, 14}},
        {"PLX2_11", {80, 330, 78, 35}, "S18_U", QStringLiteral("１to１８"), colours::kWhite, 16, {24, 9, 16, 14}},
        {"PLX2_21", {179, 330, 78, 35}, "S18_E", QStringLiteral("ＥＶＥＮ"), colours::kWhite, 16, {26, 9, 16, 14}},
        {"PLX2_31", {279, 330, 78, 35}, "S18_R", QStringLiteral("◆"), colours::kRed, 29, {11, 9, 16, 14}},
        {"PLX2_41", {379, 330, 78, 35}, "S18_B", QStringLiteral("◆"), colours::kBlack, 29, {11, 9, 16, 14}},
        {"PLX2_51", {480, 330, 78, 35}, "S18_O", QStringLiteral("ＯＤＤ"), colours::kWhite, 16, {27, 9, 16, 14}},
        {"PLX2_61", {580, 330, 78, 35}, "S18_D", QStringLiteral("１９to３６"), colours::kWhite, 16, {27, 9, 16, 14}},
    };
    for (const Box& b : boxes) {
        TLabel* outer = captionPanel(board_, QLatin1String(b.outer), b.outerRect, colours::kYellow, QString(),
                                     colours::kBlack, 12);
        const int spot = spotOf(QLatin1String(b.code)).index;
        TLabel* inner = captionPanel(outer, spotNames(spot).controls.back(),
                                     {2, 2, b.outerRect.width() - 4, b.outerRect.height() - b.shorter}, colours::kGreen,
                                     b.caption, b.captionColour, b.captionPixels);
        counter(spot, inner, b.counterRect);
        const auto even = rules::evenMoneySpots();
        if (const auto at = std::find(even.begin(), even.end(), spot); at != even.end())
            held_->make(static_cast<std::size_t>(at - even.begin()), inner, QStringLiteral("Held"),
                        {inner->width() - 38, inner->height() - 12, 37, 11}, 10);
    }
}

// Every control of a spot, its counter included, takes a chip on a left
// click and names its bet to the pointer and to a reader; the counter
// selects its spot on any release over it.
void Layout::connectSpots(const QHash<QString, QWidget*>& named)
{
    for (const rules::Spot& s : rules::spots()) {
        const int spot = s.index;
        auto summary = [this, spot] { return ui::spotSummary(spot, game::wheelInForce(game_.wheel())); };
        for (const QString& name : spotNames(spot).controls) {
            QWidget* w = named.value(name);
            if (auto* o = qobject_cast<TComOvalButton*>(w))
                connect(o, &TComOvalButton::Click, this, [this, spot] { emit spotClicked(spot); });
            else if (auto* l = qobject_cast<TLabel*>(w))
                connect(l, &TLabel::Click, this, [this, spot] { emit spotClicked(spot); });
            ui::liveTooltip(w, summary, false);
            ui::describeSpot(w, ui::SpotPart::Control, spot, game_);
        }
        TLabel* counter = counters_[static_cast<std::size_t>(spot)];
        connect(counter, &TLabel::Click, this, [this, spot] { emit spotClicked(spot); });
        connect(counter, &TLabel::MouseUp, this, [this, spot] { releaseOver(spot); });
        ui::liveTooltip(counter, summary, false);
        ui::describeSpot(counter, ui::SpotPart::Counter, spot, game_);
    }
}

// The release over a counter puts the count last picked there. The spot
// becomes the selected one even where those chips are turned away (past the
// house maximum, say): the popup that opens over the counter then picks a
// count for this spot, not for the one selected before.
void Layout::releaseOver(int spot)
{
    emit counterReleased(spot);
    game_.select(spot);
}

void Layout::buildKeyboard(const QHash<QString, QWidget*>& named)
{
    // The control of a spot that takes the focus: its oval when it has one
    // (a number label only sits on it), otherwise its innermost panel (the
    // yellow frame of a column bet lies behind its green panel).
    std::array<QWidget*, rules::kSpotCount> stops{};
    for (const rules::Spot& s : rules::spots()) {
        QWidget* stop = nullptr;
        for (const QString& name : spotNames(s.index).controls) {
            QWidget* w = named.value(name);
            if (qobject_cast<TComOvalButton*>(w)) {
                stop = w;
                break;
            }
            if (w)
                stop = w;
        }
        stops[static_cast<std::size_t>(s.index)] = stop;
    }

    keyboard::KeyboardPlay::Hooks hooks;
    // One chip, and the spot becomes the selected one, as a click and the
    // release over the spot make it.
    hooks.click = [this](int spot) {
        emit spotClicked(spot);
        game_.select(spot);
    };
    // The release's own step first, then the popup at the counter, on the
    // entry of the count the spot holds.
    hooks.popup = [this](int spot) {
        releaseOver(spot);
        TLabel* counter = counters_[static_cast<std::size_t>(spot)];
        if (!counter->popupMenu())
            return;
        countMenu_->popup(counter->mapToGlobal(QPoint(0, counter->height())));
        const QList<QAction*> items = countMenu_->actions();
        const std::int64_t count = game_.chips(spot).count;
        countMenu_->setActiveAction(items.value(count >= 0 && count < items.size() ? static_cast<int>(count) : 0));
    };
    hooks.pick = [this](int spot, int count) {
        game_.select(spot);
        countMenu_->actions().at(count)->trigger();
    };
    keys_ = new keyboard::KeyboardPlay(board_, stops, game_, std::move(hooks), this);
}

// A lit cell is yellow with black digits; both fills of its oval take the
// colour, so it keeps it under the pointer. A zero cell shows only under
// its wheel kind and keeps its colours while hidden.
void Layout::showCell(int cell)
{
    const bool lit = game_.lit(cell);
    const QColor fill = lit ? colours::kYellow : colours::cellColour(cell);
    TComOvalButton* oval = cellOvals_[static_cast<std::size_t>(cell)];
    TLabel* label = cellLabels_[static_cast<std::size_t>(cell)];
    oval->setInFillColor(fill);
    oval->setOutFillColor(fill);
    label->setColors(fill, lit ? colours::kBlack : colours::kWhite);
    const bool shown = game_.cellShown(cell);
    oval->setVisible(shown);
    label->setVisible(shown);
}

void Layout::showChips(int spot)
{
    TLabel* counter = counters_[static_cast<std::size_t>(spot)];
    const game::Chips& chips = game_.chips(spot);
    counter->setVisible(chips.shown);
    counter->setText(QString::number(chips.count));
}

void Layout::showWheel()
{
    const bool american = game::wheelInForce(game_.wheel()) == rules::Wheel::American;
    americanPicture_->setVisible(american);
    europeanPicture_->setVisible(!american);
}

} // namespace table
