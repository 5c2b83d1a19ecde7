/*
 * Turns one paint callback and a pixel size into pictures: a white RGB image, JPEG, PNG or BMP
 * bytes, SVG, PDF or a Windows metafile. Each encoding runs the callback afresh on its own device,
 * so nothing is drawn until output is asked for. writeFile and clipboardData build on these
 * encoders, and writeFile treats empty bytes as failure.
 */
#include "analysis/ui/GraphPicture.h"

#include "analysis/core/EmfCanvas.h"
#include "analysis/core/InterlacedPng.h"
#include "analysis/core/MetafilePaintDevice.h"
#include "analysis/core/WmfCanvas.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Pictures are drawn at the screen's standard 96 pixels an inch, so that
// texts keep their size against the rest of the chart on every device.
constexpr int Dpi = 96;
// 96 dots an inch in dots a metre: 96 / 0.0254 is 3779.5, rounded to 3780.
constexpr int DotsPerMeter = 3780;
// 72 points an inch over 96 pixels gives 0.75, so an 800 by 600 chart makes a 600 by 450 point PDF
// page.
constexpr double PointsPerPixel = 72.0 / Dpi;

} // namespace

GraphPicture::GraphPicture(const QSize &size, Paint paint)
    : m_size(size)
    , m_paint(std::move(paint))
{
}

QImage GraphPicture::image() const
{
    QImage image(m_size, QImage::Format_RGB32);
    // An empty size, or one Qt cannot allocate, gives a null image, returned unpainted; the
    // encoders then fail and clipboardData returns null.
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    // RGB32 has no alpha, so this white fill is what shows wherever the chart does not paint.
    image.fill(Qt::white);
    m_paint(image, m_size);
    return image;
}

QByteArray GraphPicture::encode(GraphFileKind kind, const GraphImageOptions &options) const
{
    switch (kind) {
    case GraphFileKind::Jpeg:
        return encodeJpeg(options);
    case GraphFileKind::Png:
        // Interlaced PNG is written by InterlacedPng; plain PNG and BMP go through Qt's image
        // writer.
        return options.pngInterlaced ? InterlacedPng::encode(image()) : encodeImage("png", options);
    case GraphFileKind::Bitmap:
        return encodeImage("bmp", options);
    case GraphFileKind::Svg:
        return encodeSvg();
    case GraphFileKind::Pdf:
        return encodePdf();
    case GraphFileKind::Metafile:
    case GraphFileKind::EnhancedMetafile:
    case GraphFileKind::StandardMetafile:
        return encodeMetafile(kind);
    }
    // A kind outside the enum falls through to empty bytes, which writeFile treats as failure.
    return {};
}

QByteArray GraphPicture::encodeImage(const char *format, const GraphImageOptions &) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A failed write, such as of a null image, returns empty bytes rather than a partial buffer.
    return writer.write(image()) ? bytes : QByteArray();
}

QByteArray GraphPicture::encodeJpeg(const GraphImageOptions &options) const
{
    QImage picture = image();
    if (options.jpegGrayScale)
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality is clamped, so 120 is written as 100 and -5 as 0.
    writer.setQuality(qBound(0, options.jpegQuality, 100));
    writer.setOptimizedWrite(options.jpegCompression);
    writer.setProgressiveScanWrite(options.jpegProgressive);
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray GraphPicture::encodeSvg() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(m_size);
    // The view box equals the size, so one SVG unit is one chart pixel.
    svg.setViewBox(QRect(QPoint(0, 0), m_size));
    svg.setResolution(Dpi);
    m_paint(svg, m_size);
    return bytes;
}

QByteArray GraphPicture::encodePdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this block so it is destroyed, and done with the buffer, before the
        // bytes are returned.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(m_size) * PointsPerPixel, QPageSize::Point));
        // Zero margins make the page exactly the chart's size, so the chart fills it.
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(Dpi);
        m_paint(pdf, m_size);
    }
    return bytes;
}

// The standard metafile is the placeable form of the Windows metafile.
QByteArray GraphPicture::encodeMetafile(GraphFileKind kind) const
{
    std::unique_ptr<MetafileCanvas> canvas;
    // Only the enhanced kind uses EMF; Metafile and StandardMetafile both use WMF, the flag being
    // true only for StandardMetafile.
    if (kind == GraphFileKind::EnhancedMetafile)
        canvas = std::make_unique<EmfCanvas>(m_size);
    else
        canvas = std::make_unique<WmfCanvas>(m_size, kind == GraphFileKind::StandardMetafile);
    {
        // The device is scoped so painting has ended before finish collects the canvas's bytes.
        MetafilePaintDevice device(m_size, *canvas);
        m_paint(device, m_size);
    }
    return canvas->finish();
}

bool GraphPicture::writeFile(
    const QString &path, GraphFileKind kind, const GraphImageOptions &options) const
{
    const QByteArray bytes = encode(kind, options);
    // Empty bytes stop here, before any file is created or touched.
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    // Never write the target directly: a failure would leave it half written.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels the save, leaving any existing file at path as it was; commit moves
    // the new file into place and reports whether that worked.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QStringList GraphPicture::mimeTypes(GraphFileKind kind)
{
    // Each list offers the same bytes under several names, so a receiving program can find one it
    // knows.
    if (kind == GraphFileKind::EnhancedMetafile)
        return {QStringLiteral("image/x-emf"), QStringLiteral("image/emf"),
            QStringLiteral("application/x-openoffice-emf;windows_formatname=\"Image EMF\"")};
    return {QStringLiteral("image/x-wmf"), QStringLiteral("image/wmf"),
        QStringLiteral("application/x-openoffice-wmf;windows_formatname=\"Image WMF\"")};
}

QMimeData *GraphPicture::clipboardData(ClipboardPicture picture) const
{
    const QImage bitmap = image();
    // Without a bitmap nothing goes on the clipboard, and the caller shows the warning.
    if (bitmap.isNull())
        return nullptr;
    auto *data = new QMimeData;
    if (picture != ClipboardPicture::Bitmap) {
        const GraphFileKind kind = GraphFileTypes::fileKindOf(picture);
        const QByteArray metafile = encodeMetafile(kind);
        // A metafile that fails to encode is left out, but SVG and the bitmap are still offered.
        if (!metafile.isEmpty())
            for (const QString &type : mimeTypes(kind))
                data->setData(type, metafile);
        data->setData(QStringLiteral("image/svg+xml"), encodeSvg());
    }
    // The bitmap is set for every form, so a program that reads only images can still paste.
    data->setImageData(bitmap);
    return data;
}
