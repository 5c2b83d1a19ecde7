/*
 * Maps the graph window's tool names to file kinds and clipboard picture forms, and maps a file
 * kind to its tool and save-dialog texts. The Types table is looked up both by position and by
 * tool name.
 */
#include "analysis/core/GraphFileTypes.h"

#include "analysis/core/GraphCommandName.h"

#include <iterator>

namespace {

namespace G = GraphCommandName;

// clang-format off
const GraphFileType Types[] = {
    {GraphFileKind::Jpeg, G::FileJpeg, TextId::GraphJpegExt, TextId::GraphJpegFilter},
    {GraphFileKind::Png, G::FilePng, TextId::GraphPngExt, TextId::GraphPngFilter},
    {GraphFileKind::Bitmap, G::FileBitmap, TextId::GraphBitmapExt, TextId::GraphBitmapFilter},
    {GraphFileKind::Metafile, G::FileMetafile, TextId::GraphMetafileExt, TextId::GraphMetafileFilter},
    {GraphFileKind::EnhancedMetafile, G::FileEnhancedMetafile, TextId::GraphEnhancedMetafileExt, TextId::GraphEnhancedMetafileFilter},
    {GraphFileKind::StandardMetafile, G::FileStandardMetafile, TextId::GraphStandardMetafileExt, TextId::GraphStandardMetafileFilter},
    {GraphFileKind::Svg, G::FileSvg, TextId::GraphSvgExt, TextId::GraphSvgFilter},
    {GraphFileKind::Pdf, G::FilePdf, TextId::GraphPdfExt, TextId::GraphPdfFilter},
};

// Listed in ClipboardPicture order, so the position plus 1 gives the picture number.
const char *const ClipboardTools[] = {
    G::ClipboardBitmap, G::ClipboardMetafile, G::ClipboardEnhancedMetafile, G::ClipboardStandardMetafile};
// clang-format on

} // namespace

// Indexes Types by the enum's value, so the table must keep GraphFileKind order.
const GraphFileType &GraphFileTypes::of(GraphFileKind kind)
{
    return Types[int(kind)];
}

// Any name that is not a file tool, such as a print or clipboard tool, gives nullopt.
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

// The value shifts up by one: Bitmap 1 becomes kind 2, Bitmap, and StandardMetafile 4 becomes kind
// 5, StandardMetafile.
GraphFileKind GraphFileTypes::fileKindOf(ClipboardPicture picture)
{
    // The clipboard's forms are the file kinds Bitmap to StandardMetafile.
    return GraphFileKind(int(picture) + 1);
}
