#include "mainwin/core/CommandTable.h"

#include "TextId.h"

#include <QHash>

namespace {

using C = CommitRule;

constexpr int CaptionBase = 2000;
constexpr int ToolTipBase = 3000;
constexpr int DescriptionBase = 3100;

enum : int {
    OpensThisDatabase = 3268,
    CurrentDateTip = 2298,
    CurrentTimeTip = 2299,
};

// Tool n of the menus, with its three texts.
CommandInfo numbered(const char *name, int n, const char *category, CommitRule commit,
    const char *shortcut = "", const char *icon = "")
{
    CommandInfo info {name};
    info.caption = CaptionBase + n;
    info.toolTip = ToolTipBase + n;
    info.description = DescriptionBase + n;
    info.category = category;
    info.commit = commit;
    info.shortcut = shortcut;
    info.icon = icon;
    return info;
}

CommandInfo menu(const char *name, int n)
{
    return numbered(name, n, CommandTable::MenuCategory, C::NoAction);
}

CommandInfo sport(const char *name, int n, int tag)
{
    CommandInfo info = numbered(name, n, CommandTable::SportCategory, C::None);
    info.tag = tag;
    return info;
}

CommandInfo graph(const char *name, int n, int tag)
{
    CommandInfo info = numbered(name, n, CommandTable::GraphCategory, C::Always);
    info.tag = tag;
    return info;
}

// Import of workouts from device and log files, after Append.
CommandInfo importCommand()
{
    CommandInfo info {"abImport"};
    info.caption = int(TextId::ImportCommandCaption);
    info.toolTip = int(TextId::ImportCommandTip);
    info.description = int(TextId::ImportCommandHelp);
    info.category = "File";
    info.commit = C::Always;
    info.enabled = false;
    return info;
}

// Import of every workout file of a folder, after Import.
CommandInfo importFolderCommand()
{
    CommandInfo info {"abImportFolder"};
    info.caption = int(TextId::ImportFolderCommandCaption);
    info.toolTip = int(TextId::ImportFolderCommandTip);
    info.description = int(TextId::ImportFolderCommandHelp);
    info.category = "File";
    info.commit = C::Always;
    info.enabled = false;
    return info;
}

CommandInfo designedOff(CommandInfo info)
{
    info.enabled = false;
    return info;
}

CommandInfo hidden(CommandInfo info)
{
    info.visible = false;
    return info;
}

CommandInfo recentFile(const char *name)
{
    CommandInfo info {name};
    info.description = OpensThisDatabase;
    info.category = "File";
    info.commit = C::WhenDatabaseOpen;
    info.visible = false;
    return info;
}

CommandInfo pane(CommandInfo info, int width)
{
    info.width = width;
    info.commit = info.commit == C::NoAction ? C::NoAction : C::None;
    return info;
}

// Shortcuts are the usual ones where a caption names a usual command; the
// record moves take Ctrl, so that the keys keep their meaning in the boxes.
// Tools that only a state routine may switch on (Save, Return to Bookmark,
// End QBE, the moves, the edit commands and the frequent list) start
// disabled.
QList<CommandInfo> buildTable()
{
    CommandInfo mruSeparator {"abMRUSep", ToolKind::Separator};
    mruSeparator.category = "File";
    mruSeparator.commit = C::NoAction;
    mruSeparator.visible = false;

    CommandInfo insertFrequent = numbered("abInsertfrequent", 62, "Record", C::Inside);
    insertFrequent.kind = ToolKind::Combo;
    insertFrequent.enabled = false;
    insertFrequent.width = 140;

    CommandInfo dates {"sbDates"};
    dates.toolTip = CurrentDateTip;
    dates.category = "Status";
    dates.commit = C::NoAction;
    CommandInfo times {"sbTime"};
    times.toolTip = CurrentTimeTip;
    times.category = "Status";
    times.commit = C::NoAction;

    // clang-format off
    return {
        menu("mnuFile", 1),
        numbered("abNew",     2, "File", C::WhenDatabaseOpen, "Ctrl+N", "document-new"),
        numbered("abOpen",    3, "File", C::WhenDatabaseOpen, "Ctrl+O", "document-open"),
        numbered("abClose",   4, "File", C::WhenDatabaseOpen, "Ctrl+W"),
        numbered("abAppend",  5, "File", C::Always),
        importCommand(),
        importFolderCommand(),
        numbered("abCompact", 6, "File", C::None),
        numbered("abRepair",  7, "File", C::None),
        mruSeparator,
        recentFile("MRUFile1"),
        recentFile("MRUFile2"),
        recentFile("MRUFile3"),
        recentFile("MRUFile4"),
        numbered("abExit",    8, "File", C::None, "Ctrl+Q"),

        menu("mnuEdit", 9),
        designedOff(numbered("abUndo",  10, "Edit", C::None, "Ctrl+Z")),
        designedOff(numbered("abCut",   11, "Edit", C::None, "Ctrl+X")),
        designedOff(numbered("abCopy",  12, "Edit", C::None, "Ctrl+C")),
        designedOff(numbered("abPaste", 13, "Edit", C::None, "Ctrl+V")),
        numbered("abOptions", 14, "Edit", C::WhenDatabaseOpen),

        menu("mnuRecord", 15),
        numbered("abInsert",   16, "Record", C::Always, "", "list-add"),
        designedOff(numbered("abSave", 17, "Record", C::Inside, "Ctrl+S", "document-save")),
        numbered("abDelete",   18, "Record", C::None, "", "list-remove"),
        numbered("abCancel",   19, "Record", C::None, "", "edit-undo"),
        numbered("abDetails",  20, "Record", C::Always, "", "document-properties"),
        numbered("abBookmark", 21, "Record", C::Always, "", "bookmark-new"),
        designedOff(numbered("abReturn", 22, "Record", C::Always, "", "go-jump")),
        designedOff(numbered("abFirst",    23, "Record", C::Always, "Ctrl+Home", "go-first")),
        designedOff(numbered("abPageup",   24, "Record", C::Always, "Ctrl+PgUp", "media-seek-backward")),
        designedOff(numbered("abNext",     25, "Record", C::Always, "", "go-previous")),
        designedOff(numbered("abPrevious", 26, "Record", C::Always, "", "go-next")),
        designedOff(numbered("abPagedown", 27, "Record", C::Always, "Ctrl+PgDown", "media-seek-forward")),
        designedOff(numbered("abLast",     28, "Record", C::Always, "Ctrl+End", "go-last")),

        menu("mnuTools", 29),
        numbered("abFrequent", 30, "Tools", C::Always),
        numbered("abFind",     31, "Tools", C::Always, "Ctrl+F", "edit-find"),
        numbered("abQbe",      32, "Tools", C::Always, "", "system-search"),
        designedOff(numbered("abEndqbe", 33, "Tools", C::None, "", "edit-clear")),
        numbered("abTotals",   34, "Tools", C::Always, "", "accessories-calculator"),
        numbered("abGraph",    35, "Tools", C::NoAction),
        graph("abGcycling",  36, 1),
        graph("abGrunning",  37, 2),
        graph("abGswimming", 38, 3),
        graph("abGwalking",  39, 4),
        graph("abGweights",  40, 5),
        graph("abGaerobics", 41, 6),
        graph("abGmisc",     42, 7),
        hidden(graph("abGweight",    43, 0)),
        hidden(graph("abGheartrate", 44, 0)),
        numbered("abReport",   45, "Tools", C::Always, "", "document-print-preview"),

        menu("mnuSport", 46),
        sport("abScycling",  47, 1),
        sport("abSrunning",  48, 2),
        sport("abSswimming", 49, 3),
        sport("abSwalking",  50, 4),
        sport("abSweights",  51, 5),
        sport("abSaerobics", 52, 6),
        sport("abSMisc",     53, 7),

        menu("mnuHelp", 54),
        numbered("abHcontents", 55, "Help", C::None),
        numbered("abHsearch",   56, "Help", C::None),
        numbered("abOrrinweb",  57, "Help", C::NoAction),
        numbered("abSupport",   58, "Help", C::None),
        numbered("abHomepage",  59, "Help", C::None),
        numbered("abAbout",     60, "Help", C::None),

        numbered("abGraphdefault", 61, "Tools", C::Always, "", "x-office-spreadsheet"),
        insertFrequent,

        pane(numbered("sbHelpText", 63, "Status", C::NoAction), -1),
        pane(numbered("sbCAPS", 64, "Status", C::None), 44),
        pane(numbered("sbNUM",  65, "Status", C::None), 44),
        pane(dates, 90),
        pane(times, 70),
    };
    // clang-format on
}

} // namespace

const QList<CommandInfo> &CommandTable::all()
{
    static const QList<CommandInfo> table = buildTable();
    return table;
}

const CommandInfo *CommandTable::find(const QString &name)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> positions;
        for (int i = 0; i < all().size(); ++i)
            positions.insert(QLatin1String(all().at(i).name), i);
        return positions;
    }();
    const int i = index.value(name, -1);
    return i < 0 ? nullptr : &all().at(i);
}

int CommandTable::idOf(const QString &name)
{
    const CommandInfo *info = find(name);
    return info ? int(info - all().constData()) + 1 : 0;
}

QList<const CommandInfo *> CommandTable::withIcons()
{
    QList<const CommandInfo *> tools;
    for (const CommandInfo &info : all())
        if (*info.icon)
            tools.append(&info);
    return tools;
}
