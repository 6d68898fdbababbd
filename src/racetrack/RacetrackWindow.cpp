/*
 * Lays roulette pockets round an oval track and turns clicks and keys on them into lists of chips.
 * The constructor builds the widgets once; after that placePockets arranges the pocket buttons for
 * the wheel in force, refreshTexts rewrites the tips, and updateLit works out afresh which pockets
 * are lit. Clicks arrive through the buttons' signals and keys through eventFilter, and both end
 * in callNeighbours or callSector, which emit chipsCalled. These methods share wheel_, the spin
 * box's count, current_ and the hovered pocket or sector, so a change to one of them must be
 * followed by the steps that read it.
 */
#include "racetrack/RacetrackWindow.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Reader.h"
#include "racetrack/PocketButton.h"
#include "racetrack/TrackPlan.h"
#include "rules/Catalogue.h"

namespace racetrack {
namespace {

// Narrow enough to stand beside the table on a 1920-pixel screen.
constexpr QSize kTrackSize{560, 184};
// Width of the pocket ring. The painted inner outline, planTrack and the sector row all use it,
// and it must stay below half the track's height: 184 / 2 - 38 leaves an inner radius of 54.
constexpr qreal kBand = 38;
const QColor kFelt{14, 92, 48};
const QColor kLine{222, 190, 110};

// The table's Japanese face; the substitution to an installed font is set
// up by the application.
QFont jpFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The felt under the track, with the printed outline of its outer and inner
// edges.
class TrackArea : public QWidget {
public:
    explicit TrackArea(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("racetrackTrack"));
        setFixedSize(kTrackSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kLine, 2));
        p.setBrush(Qt::NoBrush);
        // A 2-pixel pen is centred on its path, so the outline is drawn 1 pixel in to keep its
        // outer half inside the widget. A corner radius of half the height makes each end a half
        // circle: 91 for the 182 left here, 54 for the inner outline's 108.
        const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.drawRoundedRect(outer, outer.height() / 2, outer.height() / 2);
        const QRectF inner = QRectF(rect()).adjusted(kBand, kBand, -kBand, -kBand);
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }
};

// Both arrays are indexed by the integer value of rules::Sector, so their entries must stay in the
// enum's order. QT_TRANSLATE_NOOP just marks the names for extraction; sectorName looks up the
// translation when asked.
const char* const kSectorNames[] = {
    QT_TRANSLATE_NOOP("racetrack::RacetrackWindow", "ヴォワザン・デュ・ゼロ"),
    QT_TRANSLATE_NOOP("racetrack::RacetrackWindow", "ティア"),
    QT_TRANSLATE_NOOP("racetrack::RacetrackWindow", "オルフェリン"),
    QT_TRANSLATE_NOOP("racetrack::RacetrackWindow", "ジュ・ゼロ"),
};
const char* const kSectorObjects[] = {"btnVoisins", "btnTiers", "btnOrphelins", "btnJeuZero"};

QString separator()
{
    return RacetrackWindow::tr("・", "between the pockets of a bet");
}

QString joined(const std::vector<std::string_view>& pockets)
{
    QStringList out;
    for (std::string_view p : pockets)
        out << text(p);
    return out.join(separator());
}

// What the chips return on each pocket, one line for each amount, pockets
// in reading order: "0：24枚", "2・3・4…：18枚".
QString returnsText(std::span<const int> chips, rules::Wheel wheel)
{
    std::vector<std::pair<std::int64_t, std::vector<std::string_view>>> groups;
    // Groups are searched in a plain vector so that amounts stay in the order their first pocket
    // comes up: returns of 24, 18, 18 give two lines, 24 first, with the last two pockets joined
    // on the second.
    for (const rules::PocketReturn& r : rules::returnsOf(chips, wheel)) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == r.chips; });
        if (it == groups.end())
            groups.push_back({r.chips, {r.pocket}});
        else
            it->second.push_back(r.pocket);
    }
    QStringList lines{RacetrackWindow::tr("当たれば（チップ込み）", "what the bet returns")};
    for (const auto& [chipsBack, pockets] : groups)
        lines << RacetrackWindow::tr("　%1：%n枚", "pockets: chips returned", static_cast<int>(chipsBack)).arg(joined(pockets));
    return lines.join(QLatin1Char('\n'));
}

QString colourName(const QString& pocket)
{
    switch (rules::pocketColour(pocket.toStdString())) {
    case rules::PocketColour::Red: return RacetrackWindow::tr("赤");
    case rules::PocketColour::Black: return RacetrackWindow::tr("黒");
    case rules::PocketColour::Green:
    case rules::PocketColour::None: break;
    }
    return RacetrackWindow::tr("緑");
}

bool plain(const QKeyEvent* e)
{
    // Keys of the numeric pad carry KeypadModifier, so it is masked out; Shift, Ctrl or Alt make
    // the key not plain.
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

RacetrackWindow::RacetrackWindow(QWidget* table)
    : ui::SideWindow(table, Qt::Tool)
{
    setObjectName(QStringLiteral("frmRacetrack"));
    setWindowTitle(tr("レーストラック"));
    setFont(jpFont(13));
    setAutoFillBackground(true);
    QPalette felt = palette();
    felt.setColor(QPalette::Window, kFelt);
    setPalette(felt);

    // Comes before the spin box exists, so nothing that buildTrack runs directly may read
    // neighbourCount().
    buildTrack();

    auto* label = new QLabel(tr("ネイバー"), this);
    label->setObjectName(QStringLiteral("LblNeighbours"));
    spin_ = new QSpinBox(this);
    spin_->setObjectName(QStringLiteral("SpnNeighbours"));
    spin_->setRange(0, rules::kMaxNeighbours);
    spin_->setValue(2);
    spin_->setMinimumWidth(56);
    label->setBuddy(spin_);
    spin_->setToolTip(tr("数をクリックしたとき、両側に何個ずつネイバーを取るか"));
    auto* hint = new QLabel(tr("クリックした数と両側のネイバーに、ストレートで1枚ずつ"), this);
    hint->setObjectName(QStringLiteral("LblRacetrackHint"));
    hint->setFont(jpFont(12));
    // White on the felt; the spin box keeps the usual colours of a box.
    for (QLabel* l : {label, hint}) {
        QPalette white = l->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(white);
    }

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addWidget(label);
    bottom->addWidget(spin_);
    bottom->addSpacing(10);
    bottom->addWidget(hint, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(8);
    layout->addWidget(track_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after setValue(2), so setting the start value triggers no refresh. The constructor
    // makes the first pass itself below, since setWheel returns early for the wheel already in
    // force.
    connect(spin_, &QSpinBox::valueChanged, this, [this] {
        refreshTexts();
        updateLit();
    });

    placePockets();
    refreshTexts();
}

void RacetrackWindow::buildTrack()
{
    track_ = new TrackArea(this);
    // Every pocket of both wheels; the European wheel hides "00".
    for (std::string_view p : rules::pockets(rules::Wheel::American)) {
        auto* b = new PocketButton(text(p), track_);
        b->setFont(jpFont(13, true));
        b->installEventFilter(this);
        pockets_.insert(b->pocket(), b);
        connect(b, &QAbstractButton::clicked, this, [this, pocket = b->pocket()] { callNeighbours(pocket); });
        // Should the leave of one pocket come after the enter of the next, it must not wipe the
        // new hover, so it clears the name only if it is still its own.
        connect(b, &PocketButton::hovered, this, [this, pocket = b->pocket()](bool inside) {
            if (inside)
                hoveredPocket_ = pocket;
            else if (hoveredPocket_ == pocket)
                hoveredPocket_.clear();
            updateLit();
        });
    }
    pockets_.value(current_)->setFocusPolicy(Qt::TabFocus);
    buildSectors(track_);
}

QWidget* RacetrackWindow::buildSectors(QWidget* parent)
{
    // Across the inside of the track, each sector on the side of the track
    // where most of its pockets lie: tiers opposite the zero, then
    // orphelins, voisins, and jeu zéro by the zero.
    auto* inside = new QWidget(parent);
    inside->setObjectName(QStringLiteral("racetrackSectors"));
    const qreal radius = kTrackSize.height() / 2.0;
    // The row is placed by hand and reaches a little way into the half circles. With a radius of
    // 92 and a band of 38, reach is 54 * 0.45 = 24.3, so the row starts at x 67.7, y 72 and is
    // 424.6 wide before rounding. At its half height of 20 the inner curve is about 50 from the
    // circle's centre, so the corners stay clear of the pockets; a taller row or a longer reach
    // has to be checked against that.
    const qreal reach = (radius - kBand) * 0.45;
    const int height = 40;
    inside->setGeometry(QRectF(radius - reach, (kTrackSize.height() - height) / 2.0,
                               kTrackSize.width() - 2 * (radius - reach), height)
                            .toRect());
    auto* row = new QHBoxLayout(inside);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    inside->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgba(255, 255, 255, 18); border: 1px solid rgb(222, 190, 110);"
        " border-radius: 8px; padding: 4px 8px; }"
        "QPushButton:hover { background: rgba(255, 255, 160, 60); }"
        "QPushButton:pressed { background: rgba(0, 0, 0, 70); }"
        "QPushButton:focus { border: 2px solid white; }"
        "QPushButton:disabled { color: rgba(255, 255, 255, 90); border-color: rgba(222, 190, 110, 80);"
        " background: transparent; }"));
    for (rules::Sector s : {rules::Sector::Tiers, rules::Sector::Orphelins, rules::Sector::Voisins,
                            rules::Sector::JeuZero}) {
        auto* b = new QPushButton(sectorName(s), inside);
        b->setObjectName(QString::fromLatin1(kSectorObjects[static_cast<int>(s)]));
        b->setFont(jpFont(13, true));
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, s] { callSector(s); });
        row->addWidget(b, static_cast<int>(rules::sectorPockets(s).size()));
        // Stored by enum value, not by place in the row, as sectorButton, sectorOf and updateLit
        // index it that way.
        sectors_[static_cast<std::size_t>(s)] = b;
    }
    return inside;
}

QString RacetrackWindow::sectorName(rules::Sector sector)
{
    return tr(kSectorNames[static_cast<int>(sector)]);
}

int RacetrackWindow::neighbourCount() const
{
    return spin_->value();
}

// wheel_ changes first because the three steps after it read it, and updateLit comes last because
// placePockets may move the focus or clear the hover it lights from.
void RacetrackWindow::setWheel(rules::Wheel wheel)
{
    if (wheel == wheel_)
        return;
    wheel_ = wheel;
    placePockets();
    refreshTexts();
    updateLit();
}

void RacetrackWindow::placePockets()
{
    // Item 0 of the wheel order goes to the plan's zero slot and the rest follow clockwise,
    // wrapping past the last slot: with 37 pockets zeroSlot is 16, so item 20 takes slot 36 and
    // item 21 slot 0.
    const auto order = rules::wheelOrder(wheel_);
    const int count = static_cast<int>(order.size());
    const TrackPlan plan = planTrack(QSizeF(kTrackSize), kBand, count);
    for (int i = 0; i < count; ++i) {
        const TrackSlot& slot = plan.places[static_cast<std::size_t>((plan.zeroSlot + i) % count)];
        PocketButton* b = pockets_.value(text(order[static_cast<std::size_t>(i)]));
        b->place(slot.shape, slot.label);
        b->show();
    }
    // A pocket the wheel kind lacks leaves the track; the track is then
    // entered at the zero, and the focus goes there if it was on it.
    for (PocketButton* b : std::as_const(pockets_)) {
        if (std::find(order.begin(), order.end(), b->pocket().toStdString()) != order.end())
            continue;
        // Read before hide(), since Qt moves the focus off a widget that is being hidden and would
        // choose the next one itself.
        const bool focused = b->hasFocus();
        if (b->pocket() == current_)
            makeCurrent(QStringLiteral("0"));
        if (focused)
            pockets_.value(current_)->setFocus(Qt::OtherFocusReason);
        b->hide();
        if (hoveredPocket_ == b->pocket())
            hoveredPocket_.clear();
    }
}

void RacetrackWindow::refreshTexts()
{
    const int n = neighbourCount();
    for (PocketButton* b : std::as_const(pockets_)) {
        const QString tip = pocketTip(b->pocket(), n, wheel_);
        b->setToolTip(tip);
        b->setAccessibleName(tr("%1 %2", "pocket, its colour").arg(b->pocket(), colourName(b->pocket())));
        b->setAccessibleDescription(tip);
        if (b->hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent changed(b, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    for (rules::Sector s : rules::kSectors) {
        QPushButton* b = sectorButton(s);
        const QString tip = sectorTip(s, wheel_);
        // A sector with no chips on this wheel is disabled but keeps its tip, which then says on
        // which wheel it is called.
        b->setEnabled(!rules::sectorChips(s, wheel_).empty());
        b->setToolTip(tip);
        b->setAccessibleDescription(tip);
    }
}

QString RacetrackWindow::pocketTip(const QString& pocket, int neighbours, rules::Wheel wheel)
{
    const std::string p = pocket.toStdString();
    const std::vector<std::string_view> covered = rules::neighbours(p, neighbours, wheel);
    const std::vector<int> chips = rules::neighbourChips(p, neighbours, wheel);
    // refreshTexts asks for hidden pockets too; without chips the tip is empty rather than a title
    // for 0 chips.
    if (chips.empty())
        return {};
    // tr fills %n itself with the chip count, and the chained arg calls then fill %1 and %2. With
    // 2 neighbours on each side and one chip a pocket the count is 5.
    const int count = static_cast<int>(chips.size());
    const QString title = neighbours > 0
        ? tr("%1 とネイバー両側%2個 — チップ %n枚", "pocket, neighbours on each side", count).arg(pocket).arg(neighbours)
        : tr("%1 — チップ %n枚", "pocket alone", count).arg(pocket);
    return title + QLatin1Char('\n') + tr("ストレート %1", "the pockets of a neighbour bet").arg(joined(covered))
         + QLatin1Char('\n') + returnsText(chips, wheel);
}

QString RacetrackWindow::sectorTip(rules::Sector sector, rules::Wheel wheel)
{
    const std::span<const int> chips = rules::sectorChips(sector, wheel);
    if (chips.empty())
        return tr("%1 — カジノではシングルゼロのホイール（ヨーロッパ式）でだけコールします", "sector name")
            .arg(sectorName(sector));
    QStringList lines;
    lines << tr("%1 — チップ %n枚", "sector name, its chips", static_cast<int>(chips.size())).arg(sectorName(sector));
    // Each spot once, in the order the dealer first lays it, with its count.
    std::vector<std::pair<int, int>> spots;
    // Counting in a vector keeps first-seen order, which a map keyed by spot would lose: chips on
    // spots 7, 7, 3 give 7 twice and then 3 once, while the title above still counts 3 chips.
    for (int spot : chips) {
        auto it = std::find_if(spots.begin(), spots.end(), [spot](const auto& s) { return s.first == spot; });
        if (it == spots.end())
            spots.push_back({spot, 1});
        else
            ++it->second;
    }
    for (const auto& [spot, times] : spots) {
        const QString name = ui::spotAccessibleName(spot, wheel);
        lines << (times > 1 ? tr("・%1 ×%2", "a bet, its chips").arg(name).arg(times) : tr("・%1", "a bet").arg(name));
    }
    lines << returnsText(chips, wheel);
    return lines.join(QLatin1Char('\n'));
}

void RacetrackWindow::callNeighbours(const QString& pocket)
{
    // Worked out at the moment of the call, by the same rule pocketTip describes, so the tip and
    // the bet agree. Without chips nothing is emitted.
    const std::vector<int> chips = rules::neighbourChips(pocket.toStdString(), neighbourCount(), wheel_);
    if (!chips.empty())
        emit chipsCalled(QList<int>(chips.begin(), chips.end()));
}

void RacetrackWindow::callSector(rules::Sector sector)
{
    const std::span<const int> chips = rules::sectorChips(sector, wheel_);
    if (!chips.empty())
        emit chipsCalled(QList<int>(chips.begin(), chips.end()));
}

// The pockets lit are those a call would put a chip on: the pocket under
// the pointer with its neighbours, else the sector under it, else what the
// focus is on.
void RacetrackWindow::updateLit()
{
    std::vector<std::string_view> lit;
    // A sector lights its pockets where it lays chips; a disabled one
    // lights nothing and leaves the light to what comes next.
    auto sectorLit = [&](int s) {
        // The index comes from sectors_, where it is the enum value, so kSectors must list the
        // sectors in enum order too.
        const rules::Sector sector = rules::kSectors[static_cast<std::size_t>(s)];
        if (rules::sectorChips(sector, wheel_).empty())
            return false;
        const auto pockets = rules::sectorPockets(sector);
        lit.assign(pockets.begin(), pockets.end());
        return true;
    };
    // focusWidget() still names the last focused child while the window is inactive, so the uses
    // below also ask hasFocus().
    QWidget* focus = focusWidget();
    auto* focusedPocket = qobject_cast<PocketButton*>(focus);
    // sectorLit fills lit as a side effect and says whether it did; on false the focus gets its
    // turn.
    if (!hoveredPocket_.isEmpty())
        lit = rules::neighbours(hoveredPocket_.toStdString(), neighbourCount(), wheel_);
    else if (hoveredSector_ < 0 || !sectorLit(hoveredSector_)) {
        if (focusedPocket && focusedPocket->hasFocus())
            lit = rules::neighbours(focusedPocket->pocket().toStdString(), neighbourCount(), wheel_);
        else if (focus && focus->hasFocus() && sectorOf(focus) >= 0)
            sectorLit(sectorOf(focus));
    }
    for (PocketButton* b : std::as_const(pockets_)) {
        const std::string p = b->pocket().toStdString();
        b->setLit(std::find(lit.begin(), lit.end(), p) != lit.end());
    }
}

// The index returned is the sector's enum value, and -1 stands for an object that is not a sector
// button.
int RacetrackWindow::sectorOf(const QObject* o) const
{
    for (std::size_t i = 0; i < sectors_.size(); ++i)
        if (sectors_[i] == o)
            return static_cast<int>(i);
    return -1;
}

// Moves the Tab stop from one pocket to another. current_ must name a button in pockets_, since
// the previous one is used without a check; buildTrack makes that true for the initial "0", and
// the test here keeps unknown names out.
void RacetrackWindow::makeCurrent(const QString& pocket)
{
    if (pocket == current_ || !pockets_.contains(pocket))
        return;
    PocketButton* next = pockets_.value(pocket);
    PocketButton* previous = pockets_.value(current_);
    next->setFocusPolicy(Qt::TabFocus);
    previous->setFocusPolicy(Qt::NoFocus);
    current_ = pocket;
}

// Round the track as round a dial: Right and Up go clockwise, Left and
// Down anticlockwise, and past the last pocket on to "0".
void RacetrackWindow::step(const QString& from, int delta)
{
    const auto order = rules::wheelOrder(wheel_);
    const auto at = std::find(order.begin(), order.end(), from.toStdString());
    if (at == order.end())
        return;
    const int size = static_cast<int>(order.size());
    // In C++ % keeps the sign of a negative left side, so the size is added before a second %:
    // from index 0 back by 1 on 37 pockets gives -1, then 36; from 36 on by 1 gives 0.
    const int i = ((static_cast<int>(at - order.begin()) + delta) % size + size) % size;
    const QString to = text(order[static_cast<std::size_t>(i)]);
    makeCurrent(to);
    pockets_.value(to)->setFocus(Qt::OtherFocusReason);
}

bool RacetrackWindow::pocketKey(PocketButton* button, QKeyEvent* e)
{
    // True makes eventFilter keep the key from the button, which would otherwise act on arrows and
    // Space itself; false lets it through, as for Tab or a key with Ctrl.
    if (!plain(e))
        return false;
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        step(button->pocket(), +1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
        step(button->pocket(), -1);
        return true;
    case Qt::Key_Home:
        step(QStringLiteral("0"), 0);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key calls once: each call lays several chips.
        if (!e->isAutoRepeat())
            callNeighbours(button->pocket());
        return true;
    default:
        return false;
    }
}

bool RacetrackWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* b = qobject_cast<PocketButton*>(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return pocketKey(b, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            makeCurrent(b->pocket());
            updateLit();
            break;
        case QEvent::FocusOut:
            updateLit();
            break;
        default:
            break;
        }
        return false;
    }
    const int sector = sectorOf(watched);
    if (sector < 0)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        hoveredSector_ = sector;
        updateLit();
        break;
    case QEvent::Leave:
        // As with the pockets, a late leave must not wipe the hover of a sector entered since.
        if (hoveredSector_ == sector)
            hoveredSector_ = -1;
        updateLit();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        updateLit();
        break;
    case QEvent::KeyPress: {
        // Enter calls the sector as Space does; outside a dialog a push
        // button would let it pass.
        auto* e = static_cast<QKeyEvent*>(event);
        // animateClick shows the button pressed and then emits clicked, so Enter reaches
        // callSector by the same connection as the mouse. Repeats are swallowed, and Space is left
        // to the button.
        if (plain(e) && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            if (!e->isAutoRepeat())
                sectors_[static_cast<std::size_t>(sector)]->animateClick();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace racetrack
