#include "analysis/core/GraphCommandLayout.h"

#include "app/core/Strings.h"

#include <QStringList>
#include <optional>

namespace {

constexpr int SportListWidth = 130;

struct ToolText
{
    const char *name;
    std::optional<TextId> caption;
    std::optional<TextId> toolTip;
    TextId description;
    const char *category;
    const char *popup;
};

// clang-format off
const ToolText Tools[] = {
    {"mnuFile", TextId::GraphFileMenu, {}, TextId::GraphMenuHelp, "", "mnuFile"},
    {"mnuPrint", TextId::GraphPrint, {}, TextId::GraphPrintHelp, "File", ""},
    {"mnuPrintPreview", TextId::GraphPrintPreview, {}, TextId::GraphPrintPreviewHelp, "File", ""},
    {"mnuCopyClip", TextId::GraphCopyToClipboard, {}, TextId::GraphCopyToClipboardHelp, "File", "mnuCopyClip"},
    {"mnuCCBitmap", TextId::GraphClipboardBitmap, {}, TextId::GraphClipboardBitmapHelp, "CopyClip", ""},
    {"mnuCCMetafile", TextId::GraphClipboardMetafile, {}, TextId::GraphClipboardMetafileHelp, "CopyClip", ""},
    {"mnuCCEnhancedMetafile", TextId::GraphClipboardEnhancedMetafile, {}, TextId::GraphClipboardEnhancedMetafileHelp, "CopyClip", ""},
    {"mnuCCStandardMetafile", TextId::GraphClipboardStandardMetafile, {}, TextId::GraphClipboardStandardMetafileHelp, "CopyClip", ""},
    {"mnuCopyFile", TextId::GraphCopyToFile, {}, TextId::GraphCopyToFileHelp, "File", "mnuCopyFile"},
    {"mnuCFJPEG", TextId::GraphFileJpeg, {}, TextId::GraphFileJpegHelp, "CopyFile", ""},
    {"mnuCFPNG", TextId::GraphFilePng, {}, TextId::GraphFilePngHelp, "CopyFile", ""},
    {"mnuCFBitmap", TextId::GraphFileBitmap, {}, TextId::GraphFileBitmapHelp, "CopyFile", ""},
    {"mnuCFMetafile", TextId::GraphFileMetafile, {}, TextId::GraphFileMetafileHelp, "CopyFile", ""},
    {"mnuCFEnhancedMetafile", TextId::GraphFileEnhancedMetafile, {}, TextId::GraphFileEnhancedMetafileHelp, "CopyFile", ""},
    {"mnuCFStandardMetafile", TextId::GraphFileStandardMetafile, {}, TextId::GraphFileStandardMetafileHelp, "CopyFile", ""},
    {"mnuExit", TextId::GraphExit, {}, TextId::GraphExitHelp, "File", ""},
    {"bdGraphYear", TextId::GraphYearly, TextId::GraphYearlyTip, TextId::GraphYearlyHelp, "", ""},
    {"bdGraphMonth", TextId::GraphMonthly, TextId::GraphMonthlyTip, TextId::GraphMonthlyHelp, "", ""},
    {"bdGraphWeek", TextId::GraphWeekly, TextId::GraphWeeklyTip, TextId::GraphWeeklyHelp, "", ""},
    {"bdGraphTime", TextId::GraphByTime, TextId::GraphByTimeTip, TextId::GraphByTimeHelp, "", ""},
    {"bdGraphDistance", TextId::GraphByDistance, TextId::GraphByDistanceTip, TextId::GraphByDistanceHelp, "", ""},
    {"bdGraphNumber", TextId::GraphByNumber, TextId::GraphByNumberTip, TextId::GraphByNumberHelp, "", ""},
    {"bdGraphPace", TextId::GraphByPace, TextId::GraphByPaceTip, TextId::GraphByPaceHelp, "", ""},
    {"bdGraphSport", TextId::GraphSportList, TextId::GraphSportListTip, TextId::GraphSportListHelp, "", ""},
    {"stbHelpText", {}, {}, TextId::GraphStatusHelp, "", ""},
    // Later additions keep the numbers of the tools above.
    {"mnuCFSVG", TextId::GraphFileSvg, {}, TextId::GraphFileSvgHelp, "CopyFile", ""},
    {"mnuCFPDF", TextId::GraphFilePdf, {}, TextId::GraphFilePdfHelp, "CopyFile", ""},
};
// clang-format on

// "|name" begins a group: a separator comes before the tool.
BandDef band(
    const char *name, BandKind kind, std::optional<TextId> caption, const QStringList &tools)
{
    BandDef entry;
    entry.name = QLatin1String(name);
    entry.kind = kind;
    entry.caption = caption ? Strings::text(*caption) : QString();
    entry.dock = kind == BandKind::StatusBar ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
    for (const QString &tool : tools) {
        const bool group = tool.startsWith(u'|');
        entry.tools.append({group ? tool.mid(1) : tool, group});
    }
    return entry;
}

} // namespace

const char *const GraphCommandLayout::PeriodTools[3]
    = {"bdGraphWeek", "bdGraphMonth", "bdGraphYear"};
const char *const GraphCommandLayout::GraphByTools[4]
    = {"bdGraphTime", "bdGraphDistance", "bdGraphNumber", "bdGraphPace"};

CommandLayout GraphCommandLayout::designed()
{
    return {tools(), bands()};
}

QList<ToolDef> GraphCommandLayout::tools()
{
    QList<ToolDef> defs;
    int id = 0;
    for (const ToolText &text : Tools) {
        ToolDef entry;
        entry.name = QLatin1String(text.name);
        entry.id = ++id;
        entry.caption = text.caption ? Strings::text(*text.caption) : QString();
        entry.toolTip = text.toolTip ? Strings::text(*text.toolTip) : QString();
        entry.description = Strings::text(text.description);
        entry.category = QLatin1String(text.category);
        entry.popup = QLatin1String(text.popup);
        if (entry.name == QLatin1String(SportList)) {
            entry.kind = ToolKind::Combo;
            entry.width = SportListWidth;
        } else if (entry.name == QLatin1String(HelpPane)) {
            entry.width = -1; // the rest of the status band
        }
        entry.checked = entry.name == QLatin1String("bdGraphTime");
        defs.append(entry);
    }
    return defs;
}

QList<BandDef> GraphCommandLayout::bands()
{
    using K = BandKind;
    // clang-format off
    return {
        band(MenuBar, K::MenuBar, TextId::GraphMenuBand, {"mnuFile"}),
        band("mnuFile", K::Popup, {}, {"mnuPrint", "mnuPrintPreview", "mnuCopyClip", "mnuCopyFile", "|mnuExit"}),
        band("mnuCopyClip", K::Popup, {},
             {"mnuCCBitmap", "mnuCCMetafile", "mnuCCEnhancedMetafile", "mnuCCStandardMetafile"}),
        band("mnuCopyFile", K::Popup, {},
             {"mnuCFJPEG", "mnuCFPNG", "mnuCFBitmap", "mnuCFMetafile", "mnuCFEnhancedMetafile",
              "mnuCFStandardMetafile", "mnuCFSVG", "mnuCFPDF"}),
        band(Toolbar, K::Toolbar, TextId::GraphToolbarBand,
             {"bdGraphYear", "bdGraphMonth", "bdGraphWeek", "|bdGraphTime", "bdGraphDistance",
              "bdGraphNumber", "bdGraphPace", "|bdGraphSport"}),
        band(StatusBand, K::StatusBar, {}, {HelpPane}),
    };
    // clang-format on
}
