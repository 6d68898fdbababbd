#include "ui/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <map>
#include <csetjmp>
#include <cstdio>
#include <optional>

#include <jpeglib.h>

namespace ui {

namespace {

// libjpeg's own handler prints and calls exit(); this one jumps back to
// decodeInto so a damaged picture costs only the picture.
struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
};

[[noreturn]] void jumpOut(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->escape, 1);
}

// Warnings are libjpeg's word for damaged data it decoded anyway (a
// truncated file comes out grey at the bottom); count them quietly.
void countWarning(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++cinfo->err->num_warnings;
}

// Kept free of objects with destructors across the setjmp: a longjmp would
// skip them.
bool decodeInto(const QByteArray& data, QImage* out)
{
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = jumpOut;
    errors.pub.emit_message = countWarning;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Straight into Qt's 32-bit layout (0xffRRGGBB in native byte order),
    // so the picture needs no conversion before it is shown; libjpeg-turbo
    // fills the X byte with 0xff. Grey pictures come out the same way.
    cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&cinfo);
    *out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                  QImage::Format_RGB32);
    if (out->isNull()) { // a damaged header can claim any size
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    const bool clean = errors.pub.num_warnings == 0;
    jpeg_destroy_decompress(&cinfo);
    return clean;
}

// The name of a picture's resource below ":/pictures/", without ".jpg".
const char* resourceStem(Picture p)
{
    switch (p) {
    case Picture::LayoutAmerican: return "layout_american";
    case Picture::LayoutEuropean: return "layout_european";
    case Picture::Wheel0: return "wheel_0";
    case Picture::Wheel1: return "wheel_1";
    case Picture::Wheel2: return "wheel_2";
    case Picture::Wheel3: return "wheel_3";
    case Picture::WheelEuropean0: return "wheel_european_0";
    case Picture::WheelEuropean1: return "wheel_european_1";
    case Picture::WheelEuropean2: return "wheel_european_2";
    case Picture::WheelEuropean3: return "wheel_european_3";
    case Picture::OverviewAmerican: return "overview_american";
    case Picture::OverviewEuropean: return "overview_european";
    case Picture::About: return "about";
    }
    return "";
}

// The pictures shown at their own size have a copy drawn at twice the size.
// The About picture is always shown smaller than it was drawn.
bool hasDoubleSize(Picture p)
{
    return p != Picture::About;
}

constexpr std::size_t kPictureCount = static_cast<std::size_t>(Picture::About) + 1;

} // namespace

QImage decodeJpeg(const QByteArray& data)
{
    QImage image;
    if (!decodeInto(data, &image))
        return QImage();
    return image;
}

QString picturePath(Picture p, bool doubleSize)
{
    return QStringLiteral(":/pictures/") + QLatin1String(resourceStem(p))
        + (doubleSize && hasDoubleSize(p) ? QLatin1String("@2x.jpg") : QLatin1String(".jpg"));
}

QPixmap picture(Picture p)
{
    // Images, not pixmaps, are kept: a static QPixmap would outlive the
    // application object that pixmaps need.
    static std::array<std::optional<QImage>, kPictureCount> decoded;
    std::optional<QImage>& slot = decoded.at(static_cast<std::size_t>(p));
    if (!slot) {
        // Only the one size the screen wants is decoded. Marked with its
        // ratio, the double picture keeps its label's logical size.
        const bool doubleSize = hasDoubleSize(p) && qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
        const QString path = picturePath(p, doubleSize);
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QImage image = decodeJpeg(bytes);
        if (image.isNull())
            qWarning("The picture %s is missing or damaged", qPrintable(path));
        else if (doubleSize)
            image.setDevicePixelRatio(2.0);
        slot = std::move(image);
    }
    return QPixmap::fromImage(*slot);
}

QPixmap pictureAt(Picture p, QSize size, qreal ratio)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixels.isEmpty())
        return QPixmap();
    QFile file(picturePath(p, hasDoubleSize(p) && pixels.width() > picture(p).deviceIndependentSize().width()));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QImage source = decodeJpeg(bytes);
    if (source.isNull())
        return QPixmap();
    QImage image = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

Picture wheelPicture(int frame, rules::Wheel wheel)
{
    const int first = static_cast<int>(wheel == rules::Wheel::American ? Picture::Wheel0 : Picture::WheelEuropean0);
    return static_cast<Picture>(first + std::clamp(frame, 0, 3));
}

namespace {

// Watches a label's show events and puts the chosen picture on it.
class PictureOnShow : public QObject {
public:
    static constexpr const char* kProperty = "orvallePictureOnShow";

    PictureOnShow(QLabel* label, std::function<Picture()> which)
        : QObject(label)
        , label_(label)
        , which_(std::move(which))
    {
        label->installEventFilter(this);
        label->setProperty(kProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    }

    void update()
    {
        if (!label_->isVisible())
            return;
        const Picture now = which_();
        const QSize size = label_->size();
        const qreal ratio = label_->devicePixelRatioF();
        if (shown_ == now && shownSize_ == size && shownRatio_ == ratio)
            return;
        // At the size of its place the picture is shown as decoded; a place
        // drawn larger or smaller (the table fitted to its window) takes
        // the picture from the copy nearest that many device pixels.
        label_->setPixmap(size == drawnSize_ ? picture(now) : pictureAt(now, size, ratio));
        shown_ = now;
        shownSize_ = size;
        shownRatio_ = ratio;
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Resize)
            update();
        return false;
    }

private:
    QLabel* label_;
    QSize drawnSize_{label_->size()};
    std::function<Picture()> which_;
    std::optional<Picture> shown_;
    QSize shownSize_;
    qreal shownRatio_ = 0;
};

} // namespace

void pictureOnShow(QLabel* label, std::function<Picture()> which)
{
    new PictureOnShow(label, std::move(which));
}

void showPicture(QLabel* label)
{
    if (auto* watcher = static_cast<PictureOnShow*>(label->property(PictureOnShow::kProperty).value<QObject*>()))
        watcher->update();
}

QLabel* pictureLabel(QWidget* parent, const char* name, QRect r, std::function<Picture()> which, bool shown)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    pictureOnShow(l, std::move(which));
    l->setVisible(shown);
    return l;
}

QLabel* pictureLabel(QWidget* parent, const char* name, QRect r, Picture which, bool shown)
{
    return pictureLabel(parent, name, r, [which] { return which; }, shown);
}

namespace {

// The wheel icon in the sizes it was drawn in. Each size is read from its
// PNG only when something asks for it: the window needs one or two sizes,
// and reading all six would cost start-up for nothing.
class WheelIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest drawn size that covers the request, else the largest.
        const int wanted = std::max(size.width(), size.height());
        int side = kSides.back();
        for (int s : kSides)
            if (s >= wanted) {
                side = s;
                break;
            }
        QPixmap& p = cache_[side];
        if (p.isNull()) {
            // Read as PNG without asking: Qt asks every image-format
            // plugin, loading each, of a file whose format it guesses.
            QImageReader reader(QStringLiteral(":/pictures/icon_%1.png").arg(side), "png");
            reader.setAutoDetectImageFormat(false);
            p = QPixmap::fromImage(reader.read());
        }
        if (p.size() == size || p.isNull())
            return p;
        return p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int s : kSides)
            sizes << QSize(s, s);
        return sizes;
    }

    QIconEngine* clone() const override { return new WheelIconEngine(*this); }

private:
    static constexpr std::array<int, 6> kSides = {16, 32, 48, 64, 128, 256};
    std::map<int, QPixmap> cache_;
};

} // namespace

QIcon appIcon()
{
    return QIcon(new WheelIconEngine);
}

} // namespace ui
