#include "banner/Note.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "banner/Card.h"
#include "controls/TShape.h"
#include "game/Steps.h"
#include "game/Table.h"
#include "rules/Catalogue.h"
#include "ui/Colours.h"
#include "ui/Fit.h"
#include "ui/Look.h"
#include "ui/MemberLabel.h"
#include "ui/Reader.h"

namespace banner {
namespace {

// The card's measures at the table's own size; the fitted table scales them.
constexpr int kFontPx = 15;
constexpr int kMarginX = 10;
constexpr int kMarginY = 5;
constexpr int kLineHeight = 21;
constexpr int kMarkSize = 12;
constexpr int kAfterMark = 6;
constexpr int kAfterWho = 8;
constexpr int kIndent = 20;
constexpr int kGap = 6;       // between a spot and the note beside it
constexpr int kMostWho = 200; // a long name gives way to the reason
constexpr int kLongestMs = 9000;

// An amber rim: the table's "not that", distinct from the gold of the
// result banner.
const QColor kRim{232, 160, 48};
const QColor kFill{28, 18, 12, 236};
const QColor kText{255, 255, 255};

QLabel* label(QWidget* parent, const QString& name, bool bold)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(ui::tableFont(kFontPx, bold));
    l->setTextFormat(Qt::PlainText);  // names are data, never markup
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kText);
    l->setPalette(pal);
    return l;
}

bool hasChipsDown(const game::State& s, int seat)
{
    for (int spot = 0; spot < rules::kSpotCount; ++spot)
        if (game::chipsOf(s, seat, spot).count > 0)
            return true;
    return false;
}

bool hasLastBets(const game::State& s, int seat)
{
    return s.lastRows[static_cast<std::size_t>(seat)] != rules::BetBook::Row{};
}

} // namespace

Note::Note(game::Table& game, QWidget* table, QRect area, std::function<QRect(int)> spotPlace, QObject* parent)
    : QObject(parent)
    , game_(game)
    , table_(table)
    , area_(area)
    , spotPlace_(std::move(spotPlace))
{
    setObjectName(QStringLiteral("NoteRoom"));
    card_ = new Card(table, kRim, kFill, 8);
    card_->setObjectName(QStringLiteral("TableNote"));
    // Over the layout and never in the way: clicks reach the spot beneath,
    // the focus stays where it was.
    card_->setAttribute(Qt::WA_TransparentForMouseEvents);
    card_->setFocusPolicy(Qt::NoFocus);
    card_->hide();
    for (int k = 0; k < kLines; ++k) {
        const auto i = static_cast<std::size_t>(k);
        marks_[i] = new TShape(card_);
        marks_[i]->setObjectName(QStringLiteral("TableNoteMark%1").arg(k + 1));
        whos_[i] = label(card_, QStringLiteral("TableNoteWho%1").arg(k + 1), true);
        texts_[i] = label(card_, QStringLiteral("TableNoteText%1").arg(k + 1), false);
    }

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("TableNoteTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Note::dismiss);

    connect(&game_, &game::Table::turnedAway, this, &Note::refused);
    connect(&game_, &game::Table::noticed, this, [this](const game::Notice& n) {
        // A phone's seat hears of its own on the phone.
        if (game_.casinoFlow() && game::atTable(game_.state(), n.seat))
            notices_.push_back(n);
    });
    connect(&game_, &game::Table::stepFinished, this, &Note::tellNotices);
    connect(&game_, &game::Table::casinoFlowChanged, this, [this](bool on) {
        if (!on)
            dismiss();
    });
    connect(&game_, &game::Table::restored, this, &Note::dismiss);
    connect(&game_, &game::Table::gameBegun, this, &Note::dismiss);
}

void Note::sayWhy(const game::Command& command)
{
    if (const auto refusal = game::weigh(game_.state(), command))
        refused(command, *refusal);
}

void Note::refused(const game::Command& command, const game::Refusal& refusal)
{
    if (!game_.casinoFlow() || command.by != game::By::Table)
        return;
    const std::vector<Line> lines = refusalLines(command, refusal);
    if (!lines.empty())
        show(lines, refusal.spot >= 0 ? refusal.spot : spotOf(command));
}

// One note for the step that has finished: per seat, each spot with the
// limit it met.
void Note::tellNotices()
{
    if (notices_.empty())
        return;
    const std::vector<game::Notice> notices = std::exchange(notices_, {});
    using N = game::Notice;
    std::vector<Line> lines;
    std::optional<std::pair<N::Kind, int>> heading;
    for (const N& n : notices) {
        if (heading != std::pair(n.kind, n.seat)) {
            heading = std::pair(n.kind, n.seat);
            const QString name = who(n.seat);
            lines.push_back({n.seat,
                             n.kind == N::Kind::BetsRefused
                                 ? tr("%1のベットは受け付けませんでした（ほかのメンバーは回転に参加）").arg(name)
                                 : tr("%1のベットで倍にできなかったもの").arg(name),
                             QString(), false});
        }
        const QString spot = spotName(n.spot);
        const QString limit = QString::number(n.limit);
        QString why;
        switch (n.why) {
        case N::Why::InsideMinimum: why = tr("%1: インサイドの最低額は%2です").arg(spot, limit); break;
        case N::Why::OutsideMinimum: why = tr("%1: アウトサイドの最低額は%2です").arg(spot, limit); break;
        case N::Why::Maximum: why = tr("%1: 1か所の最高額は%2です").arg(spot, limit); break;
        case N::Why::Bankroll: why = tr("%1: 所持金%2を超えます").arg(spot, limit); break;
        case N::Why::DeadSpot: why = tr("%1: このホイールでは配当のないマスです").arg(spot); break;
        }
        lines.push_back({-1, QString(), why, true});
    }
    show(lines, -1);
}

// The spot a command lays chips on, or -1: where the player looks.
int Note::spotOf(const game::Command& command) const
{
    using game::Step;
    switch (game::stepOf(command)) {
    case Step::AddChip: return std::get<game::cmd::AddChip>(command.act).spot;
    case Step::SelectSpot: return std::get<game::cmd::SelectSpot>(command.act).spot;
    case Step::PickCount:
    case Step::Put: return game_.selectedSpot().value_or(-1);
    default: return -1;
    }
}

QString Note::spotName(int spot) const
{
    return ui::spotAccessibleName(spot, game::wheelInForce(game_.wheel()));
}

QString Note::who(int seat) const
{
    return ui::memberLabel(game::playerName(game_.state(), seat), seat);
}

std::vector<Note::Line> Note::refusalLines(const game::Command& command, const game::Refusal& refusal) const
{
    const QString text = reasonText(refusal);
    if (text.isEmpty())
        return {};
    QStringList names;
    const std::vector<int> seats = concerned(command, refusal);
    for (int k : seats)
        names << who(k);
    return {Line{seats.size() == 1 ? seats.front() : -1, names.join(tr("、", "between members' names")), text, false}};
}

// Whom a refusal concerns: the seat the command acts for, or the seat it
// would have moved to; the window's 同じベット acts for every member at the
// table, so it names those whose bets it met. What holds for the whole
// table (the wheel turns) concerns nobody in particular.
std::vector<int> Note::concerned(const game::Command& command, const game::Refusal& refusal) const
{
    using R = game::Reason;
    if (refusal.reason == R::SpinUnderWay || refusal.reason == R::NoWheelKind || refusal.reason == R::NothingDue)
        return {};
    if (refusal.reason == R::PhoneSeat && game::stepOf(command) == game::Step::ChangeMember)
        return {std::get<game::cmd::ChangeMember>(command.act).index};
    if (game::isMember(command.seat))
        return {command.seat};
    if (refusal.step != game::Step::Rebet)
        return {};
    const game::State& s = game_.state();
    std::vector<int> seats;
    for (int k = 0; k < s.memberCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!game::atTable(s, k) || !hasLastBets(s, k))
            continue;
        if (refusal.reason == R::ChipsDown) {
            if (hasChipsDown(s, k))
                seats.push_back(k);
            continue;
        }
        // A limit is met by one seat's bets first: that seat is named.
        const bool there = refusal.spot >= 0 && s.lastRows[i][static_cast<std::size_t>(refusal.spot)] != 0;
        if (there && (refusal.reason != R::OverBankroll || s.bankrolls[i] == QString::number(refusal.limit)))
            return {k};
    }
    return seats;
}

// The table's words for a refusal the mouse or the keyboard met; empty for
// one they cannot meet, which is only heard.
QString Note::reasonText(const game::Refusal& r) const
{
    using R = game::Reason;
    const QString limit = QString::number(r.limit);
    switch (r.reason) {
    case R::OverMaximum: return tr("%1: 1か所の最高額は%2です").arg(spotName(r.spot), limit);
    case R::OverBankroll: return tr("%1: 所持金%2を超えます").arg(spotName(r.spot), limit);
    case R::DeadSpot: return tr("%1: このホイールでは配当のないマスです").arg(spotName(r.spot));
    case R::ChipsDown: return tr("チップが置かれているので同じベットは使えません（先にベットを消してください）");
    case R::PhoneSeat: return tr("スマホで参加している席です（テーブルからは選べません）");
    case R::SpinUnderWay:
        return game_.round() == game::Round::Unsettled
                   ? tr("前の回転の精算が済んでいません（所持金を直して掛金精算を押してください）")
                   : tr("ホイールが回っています（回転が終わるまでお待ちください）");
    case R::NothingToRebet: return tr("同じベットで戻す前回のベットがありません");
    case R::NothingToUndo: return tr("戻せるチップがありません");
    case R::NothingToClear: return tr("消せるベットがありません");
    case R::NothingToDouble: return tr("倍にするベットがありません");
    case R::NoWheelKind: return tr("ホイールの種類を選んでください");
    case R::NotSeated: return tr("席についていないメンバーです");
    case R::NothingDue: return tr("精算を待っている回転はありません（回転の終わりに精算済みです）");
    // Not met from the table's mouse and keys: a step of the program's own,
    // a phone's, or the host's seats window, which says its own.
    case R::FlowOff:
    case R::NotAtLayout:
    case R::OutOfRange:
    case R::SeatTaken:
    case R::SingleZeroOnly:
    case R::NothingToFree: break;
    }
    return {};
}

void Note::show(const std::vector<Line>& all, int spot)
{
    std::vector<Line> lines(all.begin(), all.begin() + std::min<std::ptrdiff_t>(all.size(), kLines));
    if (all.size() > static_cast<std::size_t>(kLines)) {
        lines.back() = {-1, QString(), tr("ほか%1件").arg(all.size() - lines.size() + 1), true};
    }
    ui::ScaledArea* area = ui::ScaledArea::of(table_);
    const double scale = area ? area->scale() : 1.0;
    // Widths are measured in the fonts as shown, and placed as described.
    auto described = [scale](int shownWidth) { return static_cast<int>(std::ceil(shownWidth / scale)) + 2; };
    const int most = area_.width() - 8 - 2 * kMarginX;
    int width = 0;
    QStringList heard;
    for (int k = 0; k < kLines; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool on = k < static_cast<int>(lines.size());
        marks_[i]->setVisible(on && lines[i].member >= 0);
        whos_[i]->setVisible(on && !lines[i].who.isEmpty());
        texts_[i]->setVisible(on && !lines[i].text.isEmpty());
        if (!on)
            continue;
        const Line& line = lines[i];
        const int y = kMarginY + k * kLineHeight;
        int x = kMarginX + (line.indented ? kIndent : 0);
        if (line.member >= 0) {
            marks_[i]->setBrushColor(colours::kMember[line.member]);
            ui::placeScaled(marks_[i], QRect(x, y + (kLineHeight - kMarkSize) / 2, kMarkSize, kMarkSize));
            x += kMarkSize + kAfterMark;
        }
        if (!line.who.isEmpty()) {
            // A heading (a member's whole line) may take the card; a name
            // before a reason gives way to it.
            const int room = line.text.isEmpty() ? most - (x - kMarginX) : kMostWho;
            const QFontMetrics fm = whos_[i]->fontMetrics();
            const QString shown = fm.elidedText(line.who, Qt::ElideRight, static_cast<int>(room * scale));
            whos_[i]->setText(shown);
            const int w = std::min(room, described(fm.horizontalAdvance(shown)));
            ui::placeScaled(whos_[i], QRect(x, y, w, kLineHeight));
            x += w + (line.text.isEmpty() ? 0 : kAfterWho);
        }
        if (!line.text.isEmpty()) {
            const int room = most - (x - kMarginX);
            const QFontMetrics fm = texts_[i]->fontMetrics();
            const QString shown = fm.elidedText(line.text, Qt::ElideRight, static_cast<int>(room * scale));
            texts_[i]->setText(shown);
            const int w = std::min(room, described(fm.horizontalAdvance(shown)));
            ui::placeScaled(texts_[i], QRect(x, y, w, kLineHeight));
            x += w;
        }
        width = std::max(width, x + kMarginX);
        heard << (line.who.isEmpty() || line.text.isEmpty() ? line.who + line.text : line.who + QLatin1Char(' ') + line.text);
    }
    const int height = 2 * kMarginY + static_cast<int>(lines.size()) * kLineHeight;

    // Beside the spot it is about, above it where the layout has room and
    // below it otherwise; about the table, at the top of the layout, under
    // the top panel with スタート and the number.
    QRect place(area_.x() + (area_.width() - width) / 2, area_.y() + kGap, width, height);
    const QRect at = spot >= 0 && spotPlace_ ? spotPlace_(spot) : QRect();
    if (!at.isEmpty()) {
        const QPoint origin = area ? area->origin() : QPoint();
        const QRectF s(QPointF(at.topLeft() - origin) / scale, QSizeF(at.size()) / scale);
        place.moveLeft(static_cast<int>(s.center().x()) - width / 2);
        place.moveTop(static_cast<int>(s.top()) - kGap - height);
        if (place.top() < area_.top() + 2)
            place.moveTop(static_cast<int>(s.bottom()) + kGap);
    }
    place.moveLeft(std::clamp(place.left(), area_.left() + 4, std::max(area_.left() + 4, area_.right() - 4 - width)));
    place.moveTop(std::clamp(place.top(), area_.top() + 2, std::max(area_.top() + 2, area_.bottom() - 2 - height)));
    ui::placeScaled(card_, place);

    const QString said = heard.join(QLatin1Char('\n'));
    card_->setAccessibleName(said);
    card_->raise();
    card_->show();
    timer_->start(std::min(kLongestMs, kShownMs + 1000 * (static_cast<int>(lines.size()) - 1)));
    // Readers speak an alert.
    QAccessibleEvent alert(card_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Note::dismiss()
{
    notices_.clear();
    timer_->stop();
    card_->hide();
}

} // namespace banner
