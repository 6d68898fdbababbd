/*
 * Puts off making the style's standard icons until one is used. standardIcon returns a QIcon over
 * an engine that holds only a recipe; the first paint, pixmap, size or name query runs it against
 * the base style, and the engine answers from the kept icon after that.
 */
#include "ui/DeferredIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

namespace {

// An icon that is made by `make` the first time it is drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : make_(std::move(make))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // The copy takes an icon already made along; one cloned before first use runs the recipe for
    // itself.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon& icon()
    {
        // Tests the optional, not the icon, so even an empty result is kept and not made again.
        if (!icon_)
            icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(const QString& key)
    : QProxyStyle(key)
{
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An option lives only for the call: such an icon is made now.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Weak pointers, since the style or widget may be gone by first use: without the style the
    // icon is empty, without the widget the style gets null.
    return QIcon(new DeferredIconEngine(
        [base = QPointer<QStyle>(baseStyle()), widget = QPointer<QWidget>(const_cast<QWidget*>(widget)), icon] {
            return base ? base->standardIcon(icon, nullptr, widget) : QIcon();
        }));
}

} // namespace ui
