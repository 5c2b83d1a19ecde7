/*
 * Builds the main window's table of designed tools once, as CommandInfo values made by small
 * builder helpers that fill in texts, category, commit rule, shortcut, icon and designed states.
 * Tools of the numbered menu sequence take their three string numbers from their position; the
 * others name their texts through TextId. all() builds the table on its first call and keeps it,
 * find() builds a name-to-position hash over it on its own first call, and withIcons() filters it.
 * Every pointer handed out points into that static const list, so it stays valid for the rest of
 * the run.
 */
#include "mainwin/core/CommandTable.h"

#include "TextId.h"
#include "mainwin/core/CommandName.h"

#include <QHash>

namespace {

using C = CommitRule;
namespace N = CommandName;

// Tool n's texts sit at fixed offsets from these bases: Save, n = 17, gets caption 2017, tooltip
// 3017 and description 3117. Descriptions start only 100 above tooltips, so n has to stay below
// 100 to keep the two ranges apart.
constexpr int CaptionBase = 2000;
constexpr int ToolTipBase = 3000;
constexpr int DescriptionBase = 3100;

// Tool n of the menus, with its three texts.
CommandInfo numbered(const char *name, int n, const char *category, CommitRule commit,
    const char *shortcut = "", const char *icon = "")
{
    // Brace-initialising sets only the name; every other member keeps its default from CommandInfo
    // (a Button that is enabled and visible) until it is overwritten below.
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

// A menu header only opens its band, so it never dispatches (NoAction), and it carries the
// category the dispatcher treats as a built-in menu.
CommandInfo menu(const char *name, int n)
{
    return numbered(name, n, CommandTable::MenuCategory, C::NoAction);
}

// The seven sport tools share one category and differ only in their tag, 1 to 7 in table order;
// they store nothing before acting (None).
CommandInfo sport(const char *name, int n, int tag)
{
    CommandInfo info = numbered(name, n, CommandTable::SportCategory, C::None);
    info.tag = tag;
    return info;
}

// Graph tools store the pending record first (Always). Their tags follow those of the sport tools:
// the graph of sport tag 3 has tag 3.
CommandInfo graph(const char *name, int n, int tag)
{
    CommandInfo info = numbered(name, n, CommandTable::GraphCategory, C::Always);
    info.tag = tag;
    return info;
}

// Import of workouts from device and log files, after Append.
CommandInfo importCommand()
{
    // Its texts are named TextId entries, not 2000 + n, because it stands outside the numbered
    // menu sequence; like the other import tools it starts disabled.
    CommandInfo info {N::Import};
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
    CommandInfo info {N::ImportFolder};
    info.caption = int(TextId::ImportFolderCommandCaption);
    info.toolTip = int(TextId::ImportFolderCommandTip);
    info.description = int(TextId::ImportFolderCommandHelp);
    info.category = "File";
    info.commit = C::Always;
    info.enabled = false;
    return info;
}

// The windows of records, strength and training load, after Totals.
CommandInfo insightCommand(
    const char *name, TextId caption, TextId toolTip, TextId description, const char *icon)
{
    // All three share the Tools category and the Always rule; only their texts and icon differ.
    CommandInfo info {name};
    info.caption = int(caption);
    info.toolTip = int(toolTip);
    info.description = int(description);
    info.category = "Tools";
    info.commit = C::Always;
    info.icon = icon;
    return info;
}

// A toolbar drop-down that holds the three. The designed toolbar is full at
// the window's designed width, so the drop-down is not on it: the user adds
// it (or any of the three) when customising the toolbar.
CommandInfo insightMenu()
{
    CommandInfo info = insightCommand(N::InsightMenu, TextId::InsightMenuCaption,
        TextId::InsightMenuTip, TextId::InsightMenuHelp, "emblem-favorite");
    // The drop-down reuses the insight builder for its texts and icon, but since it only opens a
    // band, its Always rule is replaced by NoAction.
    info.commit = C::NoAction;
    return info;
}

// Import of the new activities of a device plugged in as a drive, after
// Import Folder.
CommandInfo importFromDeviceCommand()
{
    CommandInfo info {N::ImportFromDevice};
    info.caption = int(TextId::ImportDeviceCommandCaption);
    info.toolTip = int(TextId::ImportDeviceCommandTip);
    info.description = int(TextId::ImportDeviceCommandHelp);
    info.category = "File";
    info.commit = C::Always;
    info.enabled = false;
    return info;
}

// Takes back the last delete or store of a workout; on while there is one.
// Ctrl+Z stays the text boxes' own undo, and Ctrl+Shift+Z their redo.
CommandInfo undoRecordCommand()
{
    CommandInfo info {N::UndoRecord};
    info.caption = int(TextId::UndoRecordCaption);
    info.toolTip = int(TextId::UndoRecordTip);
    info.description = int(TextId::UndoRecordHelp);
    info.category = "Record";
    info.commit = C::Always;
    // Ctrl+Alt+Z, because plain and shifted Ctrl+Z are left to the text boxes.
    info.shortcut = "Ctrl+Alt+Z";
    info.enabled = false;
    return info;
}

// Takes its argument by value, so it can wrap a builder's result directly and hand back the
// changed copy.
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

// Recent-file slots have a description but no caption or tooltip, and they start hidden.
CommandInfo recentFile(const char *name)
{
    CommandInfo info {name};
    info.description = int(TextId::OpensThisDatabase);
    info.category = "File";
    info.commit = C::WhenDatabaseOpen;
    info.visible = false;
    return info;
}

CommandInfo pane(CommandInfo info, int width)
{
    info.width = width;
    // A status pane never stores the record: NoAction panes keep NoAction, and any other rule
    // becomes None. CapsLockPane comes in as None and stays None; HelpPane stays NoAction.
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
    // The separator before the recent files belongs to File and starts hidden, like the slots it
    // heads.
    CommandInfo mruSeparator {N::RecentFileSeparator, ToolKind::Separator};
    mruSeparator.category = "File";
    mruSeparator.commit = C::NoAction;
    mruSeparator.visible = false;

    // Number 62 puts its texts at 2062, 3062 and 3162. It becomes a 140-pixel combo, starts
    // disabled, and leaves the storing of the record to its own action (Inside).
    CommandInfo insertFrequent = numbered(N::InsertTemplate, 62, "Record", C::Inside);
    insertFrequent.kind = ToolKind::Combo;
    insertFrequent.enabled = false;
    insertFrequent.width = 140;

    // The date and time panes have only a tooltip; both are NoAction, so pane() below keeps them
    // that way.
    CommandInfo dates {N::DatePane};
    dates.toolTip = int(TextId::CurrentDateTip);
    dates.category = "Status";
    dates.commit = C::NoAction;
    CommandInfo times {N::TimePane};
    times.toolTip = int(TextId::CurrentTimeTip);
    times.category = "Status";
    times.commit = C::NoAction;

    // clang-format off
    return {
        menu(N::FileMenu, 1),
        numbered(N::New,     2, "File", C::WhenDatabaseOpen, "Ctrl+N", "document-new"),
        numbered(N::Open,    3, "File", C::WhenDatabaseOpen, "Ctrl+O", "document-open"),
        numbered(N::Close,   4, "File", C::WhenDatabaseOpen, "Ctrl+W"),
        numbered(N::Append,  5, "File", C::Always),
        importCommand(),
        importFolderCommand(),
        importFromDeviceCommand(),
        numbered(N::Compact, 6, "File", C::None),
        numbered(N::Repair,  7, "File", C::None),
        mruSeparator,
        recentFile(N::RecentFile1),
        recentFile(N::RecentFile2),
        recentFile(N::RecentFile3),
        recentFile(N::RecentFile4),
        numbered(N::Exit,    8, "File", C::None, "Ctrl+Q"),

        menu(N::EditMenu, 9),
        designedOff(numbered(N::Undo,  10, "Edit", C::None, "Ctrl+Z")),
        designedOff(numbered(N::Cut,   11, "Edit", C::None, "Ctrl+X")),
        designedOff(numbered(N::Copy,  12, "Edit", C::None, "Ctrl+C")),
        designedOff(numbered(N::Paste, 13, "Edit", C::None, "Ctrl+V")),
        numbered(N::Options, 14, "Edit", C::WhenDatabaseOpen),

        menu(N::RecordMenu, 15),
        numbered(N::Insert,   16, "Record", C::Always, "", "list-add"),
        designedOff(numbered(N::Save, 17, "Record", C::Inside, "Ctrl+S", "document-save")),
        numbered(N::Delete,   18, "Record", C::None, "", "list-remove"),
        numbered(N::Cancel,   19, "Record", C::None, "", "edit-undo"),
        undoRecordCommand(),
        numbered(N::Details,  20, "Record", C::Always, "", "document-properties"),
        numbered(N::Bookmark, 21, "Record", C::Always, "", "bookmark-new"),
        designedOff(numbered(N::ReturnToBookmark, 22, "Record", C::Always, "", "go-jump")),
        designedOff(numbered(N::First,    23, "Record", C::Always, "Ctrl+Home", "go-first")),
        designedOff(numbered(N::PageUp,   24, "Record", C::Always, "Ctrl+PgUp", "media-seek-backward")),
        designedOff(numbered(N::Next,     25, "Record", C::Always, "", "go-previous")),
        designedOff(numbered(N::Previous, 26, "Record", C::Always, "", "go-next")),
        designedOff(numbered(N::PageDown, 27, "Record", C::Always, "Ctrl+PgDown", "media-seek-forward")),
        designedOff(numbered(N::Last,     28, "Record", C::Always, "Ctrl+End", "go-last")),

        menu(N::ToolsMenu, 29),
        numbered(N::Templates, 30, "Tools", C::Always),
        numbered(N::FindByDate,     31, "Tools", C::Always, "Ctrl+F", "edit-find"),
        numbered(N::QueryByExample,      32, "Tools", C::Always, "", "system-search"),
        designedOff(numbered(N::EndQueryByExample, 33, "Tools", C::None, "", "edit-clear")),
        numbered(N::Totals,   34, "Tools", C::Always, "", "accessories-calculator"),
        insightCommand(N::PersonalRecords, TextId::RecordsCommandCaption,
            TextId::RecordsCommandTip, TextId::RecordsCommandHelp, "emblem-favorite"),
        insightCommand(N::Strength, TextId::StrengthCommandCaption, TextId::StrengthCommandTip,
            TextId::StrengthCommandHelp, "veltro-strength"),
        insightCommand(N::TrainingLoad, TextId::LoadCommandCaption, TextId::LoadCommandTip,
            TextId::LoadCommandHelp, "utilities-system-monitor"),
        insightMenu(),
        numbered(N::GraphMenu,    35, "Tools", C::NoAction),
        graph(N::GraphCycling,  36, 1),
        graph(N::GraphRunning,  37, 2),
        graph(N::GraphSwimming, 38, 3),
        graph(N::GraphWalking,  39, 4),
        graph(N::GraphWeights,  40, 5),
        graph(N::GraphAerobics, 41, 6),
        graph(N::GraphMisc,     42, 7),
        hidden(graph(N::GraphWeight,    43, 0)),
        hidden(graph(N::GraphHeartRate, 44, 0)),
        numbered(N::Report,   45, "Tools", C::Always, "", "document-print-preview"),

        menu(N::SportMenu, 46),
        sport(N::SportCycling,  47, 1),
        sport(N::SportRunning,  48, 2),
        sport(N::SportSwimming, 49, 3),
        sport(N::SportWalking,  50, 4),
        sport(N::SportWeights,  51, 5),
        sport(N::SportAerobics, 52, 6),
        sport(N::SportMisc,     53, 7),

        menu(N::HelpMenu, 54),
        numbered(N::HelpContents, 55, "Help", C::None),
        numbered(N::HelpSearch,   56, "Help", C::None),
        numbered(N::WebMenu,  57, "Help", C::NoAction),
        numbered(N::Support,   58, "Help", C::None),
        numbered(N::HomePage,  59, "Help", C::None),
        numbered(N::About,     60, "Help", C::None),

        numbered(N::GraphDefault, 61, "Tools", C::Always, "", "x-office-spreadsheet"),
        insertFrequent,

        pane(numbered(N::HelpPane, 63, "Status", C::NoAction), -1),
        pane(numbered(N::CapsLockPane, 64, "Status", C::None), 44),
        pane(numbered(N::NumLockPane,  65, "Status", C::None), 44),
        pane(dates, 90),
        pane(times, 70),
    };
    // clang-format on
}

} // namespace

const QList<CommandInfo> &CommandTable::all()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation happen once even when several threads call at the same moment.
    static const QList<CommandInfo> table = buildTable();
    return table;
}

const CommandInfo *CommandTable::find(const QString &name)
{
    // The index is built on the first call of find() and holds positions, not pointers. If two
    // tools shared a name, insert would keep the later position.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> positions;
        for (int i = 0; i < all().size(); ++i)
            positions.insert(QLatin1String(all().at(i).name), i);
        return positions;
    }();
    // The lookup is exact and case-sensitive; a name that is not in the table gets -1 and so a
    // null pointer.
    const int i = index.value(name, -1);
    return i < 0 ? nullptr : &all().at(i);
}

QList<const CommandInfo *> CommandTable::withIcons()
{
    QList<const CommandInfo *> tools;
    // *info.icon is the first character, so the test keeps every tool whose icon name is not
    // empty.
    for (const CommandInfo &info : all())
        if (*info.icon)
            tools.append(&info);
    return tools;
}
