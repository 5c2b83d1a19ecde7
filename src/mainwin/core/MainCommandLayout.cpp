#include "mainwin/core/MainCommandLayout.h"

#include "app/core/Strings.h"
#include "mainwin/core/CommandTable.h"

#include <QStringList>

namespace {

enum : int { MainMenuName = 4001, MainToolbarName = 4003, StatusBandName = 4004 };

// "|name" begins a group: a separator comes before the tool.
QList<BandEntry> entries(const QStringList &names)
{
    QList<BandEntry> list;
    for (const QString &name : names) {
        const bool group = name.startsWith(u'|');
        list.append({group ? name.mid(1) : name, group});
    }
    return list;
}

BandDef band(const char *name, BandKind kind, int caption, const QStringList &tools)
{
    BandDef entry;
    entry.name = QLatin1String(name);
    entry.kind = kind;
    entry.caption = caption ? Strings::text(caption) : QString();
    entry.dock = kind == BandKind::StatusBar ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
    entry.tools = entries(tools);
    return entry;
}

// Tools that open a popup band, with the band.
const QList<QPair<QString, QString>> &popups()
{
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

QList<ToolDef> MainCommandLayout::tools()
{
    QList<ToolDef> specs;
    int id = 0;
    for (const CommandInfo &info : CommandTable::all()) {
        ToolDef entry;
        entry.name = QLatin1String(info.name);
        entry.id = ++id;
        entry.kind = info.kind;
        entry.caption = textOf(info.caption);
        entry.toolTip = textOf(info.toolTip);
        entry.description = textOf(info.description);
        entry.category = QLatin1String(info.category);
        entry.tag = info.tag;
        entry.enabled = info.enabled;
        entry.visible = info.visible;
        entry.width = info.width;
        entry.popup = popupOf(entry.name);
        specs.append(entry);
    }
    return specs;
}

QList<BandDef> MainCommandLayout::bands()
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
             {"abNew", "abOpen", "abClose", "|abAppend", "abImport", "abImportFolder", "abCompact", "abRepair", "abMRUSep",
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
