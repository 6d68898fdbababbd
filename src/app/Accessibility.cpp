#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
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

enum class Part { Control, Counter, Overview };

QString kindName(const rules::Spot& s, int pockets)
{
    switch (s.family) {
    case 1: return QStringLiteral("ストレート");
    case 2:
    case 4:
        // The spots beside the zero column change kind with the wheel:
        // "S2_02" is a trio under the American wheel and a split under the European.
        return pockets <= 2 ? QStringLiteral("スプリット")
             : pockets == 3 ? QStringLiteral("トリオ")
                            : QStringLiteral("コーナー");
    case 3: return QStringLiteral("ストリート");
    case 6: return s.kind == "zero line" ? QStringLiteral("ゼロライン") : QStringLiteral("シックスライン");
    case 12: return s.kind == "column" ? QStringLiteral("カラム") : QStringLiteral("ダズン");
    default: break;
    }
    static const std::pair<const char*, const char*> outside[] = {
        {"low", "ロー"}, {"high", "ハイ"}, {"even", "イーブン"}, {"odd", "オッド"}, {"red", "レッド"}, {"black", "ブラック"},
    };
    for (const auto& [kind, name] : outside)
        if (s.kind == kind)
            return QString::fromUtf8(name);
    return QString::fromStdString(s.kind);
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
    const rules::Spot& s = rules::spot(spot);
    QString text = spotAccessibleName(spot, wheel);
    if (nameIsShort(s))
        text += QStringLiteral("（") + spotPockets(spot, wheel) + QStringLiteral("）");
    return text + QStringLiteral("、") + chips;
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
                return name + QStringLiteral(" のチップ");
            if (part_ == Part::Overview)
                return QStringLiteral("ベット一覧 ") + name;
            return name;
        }
        case QAccessible::Description:
            if (part_ == Part::Overview)
                return fullDescription(spot_, wheel, QStringLiteral("確定した") + chipsText(ownText()));
            return fullDescription(spot_, wheel, chipsText(layoutCount()));
        case QAccessible::Value:
            return part_ == Part::Control ? QString() : ownText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A spot's control takes chips like a click on it does.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (part_ == Part::Control)
            names.prepend(pressAction());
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

QString chipsText(const QString& count)
{
    bool ok = false;
    const int n = count.toInt(&ok);
    return ok ? QStringLiteral("チップ %1枚").arg(n) : QStringLiteral("チップ ") + count;
}

QString spotPockets(int spot, rules::Wheel wheel)
{
    return pocketsOf(spot, wheel).join(QStringLiteral("・"));
}

QString spotAccessibleName(int spot, rules::Wheel wheel)
{
    const rules::Spot& s = rules::spot(spot);
    const QStringList pockets = pocketsOf(spot, wheel);
    const QString kind = kindName(s, static_cast<int>(pockets.size()));
    if (s.family == 1)
        return kind + QLatin1Char(' ') + cellText(s);
    if (s.kind == "column")
        return kind + QLatin1Char(' ') + pockets.first() + QStringLiteral("・") + pockets.at(1) + QStringLiteral("・…・")
             + pockets.last();
    if (s.kind == "dozen" || s.kind == "low" || s.kind == "high")
        return kind + QLatin1Char(' ') + pockets.first() + QStringLiteral("〜") + pockets.last();
    if (s.family == 18)
        return kind;
    return kind + QLatin1Char(' ') + pockets.join(QStringLiteral("・"));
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
    form.ComboBox1->setAccessibleName(QStringLiteral("ルーレットの種類"));
    form.CmbMember->setAccessibleName(QStringLiteral("メンバー"));
    form.CmbNin->setAccessibleName(form.Label1->text());
    form.Label1->setBuddy(form.CmbNin);
    form.CmbName->setAccessibleName(QStringLiteral("メンバー名"));
    form.Label2->setBuddy(form.CmbName);
    form.REdit1->setAccessibleName(QStringLiteral("出目"));
    form.ShapeSample->setAccessibleName(QStringLiteral("現在のメンバーの色"));
    for (int i = 0; i < rules::kMembers; ++i) {
        form.REditM[i]->setAccessibleName(QStringLiteral("メンバー%1の所持金").arg(i + 1));
        form.ShapeM[i]->setAccessibleName(QStringLiteral("メンバー%1の色").arg(i + 1));
    }
    for (QLabel* wheel : {form.Image3, form.Image4, form.Image5, form.Image6})
        wheel->setAccessibleName(QStringLiteral("ホイール"));
    form.Image1->setAccessibleName(QStringLiteral("テーブル（アメリカ式）"));
    form.Image2->setAccessibleName(QStringLiteral("テーブル（ヨーロッパ式）"));
}

} // namespace app
