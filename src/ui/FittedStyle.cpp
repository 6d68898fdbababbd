#include "ui/FittedStyle.h"

#include <QApplication>
#include <QPaintDevice>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/Fit.h"

namespace ui {

namespace {

// The factor of the area a control stands in; 1 outside any.
double factorOf(const QWidget* w)
{
    const ScaledArea* area = w ? ScaledArea::of(w) : nullptr;
    return area ? area->scale() : 1.0;
}

// A device that is nothing but a resolution, for font metrics that tell a
// style its control is seen at that many dots per inch.
class Resolution : public QPaintDevice {
public:
    explicit Resolution(int dpi)
        : dpi_(dpi)
    {
    }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    int dpi_;
};

// A selector's option as the base style should see it at factor `s`: the
// styles that size their parts by the font's resolution (Qt's own do)
// then draw the arrow button and its arrow `s` times as large. The font is
// the control's, at the size it is drawn at. The style passes the option on
// to its own calls, which come back here: an option already at the factor
// stays as it is.
QStyleOptionComboBox atFactor(const QStyleOptionComboBox& option, const QWidget* widget, double s)
{
    QStyleOptionComboBox scaled(option);
    const int seen = widget ? widget->logicalDpiY() : static_cast<int>(option.fontMetrics.fontDpi());
    const int dpi = static_cast<int>(std::lround(seen * s));
    if (static_cast<int>(option.fontMetrics.fontDpi()) == dpi)
        return scaled;
    const Resolution device(dpi);
    QFont font = widget ? widget->font() : QApplication::font();
    // A size in points would grow with the resolution; the drawn size stays.
    if (font.pixelSize() <= 0)
        font.setPointSizeF(font.pointSizeF() * seen / dpi);
    scaled.fontMetrics = QFontMetrics(font, &device);
    return scaled;
}

// A selector's option at the factor of its area, or none for any other
// control and for a selector at a factor of 1.
std::optional<QStyleOptionComboBox> selectorAtFactor(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                                     const QWidget* widget)
{
    const auto* combo =
        control == QStyle::CC_ComboBox ? qstyleoption_cast<const QStyleOptionComboBox*>(option) : nullptr;
    const double s = combo ? factorOf(widget) : 1.0;
    if (s == 1.0)
        return std::nullopt;
    return atFactor(*combo, widget, s);
}

bool scalesWithFactor(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
        return true;
    default:
        return false;
    }
}

} // namespace

FittedStyle::FittedStyle(QStyle* base)
    : QProxyStyle(base)
{
}

int FittedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (!scalesWithFactor(metric))
        return base;
    const double s = factorOf(widget);
    return s == 1.0 ? base : static_cast<int>(std::lround(base * s));
}

QRect FittedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                  const QWidget* widget) const
{
    const std::optional<QStyleOptionComboBox> scaled = selectorAtFactor(control, option, widget);
    if (!scaled)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    QRect r = QProxyStyle::subControlRect(control, &*scaled, sub, widget);
    if (sub == SC_ComboBoxEditField) {
        // Qt's own style lets the field reach one pixel into the arrow
        // button above 96 dpi, and an editable selector's text box would
        // cover the line between the two.
        const QRect arrow = QProxyStyle::subControlRect(control, &*scaled, SC_ComboBoxArrow, widget);
        if (scaled->direction == Qt::RightToLeft)
            r.setLeft(std::max(r.left(), arrow.right() + 1));
        else
            r.setRight(std::min(r.right(), arrow.left() - 1));
    }
    return r;
}

QStyle::SubControl FittedStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                      const QPoint& pos, const QWidget* widget) const
{
    const std::optional<QStyleOptionComboBox> scaled = selectorAtFactor(control, option, widget);
    return QProxyStyle::hitTestComplexControl(control, scaled ? &*scaled : option, pos, widget);
}

void FittedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const std::optional<QStyleOptionComboBox> scaled = selectorAtFactor(control, option, widget);
    QProxyStyle::drawComplexControl(control, scaled ? &*scaled : option, painter, widget);
}

} // namespace ui
