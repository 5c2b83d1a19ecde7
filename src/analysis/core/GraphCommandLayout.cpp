/*
 * Describes the graph window's command bar as data: a table of tools and a list of bands that
 * refer to those tools by name. tools() turns each table row into a ToolDef with localised texts,
 * and bands() groups tool names into the menu bar, three popups, the toolbar and the status band.
 * designed() returns both together. Every name comes from GraphCommandName, so this layout, the
 * file types and the dispatcher all use the same strings.
 */
#include "analysis/core/GraphCommandLayout.h"

#include "analysis/core/GraphCommandName.h"
#include "app/core/Strings.h"
#include "winutil/core/DesignedBand.h"

#include <QStringList>
#include <optional>

namespace {

namespace G = GraphCommandName;

// The width of the sport combo on the toolbar.
constexpr int SportListWidth = 130;

// One tool's texts. A missing caption or tooltip becomes an empty string, and popup names the band
// that the tool opens.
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
    {G::FileMenu, TextId::GraphFileMenu, {}, TextId::GraphMenuHelp, "", G::FileMenu},
    {G::Print, TextId::GraphPrint, {}, TextId::GraphPrintHelp, "File", ""},
    {G::PrintPreview, TextId::GraphPrintPreview, {}, TextId::GraphPrintPreviewHelp, "File", ""},
    {G::CopyToClipboard, TextId::GraphCopyToClipboard, {}, TextId::GraphCopyToClipboardHelp, "File", G::CopyToClipboard},
    {G::ClipboardBitmap, TextId::GraphClipboardBitmap, {}, TextId::GraphClipboardBitmapHelp, "CopyClip", ""},
    {G::ClipboardMetafile, TextId::GraphClipboardMetafile, {}, TextId::GraphClipboardMetafileHelp, "CopyClip", ""},
    {G::ClipboardEnhancedMetafile, TextId::GraphClipboardEnhancedMetafile, {}, TextId::GraphClipboardEnhancedMetafileHelp, "CopyClip", ""},
    {G::ClipboardStandardMetafile, TextId::GraphClipboardStandardMetafile, {}, TextId::GraphClipboardStandardMetafileHelp, "CopyClip", ""},
    {G::CopyToFile, TextId::GraphCopyToFile, {}, TextId::GraphCopyToFileHelp, "File", G::CopyToFile},
    {G::FileJpeg, TextId::GraphFileJpeg, {}, TextId::GraphFileJpegHelp, "CopyFile", ""},
    {G::FilePng, TextId::GraphFilePng, {}, TextId::GraphFilePngHelp, "CopyFile", ""},
    {G::FileBitmap, TextId::GraphFileBitmap, {}, TextId::GraphFileBitmapHelp, "CopyFile", ""},
    {G::FileMetafile, TextId::GraphFileMetafile, {}, TextId::GraphFileMetafileHelp, "CopyFile", ""},
    {G::FileEnhancedMetafile, TextId::GraphFileEnhancedMetafile, {}, TextId::GraphFileEnhancedMetafileHelp, "CopyFile", ""},
    {G::FileStandardMetafile, TextId::GraphFileStandardMetafile, {}, TextId::GraphFileStandardMetafileHelp, "CopyFile", ""},
    {G::Exit, TextId::GraphExit, {}, TextId::GraphExitHelp, "File", ""},
    {G::Yearly, TextId::GraphYearly, TextId::GraphYearlyTip, TextId::GraphYearlyHelp, "", ""},
    {G::Monthly, TextId::GraphMonthly, TextId::GraphMonthlyTip, TextId::GraphMonthlyHelp, "", ""},
    {G::Weekly, TextId::GraphWeekly, TextId::GraphWeeklyTip, TextId::GraphWeeklyHelp, "", ""},
    {G::ByTime, TextId::GraphByTime, TextId::GraphByTimeTip, TextId::GraphByTimeHelp, "", ""},
    {G::ByDistance, TextId::GraphByDistance, TextId::GraphByDistanceTip, TextId::GraphByDistanceHelp, "", ""},
    {G::ByNumber, TextId::GraphByNumber, TextId::GraphByNumberTip, TextId::GraphByNumberHelp, "", ""},
    {G::ByPace, TextId::GraphByPace, TextId::GraphByPaceTip, TextId::GraphByPaceHelp, "", ""},
    {G::SportList, TextId::GraphSportList, TextId::GraphSportListTip, TextId::GraphSportListHelp, "", ""},
    {G::HelpPane, {}, {}, TextId::GraphStatusHelp, "", ""},
    // Later additions keep the numbers of the tools above.
    {G::FileSvg, TextId::GraphFileSvg, {}, TextId::GraphFileSvgHelp, "CopyFile", ""},
    {G::FilePdf, TextId::GraphFilePdf, {}, TextId::GraphFilePdfHelp, "CopyFile", ""},
};
// clang-format on

using DesignedBand::band;
using DesignedBand::separated;

} // namespace

// Indexed by the DefaultGraphPeriod number, so index 0 is weekly even though the toolbar shows
// yearly first.
const char *const GraphCommandLayout::PeriodTools[3] = {G::Weekly, G::Monthly, G::Yearly};
// Indexed by GraphBy, from Time at 0 to Pace at 3.
const char *const GraphCommandLayout::GraphByTools[4]
    = {G::ByTime, G::ByDistance, G::ByNumber, G::ByPace};

CommandLayout GraphCommandLayout::designed()
{
    return {tools(), bands()};
}

QList<ToolDef> GraphCommandLayout::tools()
{
    QList<ToolDef> defs;
    // Ids follow table position starting at 1, so inserting a row mid-table would renumber every
    // tool after it; that is why new rows go at the end.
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
        // The sport list becomes a combo box 130 wide; every other tool keeps ToolDef's default
        // kind.
        if (entry.name == QLatin1String(SportList)) {
            entry.kind = ToolKind::Combo;
            entry.width = SportListWidth;
        } else if (entry.name == QLatin1String(HelpPane)) {
            entry.width = -1; // the rest of the status band
        }
        // ByTime, the first graph-by tool, starts checked, and every other tool starts unchecked.
        entry.checked = entry.name == QLatin1String(G::ByTime);
        defs.append(entry);
    }
    return defs;
}

// Each popup band carries the name that its opening tool gives in its popup field: FileMenu,
// CopyToClipboard and CopyToFile. MenuBar, Toolbar and StatusBand name bands only, not tools.
QList<BandDef> GraphCommandLayout::bands()
{
    using K = BandKind;
    // clang-format off
    return {
        band(MenuBar, K::MenuBar, TextId::GraphMenuBand, {G::FileMenu}),
        band(G::FileMenu, K::Popup, {},
             {G::Print, G::PrintPreview, G::CopyToClipboard, G::CopyToFile, separated(G::Exit)}),
        band(G::CopyToClipboard, K::Popup, {},
             {G::ClipboardBitmap, G::ClipboardMetafile, G::ClipboardEnhancedMetafile,
              G::ClipboardStandardMetafile}),
        band(G::CopyToFile, K::Popup, {},
             {G::FileJpeg, G::FilePng, G::FileBitmap, G::FileMetafile, G::FileEnhancedMetafile,
              G::FileStandardMetafile, G::FileSvg, G::FilePdf}),
        band(Toolbar, K::Toolbar, TextId::GraphToolbarBand,
             {G::Yearly, G::Monthly, G::Weekly, separated(G::ByTime), G::ByDistance, G::ByNumber,
              G::ByPace, separated(G::SportList)}),
        band(StatusBand, K::StatusBar, {}, {HelpPane}),
    };
    // clang-format on
}
