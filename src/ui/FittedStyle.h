#pragma once
// The parts of a control the style draws at its own fixed size, drawn at the
// factor of the scaled area the control stands in: a check box's or radio
// button's mark and its spacing, a selector's arrow button and its arrow.
// The area already sets every control's place and font at that factor; with
// this the style's own parts grow with them, so a fitted table is the
// described one made larger rather than larger text beside small marks. At
// a factor of 1 (fitting off) every call is the base style's as it is.

#include <QProxyStyle>

namespace ui {

class FittedStyle : public QProxyStyle {
public:
    // Takes `base` (the application's own style, or a proxy over it).
    explicit FittedStyle(QStyle* base);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& pos,
                                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace ui
