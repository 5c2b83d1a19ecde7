#pragma once

#include "analysis/core/GraphFileTypes.h"
#include "analysis/core/GraphImageOptions.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>

class QMimeData;
class QPaintDevice;

// A picture of a graph, painted on demand into whatever the export needs:
// an image for JPEG, PNG and bitmap files and the clipboard's bitmap, and
// paint devices that keep the drawing as vectors for SVG, PDF and the
// metafiles. The paint function draws the picture at its size in pixels over
// the whole device.
class GraphPicture
{
public:
    using Paint = std::function<void(QPaintDevice &device, const QSize &size)>;

    GraphPicture(const QSize &size, Paint paint);

    QSize size() const { return m_size; }
    // The picture on a white ground.
    QImage image() const;
    // The file's bytes; empty when the picture could not be encoded.
    QByteArray encode(GraphFileKind kind, const GraphImageOptions &options) const;
    // Writes the file whole or not at all: an existing file is replaced, and
    // a failed write leaves nothing behind. False on failure.
    bool writeFile(const QString &path, GraphFileKind kind, const GraphImageOptions &options) const;
    // What goes on the clipboard: the image for a bitmap; for a metafile its
    // bytes under the metafile types, with SVG and the image beside them so
    // that every program finds a form it takes. Null when encoding failed.
    QMimeData *clipboardData(ClipboardPicture picture) const;

    // The types under which the metafile forms go on the clipboard.
    static QStringList mimeTypes(GraphFileKind kind);

private:
    QByteArray encodeImage(const char *format, const GraphImageOptions &options) const;
    QByteArray encodeJpeg(const GraphImageOptions &options) const;
    QByteArray encodeSvg() const;
    QByteArray encodePdf() const;
    QByteArray encodeMetafile(GraphFileKind kind) const;

    QSize m_size;
    Paint m_paint;
};
