#include "ui/Reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include <QMetaObject>

#include "game/Table.h"

namespace ui {
namespace {

// The dynamic property that marks a control as part of a spot. The factory
// below reads it; a control without it keeps Qt's own interface. One
// property for all three, as some three hundred controls take it at start.
constexpr const char* kSpotProperty = "orvalleAccessibleSpot";
constexpr const char* kFocusStopProperty = "orvalleFocusStop";

using Part = SpotPart;

} // namespace

// What the spot's reader interface needs of a control.
struct SpotTag {
    int spot = 0;
    Part part = Part::Control;
    QPointer<QObject> game;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::SpotTag)

namespace ui {
namespace {

QString kindName(const rules::Spot& s, int pockets)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {"straight", QT_TRANSLATE_NOOP("ui::Reader", "ストレート")},
        {"split", QT_TRANSLATE_NOOP("ui::Reader", "スプリット")},
        {"trio", QT_TRANSLATE_NOOP("ui::Reader", "トリオ")},
        {"corner", QT_TRANSLATE_NOOP("ui::Reader", "コーナー")},
        {"street", QT_TRANSLATE_NOOP("ui::Reader", "ストリート")},
        {"zero line", QT_TRANSLATE_NOOP("ui::Reader", "ゼロライン")},
        {"six line", QT_TRANSLATE_NOOP("ui::Reader", "シックスライン")},
        {"column", QT_TRANSLATE_NOOP("ui::Reader", "カラム")},
        {"dozen", QT_TRANSLATE_NOOP("ui::Reader", "ダズン")},
        {"low", QT_TRANSLATE_NOOP("ui::Reader", "ロー")},
        {"high", QT_TRANSLATE_NOOP("ui::Reader", "ハイ")},
        {"even", QT_TRANSLATE_NOOP("ui::Reader", "イーブン")},
        {"odd", QT_TRANSLATE_NOOP("ui::Reader", "オッド")},
        {"red", QT_TRANSLATE_NOOP("ui::Reader", "レッド")},
        {"black", QT_TRANSLATE_NOOP("ui::Reader", "ブラック")},
    };
    std::string_view kind = s.kind;
    switch (s.family) {
    case 1: kind = "straight"; break;
    case 2:
    case 4:
        // The spots beside the zero column change kind with the wheel:
        // "S2_02" is a trio under the American wheel and a split under the European.
        kind = pockets <= 2 ? "split" : pockets == 3 ? "trio" : "corner";
        break;
    case 3: kind = "street"; break;
    case 6: kind = s.kind == "zero line" ? "zero line" : "six line"; break;
    case 12: kind = s.kind == "column" ? "column" : "dozen"; break;
    default: break;
    }
    for (const auto& [key, name] : kinds)
        if (kind == key)
            return QCoreApplication::translate("ui::Reader", name);
    return QString::fromStdString(s.kind);
}

// Between the pockets of a name: "1・2・4・5".
QString pocketSeparator()
{
    return QCoreApplication::translate("ui::Reader", "・", "between the pockets of a bet");
}

// Pocket texts a spot wins on, zeros first, then the numbers in order.
QStringList pocketsOf(int spot, rules::Wheel wheel)
{
    std::vector<std::string_view> won;
    for (std::string_view p : rules::pockets(wheel))
        if (rules::multiplier(spot, p, wheel) > 0)
            won.push_back(p);
    auto rank = [](std::string_view p) {
        if (p == "0")
            return -2;
        if (p == "00")
            return -1;
        return rules::pocketOf(p);
    };
    std::sort(won.begin(), won.end(), [&](std::string_view a, std::string_view b) { return rank(a) < rank(b); });
    QStringList out;
    for (std::string_view p : won)
        out << QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size()));
    return out;
}

// The pocket a straight's cell shows, whatever the wheel: a hidden zero
// cell still reads as its own number.
QString cellText(const rules::Spot& s)
{
    const std::string suffix = s.code.substr(3);
    if (suffix == "A0" || suffix == "E0")
        return QStringLiteral("0");
    if (suffix == "A00")
        return QStringLiteral("00");
    return QString::number(std::stoi(suffix));
}

// Whether the name leaves pockets out (outside bets), so the description
// lists them in full.
bool nameIsShort(const rules::Spot& s)
{
    return s.family == 12 || s.family == 18;
}

QString fullDescription(int spot, rules::Wheel wheel, const QString& chips)
{
    return QCoreApplication::translate("ui::Reader", "%1、%2", "bet name, chips on it")
        .arg(spotSummary(spot, wheel), chips);
}

// The interface of a spot's control or counter. It reads the counter and
// the wheel kind each time it is asked, so nothing has to keep it current.
class SpotAccessible : public QAccessibleWidget {
public:
    SpotAccessible(QWidget* w, Part part, int spot, const game::Table* game)
        : QAccessibleWidget(w, part == Part::Control ? QAccessible::Button : QAccessible::StaticText)
        , part_(part)
        , spot_(spot)
        , game_(game)
        , alive_(const_cast<game::Table*>(game))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const rules::Wheel wheel = this->wheel();
        switch (t) {
        case QAccessible::Name: {
            const QString name = spotAccessibleName(spot_, wheel);
            if (part_ == Part::Counter)
                return QCoreApplication::translate("ui::Reader", "%1 のチップ").arg(name);
            if (part_ == Part::Overview)
                return QCoreApplication::translate("ui::Reader", "ベット一覧 %1").arg(name);
            return name;
        }
        case QAccessible::Description:
            if (part_ == Part::Overview)
                return fullDescription(
                    spot_, wheel,
                    QCoreApplication::translate("ui::Reader", "確定した%1", "chips").arg(chipsText(ownText())));
            return fullDescription(spot_, wheel, chipsText(layoutCount()));
        case QAccessible::Value:
            // A spot's control holds the chips on it, as its counter does.
            return part_ == Part::Control ? chipsText(layoutCount()) : ownText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The control that takes the keyboard focus for its spot is focusable
    // for a reader too, though only the one the layout is entered at is a
    // tab stop.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isFocusStop())
            s.focusable = true;
        return s;
    }

    // A spot's control takes chips like a click on it does.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (part_ == Part::Control)
            names.prepend(pressAction());
        if (isFocusStop() && !names.contains(setFocusAction()))
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& name) override
    {
        if (part_ == Part::Control && name == pressAction()) {
            // As a left click on the control: its Click runs the spot's handler.
            if (widget()->isVisible())
                QMetaObject::invokeMethod(widget(), "Click");
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool isFocusStop() const { return part_ == Part::Control && widget()->property(kFocusStopProperty).toBool(); }

    // The game goes before the window's controls when the window closes.
    const game::Table* game() const { return alive_ ? game_ : nullptr; }
    rules::Wheel wheel() const { return game() ? game::wheelInForce(game()->wheel()) : rules::Wheel::American; }

    QString ownText() const
    {
        const auto* l = qobject_cast<const QLabel*>(widget());
        return l ? l->text() : QString();
    }

    QString layoutCount() const
    {
        if (part_ == Part::Counter || !game())
            return ownText();
        return QString::number(game()->chips(spot_).count);
    }

    Part part_;
    int spot_;
    const game::Table* game_;
    QPointer<QObject> alive_;
};

QAccessibleInterface* spotFactory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    const QVariant tag = w->property(kSpotProperty);
    if (!tag.canConvert<SpotTag>())
        return nullptr;
    const auto t = tag.value<SpotTag>();
    // The window's game goes before its controls when the window closes;
    // a control still asked about then reads as if no game were behind it.
    const auto* game = qobject_cast<const game::Table*>(t.game.data());
    return new SpotAccessible(w, t.part, t.spot, game);
}

} // namespace

void describeSpot(QWidget* w, SpotPart part, int spot, const game::Table& game)
{
    static const bool installed = [] {
        QAccessible::installFactory(spotFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (!w)
        return;
    w->setProperty(kSpotProperty, QVariant::fromValue(SpotTag{
                                      spot, part, QPointer<QObject>(const_cast<QObject*>(static_cast<const QObject*>(&game)))}));
    // A label's setText announces the change and so caches Qt's plain
    // interface for it, reader or not; drop that one so the next question
    // reaches the factory.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(w);
    if (cached && !dynamic_cast<SpotAccessible*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void markFocusStop(QWidget* control)
{
    control->setProperty(kFocusStopProperty, true);
}

QString chipsText(const QString& count)
{
    bool ok = false;
    const int n = count.toInt(&ok);
    if (!ok)
        return QCoreApplication::translate("ui::Reader", "チップ %1", "a count that is no number").arg(count);
    // Qt fills in %n for counts of zero and more only.
    if (n < 0)
        return QCoreApplication::translate("ui::Reader", "チップ %1枚", "a count below zero").arg(n);
    return QCoreApplication::translate("ui::Reader", "チップ %n枚", nullptr, n);
}

QString spotPockets(int spot, rules::Wheel wheel)
{
    return pocketsOf(spot, wheel).join(pocketSeparator());
}

QString spotPayout(int spot, rules::Wheel wheel)
{
    // Pockets grouped by what they pay, in the order the pockets are read.
    std::vector<std::pair<int, QStringList>> groups;
    for (const QString& pocket : pocketsOf(spot, wheel)) {
        const int m = rules::multiplier(spot, pocket.toStdString(), wheel);
        auto it = std::find_if(groups.begin(), groups.end(), [m](const auto& g) { return g.first == m; });
        if (it == groups.end())
            groups.push_back({m, {pocket}});
        else
            it->second << pocket;
    }
    if (groups.empty())
        return QCoreApplication::translate("ui::Reader", "この種類のルーレットでは配当なし",
                                           "what a spot pays: nothing under this wheel kind");
    if (groups.size() == 1)
        return QCoreApplication::translate("ui::Reader", "%1倍", "what a spot pays: the multiplier")
            .arg(groups.front().first);
    QStringList parts;
    for (const auto& [m, pockets] : groups)
        parts << QCoreApplication::translate("ui::Reader", "%1は%2倍", "these pockets pay this multiplier")
                     .arg(pockets.join(pocketSeparator()))
                     .arg(m);
    return parts.join(QCoreApplication::translate("ui::Reader", "、", "between the parts of a payout"));
}

QString spotSummary(int spot, rules::Wheel wheel)
{
    QString text = spotAccessibleName(spot, wheel);
    if (nameIsShort(rules::spot(spot)))
        text = QCoreApplication::translate("ui::Reader", "%1（%2）", "bet name (its pockets)")
                   .arg(text, spotPockets(spot, wheel));
    return QCoreApplication::translate("ui::Reader", "%1 — %2", "bet, what it pays").arg(text, spotPayout(spot, wheel));
}

QString spotAccessibleName(int spot, rules::Wheel wheel)
{
    const rules::Spot& s = rules::spot(spot);
    const QStringList pockets = pocketsOf(spot, wheel);
    const QString kind = kindName(s, static_cast<int>(pockets.size()));
    if (s.family == 1)
        return kind + QLatin1Char(' ') + cellText(s);
    const QString sep = pocketSeparator();
    if (s.kind == "column")
        return kind + QLatin1Char(' ') + pockets.first() + sep + pockets.at(1) + sep + QStringLiteral("…") + sep
             + pockets.last();
    if (s.kind == "dozen" || s.kind == "low" || s.kind == "high")
        return QCoreApplication::translate("ui::Reader", "%1 %2〜%3", "bet name, first and last pocket")
            .arg(kind, pockets.first(), pockets.last());
    if (s.family == 18)
        return kind;
    return kind + QLatin1Char(' ') + pockets.join(sep);
}

} // namespace ui
