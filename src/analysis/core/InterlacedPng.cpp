/*
 * Encodes a QImage as an interlaced PNG. It converts the image to 24-bit RGB, collects row
 * pointers into that pixel buffer, and lets libpng write through a callback that appends to a
 * QByteArray. encode creates the libpng structures and destroys them whether or not writeRows
 * succeeds, so the error jump only has to return false.
 */
#include "analysis/core/InterlacedPng.h"

#include <QImage>
#include <png.h>
#include <vector>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    // The io pointer is the QByteArray handed to png_set_write_fn below.
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flushNothing(png_structp)
{
}

// libpng reports errors by a long jump back here; nothing on this frame
// needs destroying but what the caller frees afterwards.
bool writeRows(png_structp png, png_infop info, const QImage &rgb, QByteArray *out)
{
    std::vector<png_bytep> rows(size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
    // A libpng error returns here with a nonzero value, which reports failure.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Required with Adam7 so that png_write_image writes every interlace pass from the full rows.
    png_set_interlace_handling(png);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

} // namespace

QByteArray InterlacedPng::encode(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray out;
    // Without an info struct nothing is written, yet png is still destroyed below.
    const bool written = info && writeRows(png, info, rgb, &out);
    png_destroy_write_struct(&png, &info);
    return written ? out : QByteArray();
}
