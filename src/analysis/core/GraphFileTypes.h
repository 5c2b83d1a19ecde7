#pragma once

#include "analysis/core/GraphCommandName.h"
#include "app/core/Strings.h"

#include <QString>
#include <optional>

// What a graph can be written as. The first six are numbered as the file
// commands of the graph window count them; SVG and PDF follow.
enum class GraphFileKind {
    Jpeg,
    Png,
    Bitmap,
    Metafile,
    EnhancedMetafile,
    StandardMetafile,
    Svg,
    Pdf
};

// The picture forms of the clipboard commands, numbered as the chart's
// picture formats: 1 bitmap, 2 metafile, 3 enhanced metafile, 4 standard
// (placeable) metafile.
enum class ClipboardPicture { Bitmap = 1, Metafile, EnhancedMetafile, StandardMetafile };

struct GraphFileType
{
    GraphFileKind kind;
    const char *tool;
    TextId extension; // the save dialog's default extension
    TextId filter;
};

// The graph window's print, clipboard and file commands, by tool name.
class GraphFileTypes
{
public:
    static constexpr const char *PrintTool = GraphCommandName::Print;
    static constexpr const char *PrintPreviewTool = GraphCommandName::PrintPreview;

    static const GraphFileType &of(GraphFileKind kind);
    static std::optional<GraphFileKind> fileKindOf(const QString &tool);
    static std::optional<ClipboardPicture> clipboardPictureOf(const QString &tool);
    // The kind of file that holds a picture of the clipboard's form.
    static GraphFileKind fileKindOf(ClipboardPicture picture);
};
