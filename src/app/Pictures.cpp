#include "app/Pictures.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <optional>

#include <jpeglib.h>

namespace app {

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
    cinfo.out_color_space = JCS_RGB; // grey pictures come out as RGB too
    jpeg_start_decompress(&cinfo);
    *out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                  QImage::Format_RGB888);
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

const char* resourcePath(Picture p)
{
    switch (p) {
    case Picture::LayoutAmerican: return ":/pictures/layout_american.jpg";
    case Picture::LayoutEuropean: return ":/pictures/layout_european.jpg";
    case Picture::Wheel0: return ":/pictures/wheel_0.jpg";
    case Picture::Wheel1: return ":/pictures/wheel_1.jpg";
    case Picture::Wheel2: return ":/pictures/wheel_2.jpg";
    case Picture::Wheel3: return ":/pictures/wheel_3.jpg";
    case Picture::OverviewAmerican: return ":/pictures/overview_american.jpg";
    case Picture::OverviewEuropean: return ":/pictures/overview_european.jpg";
    case Picture::About: return ":/pictures/about.jpg";
    }
    return "";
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

QPixmap picture(Picture p)
{
    // Images, not pixmaps, are kept: a static QPixmap would outlive the
    // application object that pixmaps need.
    static std::array<std::optional<QImage>, kPictureCount> decoded;
    std::optional<QImage>& slot = decoded.at(static_cast<std::size_t>(p));
    if (!slot) {
        const QString path = QString::fromLatin1(resourcePath(p));
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QImage image = decodeJpeg(bytes);
        if (image.isNull())
            qWarning("The picture %s is missing or damaged", qPrintable(path));
        slot = image.convertToFormat(QImage::Format_RGB32);
    }
    return QPixmap::fromImage(*slot);
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace app
