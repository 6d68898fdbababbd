#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "app/Main.h"
#include "controls/REdit.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"

namespace app {
namespace {

// Dynamic properties that mark a control as part of a spot. The factory
// below reads them; a control without them keeps Qt's own interface.
constexpr const char* kSpotProperty = "orvalleAccessibleSpot";
constexpr const char* kPartProperty = "orvalleAccessiblePart";
constexpr const char* kFocusStopProperty = "orvalleFocusStop";

enum class Part { Control, Counter, Overview };

QString kindName(const rules::Spot& s, int pockets)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {"straight", QT_TRANSLATE_NOOP("app::Accessibility", "ストレート")},
        {"split", QT_TRANSLATE_NOOP("app::Accessibility", "スプリット")},
        {"trio", QT_TRANSLATE_NOOP("app::Accessibility", "トリオ")},
        {"corner", QT_TRANSLATE_NOOP("app::Accessibility", "コーナー")},
        {"street", QT_TRANSLATE_NOOP("app::Accessibility", "ストリート")},
        {"zero line", QT_TRANSLATE_NOOP("app::Accessibility", "ゼロライン")},
        {"six line", QT_TRANSLATE_NOOP("app::Accessibility", "シックスライン")},
        {"column", QT_TRANSLATE_NOOP("app::Accessibility", "カラム")},
        {"dozen", QT_TRANSLATE_NOOP("app::Accessibility", "ダズン")},
        {"low", QT_TRANSLATE_NOOP("app::Accessibility", "ロー")},
        {"high", QT_TRANSLATE_NOOP("app::Accessibility", "ハイ")},
        {"even", QT_TRANSLATE_NOOP("app::Accessibility", "イーブン")},
        {"odd", QT_TRANSLATE_NOOP("app::Accessibility", "オッド")},
        {"red", QT_TRANSLATE_NOOP("app::Accessibility", "レッド")},
        {"black", QT_TRANSLATE_NOOP("app::Accessibility", "ブラック")},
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
            return QCoreApplication::translate("app::Accessibility", name);
    return QString::fromStdString(s.kind);
}

// Between the pockets of a name: "1・2・4・5".
QString pocketSeparator()
{
    return QCoreApplication::translate("app::Accessibility", "・", "between the pockets of a bet");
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
    return QCoreApplication::translate("app::Accessibility", "%1、%2", "bet name, chips on it")
        .arg(spotSummary(spot, wheel), chips);
}

// The interface of a spot's control or counter. It reads the counter and
// the wheel kind each time it is asked, so nothing has to keep it current.
class SpotAccessible : public QAccessibleWidget {
public:
    SpotAccessible(QWidget* w, Part part, int spot)
        : QAccessibleWidget(w, part == Part::Control ? QAccessible::Button : QAccessible::StaticText)
        , part_(part)
        , spot_(spot)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const rules::Wheel wheel = this->wheel();
        switch (t) {
        case QAccessible::Name: {
            const QString name = spotAccessibleName(spot_, wheel);
            if (part_ == Part::Counter)
                return QCoreApplication::translate("app::Accessibility", "%1 のチップ").arg(name);
            if (part_ == Part::Overview)
                return QCoreApplication::translate("app::Accessibility", "ベット一覧 %1").arg(name);
            return name;
        }
        case QAccessible::Description:
            if (part_ == Part::Overview)
                return fullDescription(
                    spot_, wheel,
                    QCoreApplication::translate("app::Accessibility", "確定した%1", "chips").arg(chipsText(ownText())));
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
            if (TfrmMain* f = form(); f && widget()->isVisible())
                f->spotActions[spot_]->trigger();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    TfrmMain* form() const { return qobject_cast<TfrmMain*>(widget()->window()); }
    bool isFocusStop() const { return part_ == Part::Control && widget()->property(kFocusStopProperty).toBool(); }

    rules::Wheel wheel() const
    {
        const TfrmMain* f = form();
        return rules::wheelOfIndex(f ? f->wheelIndex() : 0);
    }

    QString ownText() const
    {
        const auto* l = qobject_cast<const QLabel*>(widget());
        return l ? l->text() : QString();
    }

    QString layoutCount() const
    {
        if (part_ == Part::Counter)
            return ownText();
        const TfrmMain* f = form();
        return f && f->counters[spot_] ? f->counters[spot_]->text() : QString();
    }

    Part part_;
    int spot_;
};

QAccessibleInterface* spotFactory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    const QVariant spot = w->property(kSpotProperty);
    if (!spot.isValid())
        return nullptr;
    return new SpotAccessible(w, static_cast<Part>(w->property(kPartProperty).toInt()), spot.toInt());
}

void mark(QWidget* w, Part part, int spot)
{
    if (!w)
        return;
    w->setProperty(kSpotProperty, spot);
    w->setProperty(kPartProperty, static_cast<int>(part));
    // A label's setText announces the change and so caches Qt's plain
    // interface for it, reader or not; drop that one so the next question
    // reaches the factory.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(w);
    if (cached && !dynamic_cast<SpotAccessible*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

} // namespace

void markFocusStop(QWidget* control)
{
    control->setProperty(kFocusStopProperty, true);
}

QString chipsText(const QString& count)
{
    bool ok = false;
    const int n = count.toInt(&ok);
    if (!ok)
        return QCoreApplication::translate("app::Accessibility", "チップ %1", "a count that is no number").arg(count);
    // Qt fills in %n for counts of zero and more only.
    if (n < 0)
        return QCoreApplication::translate("app::Accessibility", "チップ %1枚", "a count below zero").arg(n);
    return QCoreApplication::translate("app::Accessibility", "チップ %n枚", nullptr, n);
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
        return QCoreApplication::translate("app::Accessibility", "この種類のルーレットでは配当なし",
                                           "what a spot pays: nothing under this wheel kind");
    if (groups.size() == 1)
        return QCoreApplication::translate("app::Accessibility", "%1倍", "what a spot pays: the multiplier")
            .arg(groups.front().first);
    QStringList parts;
    for (const auto& [m, pockets] : groups)
        parts << QCoreApplication::translate("app::Accessibility", "%1は%2倍", "these pockets pay this multiplier")
                     .arg(pockets.join(pocketSeparator()))
                     .arg(m);
    return parts.join(QCoreApplication::translate("app::Accessibility", "、", "between the parts of a payout"));
}

QString spotSummary(int spot, rules::Wheel wheel)
{
    QString text = spotAccessibleName(spot, wheel);
    if (nameIsShort(rules::spot(spot)))
        text = QCoreApplication::translate("app::Accessibility", "%1（%2）", "bet name (its pockets)")
                   .arg(text, spotPockets(spot, wheel));
    return QCoreApplication::translate("app::Accessibility", "%1 — %2", "bet, what it pays").arg(text, spotPayout(spot, wheel));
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
        return QCoreApplication::translate("app::Accessibility", "%1 %2〜%3", "bet name, first and last pocket")
            .arg(kind, pockets.first(), pockets.last());
    if (s.family == 18)
        return kind;
    return kind + QLatin1Char(' ') + pockets.join(sep);
}

void describeForAccessibility(TfrmMain& form)
{
    static const bool installed = [] {
        QAccessible::installFactory(spotFactory);
        return true;
    }();
    Q_UNUSED(installed);

    for (const rules::Spot& s : rules::spots()) {
        for (const std::string& name : s.controls)
            mark(form.PLBase->findChild<QWidget*>(QString::fromStdString(name)), Part::Control, s.index);
        mark(form.counters[s.index], Part::Counter, s.index);
        mark(form.overviewCounters[s.index], Part::Overview, s.index);
    }

    // Boxes and selectors with no caption of their own. Buttons and the
    // check box are read by their captions, which follow their actions.
    form.ComboBox1->setAccessibleName(QCoreApplication::translate("app::Accessibility", "ルーレットの種類"));
    form.CmbMember->setAccessibleName(QCoreApplication::translate("app::Accessibility", "メンバー"));
    form.CmbNin->setAccessibleName(form.Label1->text());
    form.Label1->setBuddy(form.CmbNin);
    form.CmbName->setAccessibleName(QCoreApplication::translate("app::Accessibility", "メンバー名"));
    form.Label2->setBuddy(form.CmbName);
    form.REdit1->setAccessibleName(QCoreApplication::translate("app::Accessibility", "出目"));
    form.ShapeSample->setAccessibleName(QCoreApplication::translate("app::Accessibility", "現在のメンバーの色"));
    for (int i = 0; i < rules::kMembers; ++i) {
        form.REditM[i]->setAccessibleName(QCoreApplication::translate("app::Accessibility", "メンバー%1の所持金").arg(i + 1));
        form.ShapeM[i]->setAccessibleName(QCoreApplication::translate("app::Accessibility", "メンバー%1の色").arg(i + 1));
    }
    for (QLabel* wheel : {form.Image3, form.Image4, form.Image5, form.Image6})
        wheel->setAccessibleName(QCoreApplication::translate("app::Accessibility", "ホイール"));
    form.Image1->setAccessibleName(QCoreApplication::translate("app::Accessibility", "テーブル（アメリカ式）"));
    form.Image2->setAccessibleName(QCoreApplication::translate("app::Accessibility", "テーブル（ヨーロッパ式）"));
}

} // namespace app
