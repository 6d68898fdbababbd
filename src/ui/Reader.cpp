#include "ui/Reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QMetaObject>
#include <QWidget>

#include "game/Table.h"
#include "wording/SpotWords.h"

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

// The words are the table's, worded once for the table and the phones.
QString spotPockets(int spot, rules::Wheel wheel)
{
    return wording::spotPockets(spot, wheel);
}

QString spotPayout(int spot, rules::Wheel wheel)
{
    return wording::spotPayout(spot, wheel);
}

QString spotSummary(int spot, rules::Wheel wheel)
{
    return wording::spotSummary(spot, wheel);
}

QString spotAccessibleName(int spot, rules::Wheel wheel)
{
    return wording::spotName(spot, wheel);
}

} // namespace ui
