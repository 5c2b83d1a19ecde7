/*
 * Routes the command bar's signals to the editor, the feature windows and a table of actions keyed
 * by tool name. A click plays a sound, then goes one of three ways: sport tools pass their tag to
 * the editor, graph tools open a graph, and any other tool runs its named action once the command
 * table's commit rule allows it. Opening a band updates the Sport or Edit menu before the bar
 * refreshes. Hovering writes the tool's description into the help pane. An error from the bar ends
 * in a message and the window closing.
 */
#include "mainwin/ui/CommandDispatcher.h"

#include "app/core/AppState.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/ui/EditCommands.h"
#include "mainwin/ui/FeatureWindows.h"
#include "mainwin/ui/RecordEditor.h"
#include "sports/core/SportChoice.h"
#include "winutil/ui/CommandBar.h"

namespace {
// A tool with this description shows the customize-toolbar text in the help pane instead of the
// description itself.
constexpr char MoreToolsDescription[] = "tbtMoreTools";

} // namespace

CommandDispatcher::CommandDispatcher(CommandBar &bar, QWidget &window, AppState &state,
    const MainSession &session, RecordEditor &editor, FeatureWindows &features)
    : m_bar(bar)
    , m_window(window)
    , m_state(state)
    , m_session(session)
    , m_editor(editor)
    , m_features(features)
{
    // The edit actions go in first, so a later setActions() entry with the same name replaces
    // them.
    addEditActions();
    connectBar();
}

void CommandDispatcher::connectBar()
{
    CommandBar *bar = &m_bar;
    connect(bar, &CommandBar::toolClick, this, &CommandDispatcher::dispatchCommand);
    connect(bar, &CommandBar::bandOpen, this, &CommandDispatcher::bandOpening);
    // Entering a tool or a menu item shows its help; leaving a tool puts the pane back to the
    // ready text.
    connect(bar, &CommandBar::mouseEnter, this, [this](CommandTool *t) { showToolHelp(t, true); });
    connect(bar, &CommandBar::mouseExit, this, [this](CommandTool *t) { showToolHelp(t, false); });
    connect(
        bar, &CommandBar::menuItemEnter, this, [this](CommandTool *t) { showToolHelp(t, true); });
    // Only the template combo acts on a selection change; changes in any other combo are ignored.
    connect(bar, &CommandBar::comboSelChange, this, [this](CommandTool *tool) {
        if (tool->name() == QLatin1String(CommandName::InsertTemplate))
            m_editor.insertTemplate(tool->comboText());
    });
    connect(bar, &CommandBar::error, this, &CommandDispatcher::barError);
}

void CommandDispatcher::setActions(const QHash<QString, Action> &actions)
{
    // QHash::insert replaces an existing key, so entries already in the table but absent from the
    // argument are kept.
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        m_actions.insert(it.key(), it.value());
}

void CommandDispatcher::addEditActions()
{
    // Each lambda keeps its own name, so one handler, editCommand(), serves all four commands.
    for (const char *name :
        {CommandName::Undo, CommandName::Cut, CommandName::Copy, CommandName::Paste})
        m_actions.insert(
            QLatin1String(name), [this, name](CommandTool *) { editCommand(QLatin1String(name)); });
}

void CommandDispatcher::dispatchCommand(CommandTool *tool)
{
    if (!tool)
        return;
    // An exception from any route is reported over the window and ends this click only.
    try {
        m_bar.playSound(QStringLiteral("MenuCommand"));
        // Sport tools skip both the commit and the action table; the tool's tag alone chooses the
        // sport.
        if (tool->category() == QLatin1String(CommandTable::SportCategory)) {
            m_editor.chooseSport(tool->tag());
            return;
        }
        if (tool->category() == QLatin1String(CommandTable::GraphCategory)) {
            dispatchGraph(tool);
            return;
        }
        dispatchByName(tool);
    } catch (const std::exception &error) {
        reportError(error, &m_window);
    }
}

void CommandDispatcher::dispatchGraph(CommandTool *tool)
{
    const QString name = tool->name();
    // Weight and Heart Rate graph a field. Every other graph tool graphs sports: the all-sports
    // tool is recognised by its name, the others by their tag.
    if (name == QLatin1String(CommandName::GraphWeight)
        || name == QLatin1String(CommandName::GraphHeartRate)) {
        m_features.showFieldGraph(name == QLatin1String(CommandName::GraphWeight)
                ? GraphKind::Weight
                : GraphKind::HeartRate);
        return;
    }
    m_features.showSportGraph(name == QLatin1String(SportMenus::AllSportsGraph)
            ? SportChoice::allSports()
            : SportChoice::at(tool->tag()));
}

void CommandDispatcher::dispatchByName(CommandTool *tool)
{
    const auto action = m_actions.constFind(tool->name());
    // A name with no action does nothing, and no commit is attempted for it.
    if (action == m_actions.constEnd())
        return;
    // A refused commit cancels the command, leaving the pending changes in place.
    if (!commitFirst(tool->name()))
        return;
    (*action)(tool);
}

bool CommandDispatcher::commitFirst(const QString &toolName)
{
    const CommandInfo *info = CommandTable::find(toolName);
    // Commands missing from the table run without committing.
    if (!info)
        return true;
    switch (info->commit) {
    case CommitRule::Always:
        return m_editor.commitPendingChanges();
    case CommitRule::WhenDatabaseOpen:
        // With no database open there is nothing to commit, so the command runs.
        return !m_state.databaseOpen() || m_editor.commitPendingChanges();
    default:
        return true;
    }
}

void CommandDispatcher::editCommand(const QString &name)
{
    QWidget *focused = m_window.focusWidget();
    CommandBar *bar = &m_bar;
    const auto enable = [bar](const char *tool, bool on) {
        if (CommandTool *t = bar->tool(QLatin1String(tool)))
            t->setEnabled(on);
    };
    // After Cut or Copy, Paste and Undo become available and Cut and Copy stay off until an Undo
    // turns them back on; Paste leaves the tool states as they are.
    if (name == QLatin1String(CommandName::Cut) || name == QLatin1String(CommandName::Copy)) {
        if (name == QLatin1String(CommandName::Cut))
            EditCommands::cut(focused);
        else
            EditCommands::copy(focused);
        enable(CommandName::Paste, true);
        enable(CommandName::Undo, true);
        enable(CommandName::Cut, false);
        enable(CommandName::Copy, false);
    } else if (name == QLatin1String(CommandName::Undo)) {
        EditCommands::undo(focused);
        enable(CommandName::Cut, true);
        enable(CommandName::Copy, true);
    } else if (name == QLatin1String(CommandName::Paste)) {
        EditCommands::paste(focused);
    }
}

void CommandDispatcher::bandOpening(CommandBand *band)
{
    m_bar.playSound(QStringLiteral("MenuPopup"));
    if (band->name() == QLatin1String(CommandName::SportMenu))
        checkCurrentSport(band);
    else if (band->name() == QLatin1String(CommandName::EditMenu))
        updateEditMenu();
    // The refresh makes the checks and enabled states set above visible in the opening band.
    m_bar.refresh();
}

void CommandDispatcher::checkCurrentSport(CommandBand *band)
{
    // Sports count from 1 and band positions from 0, so sport 3 checks position 2; sport 0 gives
    // -1 and leaves every tool unchecked.
    const int current = m_session.currentSport() - 1;
    for (int position = 0; position < band->count(); ++position)
        band->tool(position)->setChecked(position == current);
}

void CommandDispatcher::updateEditMenu()
{
    QWidget *focused = m_window.focusWidget();
    CommandBar *bar = &m_bar;
    CommandBand *edit = bar->band(QLatin1String(CommandName::EditMenu));
    // Tools missing from the bar are skipped. Outside a text box the edit band's first four tools
    // are disabled, and a missing band is skipped.
    if (EditCommands::isTextBox(focused)) {
        const bool selection = EditCommands::hasSelection(focused);
        const bool clipboardText = !Platform::instance().clipboardText().isEmpty();
        const QList<QPair<const char *, bool>> states
            = {{CommandName::Undo, EditCommands::canUndo(focused)}, {CommandName::Cut, selection},
                {CommandName::Copy, selection}, {CommandName::Paste, clipboardText}};
        for (const auto &[name, on] : states)
            if (CommandTool *tool = bar->tool(QLatin1String(name)))
                tool->setEnabled(on);
        return;
    }
    // Undo, Cut, Copy and Paste are the band's first four tools.
    for (int position = 0; edit && position < 4 && position < edit->count(); ++position)
        edit->tool(position)->setEnabled(false);
}

void CommandDispatcher::showToolHelp(CommandTool *tool, bool entered)
{
    // Leaving a tool, or a null tool, gives an empty description, which shows the ready text.
    const QString description = entered && tool ? tool->description() : QString();
    if (description == QLatin1String(MoreToolsDescription))
        showPaneText(Strings::text(TextId::ClickToCustomizeToolbar));
    else
        showPaneText(description.isEmpty() ? Strings::text(TextId::Ready) : description);
}

void CommandDispatcher::showPaneText(const QString &text)
{
    CommandBar *bar = &m_bar;
    const QString pane = QLatin1String(CommandName::HelpPane);
    // Unchanged text returns early, so the bar is not refreshed on every pointer move over the
    // same tool.
    if (bar->paneText(pane) == text)
        return;
    bar->setPaneText(pane, text);
    bar->refresh();
}

void CommandDispatcher::barError(int number, const QString &description, bool *cancelDisplay)
{
    showMessage(Strings::text(TextId::ErrorNumber) + QString::number(number)
            + QStringLiteral("\r\n") + description,
        MsgStyle::OkOnly, appTitle(), &m_window);
    // This sets the bar's flag so that it shows no message of its own after this one, and the
    // window then closes.
    if (cancelDisplay)
        *cancelDisplay = true;
    m_window.close();
}
