#pragma once
// The style's own icons made when first drawn rather than when asked for.
// Asking the style for an icon reads its file's format, and Qt reads an
// unnamed format by loading every image-format plugin to ask each one: the
// menu bar alone asks for one it shows only when its menus do not fit.

#include <QProxyStyle>

namespace ui {

class DeferredIconStyle : public QProxyStyle {
public:
    // Over the style named `key` (the application's own).
    explicit DeferredIconStyle(const QString& key);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace ui
