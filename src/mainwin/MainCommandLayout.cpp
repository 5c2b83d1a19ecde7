/*
 * Builds the main window's designed command layout in code: every CommandTable entry becomes a
 * tool numbered in table order, and a fixed list of bands places those tools on the menu bar, the
 * toolbar, the popup menus and the status band. A leading bar on a tool name in a band list begins
 * a separator group, and a small table ties each tool that opens a submenu to the popup band it
 * opens. Captions come from Strings::text by number, with zero meaning no caption.
 */
#include "mainwin/MainCommandLayout.h"

#include "app/Strings.h"
#include "mainwin/CommandTable.h"

#include <QStringList>

namespace {

// Numbers for the captions of the three top-level bands; band() hands them to Strings::text.
enum : int { MainMenuName = 4001, MainToolbarName = 4003, StatusBandName = 4004 };

// "|name" begins a group: a separator comes before the tool.
QList<BandEntry> entries(const QStringList &names)
{
    QList<BandEntry> list;
    for (const QString &name : names) {
        // For example "|abFirst" gives the entry {"abFirst", true} and "abNew" gives {"abNew",
        // false}; the bar never reaches the stored tool name.
        const bool group = name.startsWith(u'|');
        list.append({group ? name.mid(1) : name, group});
    }
    return list;
}

BandSpec band(const char *name, BandKind kind, int caption, const QStringList &tools)
{
    BandSpec spec;
    spec.name = QLatin1String(name);
    spec.kind = kind;
    spec.caption = caption ? Strings::text(caption) : QString();
    // Only the status band docks at the bottom; the menu bar, the toolbar and the popups are all
    // given the top area.
    spec.dock = kind == BandKind::StatusBar ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
    spec.tools = entries(tools);
    return spec;
}

// Tools that open a popup band, with the band.
const QList<QPair<QString, QString>> &popups()
{
    // Built once, on the first call. abGraph and abOrrinweb open bands with other names, so a
    // tool's band cannot be derived from the tool's own name.
    static const QList<QPair<QString, QString>> list = {
        {"mnuFile", "mnuFile"},
        {"mnuEdit", "mnuEdit"},
        {"mnuRecord", "mnuRecord"},
        {"mnuTools", "mnuTools"},
        {"mnuSport", "mnuSport"},
        {"mnuHelp", "mnuHelp"},
        {"abGraph", "mnuGraph"},
        {"abOrrinweb", "mnuWeb"},
    };
    return list;
}

QString popupOf(const QString &tool)
{
    for (const auto &[name, band] : popups())
        if (name == tool)
            return band;
    // A tool not in the list opens nothing, which the empty band name stands for.
    return {};
}

QString textOf(int number)
{
    return number ? Strings::text(number) : QString();
}

} // namespace

CommandLayout MainCommandLayout::designed()
{
    return {tools(), bands()};
}

QList<ToolSpec> MainCommandLayout::tools()
{
    QList<ToolSpec> specs;
    // Ids start at 1 and follow CommandTable order, so the third table entry gets id 3 whatever
    // its name.
    int id = 0;
    for (const CommandInfo &info : CommandTable::all()) {
        ToolSpec spec;
        spec.name = QLatin1String(info.name);
        spec.id = ++id;
        spec.kind = info.kind;
        spec.caption = textOf(info.caption);
        spec.toolTip = textOf(info.toolTip);
        spec.description = textOf(info.description);
        spec.category = QLatin1String(info.category);
        spec.tag = info.tag;
        spec.enabled = info.enabled;
        spec.visible = info.visible;
        spec.width = info.width;
        spec.popup = popupOf(spec.name);
        specs.append(spec);
    }
    return specs;
}

QList<BandSpec> MainCommandLayout::bands()
{
    using K = BandKind;
    // clang-format off
    return {
        band(MenuBar, K::MenuBar, MainMenuName,
             {"mnuFile", "mnuEdit", "mnuRecord", "mnuTools", "mnuSport", "mnuHelp"}),
        band(Toolbar, K::Toolbar, MainToolbarName,
             {"abNew", "abOpen", "|abFirst", "abPageup", "abNext", "abPrevious", "abPagedown",
              "abLast", "abInsert", "abSave", "abDelete", "abCancel", "|abDetails",
              "|abBookmark", "abReturn", "abFind", "|abTotals", "abGraphdefault", "abReport",
              "|abQbe", "abEndqbe", "|abInsertfrequent"}),
        band("mnuFile", K::Popup, 0,
             {"abNew", "abOpen", "abClose", "|abAppend", "abCompact", "abRepair", "abMRUSep",
              "MRUFile1", "MRUFile2", "MRUFile3", "MRUFile4", "|abExit"}),
        band("mnuEdit", K::Popup, 0,
             {"|abUndo", "abCut", "abCopy", "abPaste", "|abOptions"}),
        band("mnuRecord", K::Popup, 0,
             {"abInsert", "abSave", "abDelete", "abCancel", "|abDetails", "|abBookmark",
              "abReturn", "|abFirst", "abPageup", "abNext", "abPrevious", "abPagedown",
              "abLast"}),
        band("mnuTools", K::Popup, 0,
             {"abFrequent", "|abFind", "abQbe", "abEndqbe", "|abTotals", "abGraph", "abReport"}),
        band("mnuSport", K::Popup, 0,
             {"abScycling", "abSrunning", "abSswimming", "abSwalking", "abSweights",
              "abSaerobics", "abSMisc"}),
        band("mnuGraph", K::Popup, 0,
             {"abGcycling", "abGrunning", "abGswimming", "abGwalking", "abGweights",
              "abGaerobics", "abGmisc", "abGweight", "abGheartrate"}),
        band("mnuHelp", K::Popup, 0,
             {"abHcontents", "abHsearch", "|abOrrinweb", "|abAbout"}),
        band("mnuWeb", K::Popup, 0, {"abSupport", "abHomepage"}),
        band(StatusBand, K::StatusBar, StatusBandName,
             {"sbHelpText", "sbCAPS", "sbNUM", "sbDates", "sbTime"}),
    };
    // clang-format on
}
