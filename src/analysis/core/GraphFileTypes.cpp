#include "analysis/core/GraphFileTypes.h"

#include <iterator>

namespace {

// clang-format off
const GraphFileType Types[] = {
    {GraphFileKind::Jpeg, "mnuCFJPEG", TextId::GraphJpegExt, TextId::GraphJpegFilter},
    {GraphFileKind::Png, "mnuCFPNG", TextId::GraphPngExt, TextId::GraphPngFilter},
    {GraphFileKind::Bitmap, "mnuCFBitmap", TextId::GraphBitmapExt, TextId::GraphBitmapFilter},
    {GraphFileKind::Metafile, "mnuCFMetafile", TextId::GraphMetafileExt, TextId::GraphMetafileFilter},
    {GraphFileKind::EnhancedMetafile, "mnuCFEnhancedMetafile", TextId::GraphEnhancedMetafileExt, TextId::GraphEnhancedMetafileFilter},
    {GraphFileKind::StandardMetafile, "mnuCFStandardMetafile", TextId::GraphStandardMetafileExt, TextId::GraphStandardMetafileFilter},
    {GraphFileKind::Svg, "mnuCFSVG", TextId::GraphSvgExt, TextId::GraphSvgFilter},
    {GraphFileKind::Pdf, "mnuCFPDF", TextId::GraphPdfExt, TextId::GraphPdfFilter},
};

const char *const ClipboardTools[] = {
    "mnuCCBitmap", "mnuCCMetafile", "mnuCCEnhancedMetafile", "mnuCCStandardMetafile"};
// clang-format on

} // namespace

const GraphFileType &GraphFileTypes::of(GraphFileKind kind)
{
    return Types[int(kind)];
}

std::optional<GraphFileKind> GraphFileTypes::fileKindOf(const QString &tool)
{
    for (const GraphFileType &type : Types)
        if (tool == QLatin1String(type.tool))
            return type.kind;
    return std::nullopt;
}

std::optional<ClipboardPicture> GraphFileTypes::clipboardPictureOf(const QString &tool)
{
    for (int i = 0; i < int(std::size(ClipboardTools)); ++i)
        if (tool == QLatin1String(ClipboardTools[i]))
            return ClipboardPicture(i + 1);
    return std::nullopt;
}

GraphFileKind GraphFileTypes::fileKindOf(ClipboardPicture picture)
{
    // The clipboard's forms are the file kinds Bitmap to StandardMetafile.
    return GraphFileKind(int(picture) + 1);
}
