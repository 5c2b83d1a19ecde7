#include "mainwin/ui/CommandDispatcher.h"

#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainCommandLayout.h"
#include "winutil/ui/CommandBar.h"
#include "mainwin/ui/EditCommands.h"
#include "mainwin/ui/MainWindow.h"

namespace {

enum : int { Ready = 2257, ClickToCustomize = 2258, ErrorNumber = 2282 };
constexpr char MoreToolsDescription[] = "tbtMoreTools";
constexpr int NumLock = 1;
constexpr int CapsLock = 2;

} // namespace

CommandDispatcher::CommandDispatcher(MainWindow &window)
    : m_window(window)
{
    buildActions();
    connectBar();
}

void CommandDispatcher::connectBar()
{
    CommandBar *bar = m_window.commandBar();
    connect(bar, &CommandBar::toolClick, this, &CommandDispatcher::dispatchCommand);
    connect(bar, &CommandBar::bandOpen, this, &CommandDispatcher::bandOpening);
    connect(bar, &CommandBar::mouseEnter, this, [this](CommandTool *t) { showToolHelp(t, true); });
    connect(bar, &CommandBar::mouseExit, this, [this](CommandTool *t) { showToolHelp(t, false); });
    connect(
        bar, &CommandBar::menuItemEnter, this, [this](CommandTool *t) { showToolHelp(t, true); });
    connect(bar, &CommandBar::comboSelChange, this, [this](CommandTool *tool) {
        if (tool->name() == QLatin1String(MainCommandLayout::FrequentCombo))
            m_window.insertTemplate(tool->comboText());
    });
    connect(bar, &CommandBar::customizeEnd, this, [this](bool changed) {
        if (changed)
            m_window.saveToolbarChanges();
    });
    connect(bar, &CommandBar::resetRequested, this, [this] { m_window.restoreDefaultToolbars(); });
    connect(bar, &CommandBar::error, this, &CommandDispatcher::barError);
}

void CommandDispatcher::buildActions()
{
    MainWindow *w = &m_window;
    const auto call = [w](void (MainWindow::*routine)()) {
        return [w, routine](CommandTool *) { (w->*routine)(); };
    };
    m_actions = {
        {"abNew", call(&MainWindow::createNewDatabase)},
        {"abOpen", call(&MainWindow::openDatabaseFile)},
        {"abClose", call(&MainWindow::closeDatabase)},
        {"abAppend", call(&MainWindow::appendFromDatabase)},
        {"abImport", call(&MainWindow::importWorkouts)},
        {"abImportFolder", call(&MainWindow::importFolder)},
        {"abCompact", call(&MainWindow::compactDatabaseFile)},
        {"abRepair", call(&MainWindow::repairDatabaseFile)},
        {"abExit", [w](CommandTool *) { w->close(); }},
        {"abOptions", call(&MainWindow::showOptions)},
        {"abInsert", call(&MainWindow::newRecord)},
        {"abSave", [w](CommandTool *) { w->commitPendingChanges(); }},
        {"abDelete", call(&MainWindow::deleteRecord)},
        {"abCancel", call(&MainWindow::cancelChanges)},
        {"abDetails", call(&MainWindow::showDetails)},
        {"abBookmark", call(&MainWindow::setBookmark)},
        {"abReturn", call(&MainWindow::returnToBookmark)},
        {"abFirst", call(&MainWindow::moveToFirst)},
        {"abPageup", call(&MainWindow::movePageUp)},
        {"abNext", call(&MainWindow::moveUp)},
        {"abPrevious", call(&MainWindow::moveDown)},
        {"abPagedown", call(&MainWindow::movePageDown)},
        {"abLast", call(&MainWindow::moveToLast)},
        {"abFrequent", call(&MainWindow::showTemplates)},
        {"abFind", call(&MainWindow::findByDate)},
        {"abQbe", call(&MainWindow::startQueryByExample)},
        {"abEndqbe", call(&MainWindow::endQueryByExample)},
        {"abTotals", call(&MainWindow::showTotals)},
        {"abReport", call(&MainWindow::printReport)},
        {"abGraphdefault",
            [w](CommandTool *) {
                w->state().GraphSport = w->state().DefaultSport;
                w->showSportGraph();
            }},
        {"abHcontents", [w](CommandTool *) { w->showHelpTopic(0); }},
        {"abHsearch", [w](CommandTool *) { w->showHelpTopic(1); }},
        {"abSupport",
            [w](CommandTool *) {
                w->openWebPage(Settings::current().text(SettingsKey::SupportPage));
            }},
        {"abHomepage",
            [w](CommandTool *) {
                w->openWebPage(Settings::current().text(SettingsKey::HomePage));
            }},
        {"abAbout", call(&MainWindow::showAbout)},
        {"sbCAPS", [w](CommandTool *) { w->toggleLockKey(CapsLock); }},
        {"sbNUM", [w](CommandTool *) { w->toggleLockKey(NumLock); }},
    };
    for (int i = 1; i <= 4; ++i)
        m_actions.insert(QStringLiteral("MRUFile") + QString::number(i),
            [w](CommandTool *tool) { w->openRecentFile(tool->caption()); });
    for (const char *name : {"abUndo", "abCut", "abCopy", "abPaste"})
        m_actions.insert(
            QLatin1String(name), [this, name](CommandTool *) { editCommand(QLatin1String(name)); });
}

void CommandDispatcher::dispatchCommand(CommandTool *tool)
{
    if (!tool)
        return;
    try {
        m_window.commandBar()->playSound(QStringLiteral("MenuCommand"));
        if (tool->category() == QLatin1String(CommandTable::SportCategory)) {
            m_window.state().CurrentSport = tool->tag();
            m_window.selectSportImage();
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
    AppState &state = m_window.state();
    const QString name = tool->name();
    if (name == QLatin1String("abGweight") || name == QLatin1String("abGheartrate")) {
        state.GraphKind = name == QLatin1String("abGweight") ? 1 : 2;
        m_window.showFieldGraph();
        return;
    }
    state.GraphSport = name == QLatin1String("gAllsports") ? state.SportCount + 1 : tool->tag();
    m_window.showSportGraph();
}

void CommandDispatcher::dispatchByName(CommandTool *tool)
{
    const auto action = m_actions.constFind(tool->name());
    if (action == m_actions.constEnd())
        return;
    if (!commitFirst(tool->name()))
        return;
    (*action)(tool);
}

bool CommandDispatcher::commitFirst(const QString &toolName)
{
    const CommandInfo *info = CommandTable::find(toolName);
    if (!info)
        return true;
    switch (info->commit) {
    case CommitRule::Always:
        return m_window.commitPendingChanges();
    case CommitRule::WhenDatabaseOpen:
        return !m_window.state().DatabaseOpen || m_window.commitPendingChanges();
    default:
        return true;
    }
}

void CommandDispatcher::editCommand(const QString &name)
{
    QWidget *focused = m_window.focusWidget();
    CommandBar *bar = m_window.commandBar();
    const auto enable = [bar](const char *tool, bool on) {
        if (CommandTool *t = bar->tool(QLatin1String(tool)))
            t->setEnabled(on);
    };
    if (name == QLatin1String("abCut") || name == QLatin1String("abCopy")) {
        if (name == QLatin1String("abCut"))
            EditCommands::cut(focused);
        else
            EditCommands::copy(focused);
        enable("abPaste", true);
        enable("abUndo", true);
        enable("abCut", false);
        enable("abCopy", false);
    } else if (name == QLatin1String("abUndo")) {
        EditCommands::undo(focused);
        enable("abCut", true);
        enable("abCopy", true);
    } else if (name == QLatin1String("abPaste")) {
        EditCommands::paste(focused);
    }
}

void CommandDispatcher::bandOpening(CommandBand *band)
{
    m_window.commandBar()->playSound(QStringLiteral("MenuPopup"));
    if (band->name() == QLatin1String("mnuSport"))
        checkCurrentSport(band);
    else if (band->name() == QLatin1String("mnuEdit"))
        updateEditMenu();
    m_window.commandBar()->refresh();
}

void CommandDispatcher::checkCurrentSport(CommandBand *band)
{
    const int current = m_window.state().CurrentSport - 1;
    for (int position = 0; position < band->count(); ++position)
        band->tool(position)->setChecked(position == current);
}

void CommandDispatcher::updateEditMenu()
{
    QWidget *focused = m_window.focusWidget();
    CommandBar *bar = m_window.commandBar();
    CommandBand *edit = bar->band(QStringLiteral("mnuEdit"));
    if (EditCommands::isTextBox(focused)) {
        const bool selection = EditCommands::hasSelection(focused);
        const bool clipboardText = !Platform::instance().clipboardText().isEmpty();
        const QList<QPair<const char *, bool>> states = {{"abUndo", EditCommands::canUndo(focused)},
            {"abCut", selection}, {"abCopy", selection}, {"abPaste", clipboardText}};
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
    const QString description = entered && tool ? tool->description() : QString();
    if (description == QLatin1String(MoreToolsDescription))
        showPaneText(Strings::text(ClickToCustomize));
    else
        showPaneText(description.isEmpty() ? Strings::text(Ready) : description);
}

void CommandDispatcher::showPaneText(const QString &text)
{
    CommandBar *bar = m_window.commandBar();
    const QString pane = QLatin1String(MainCommandLayout::HelpPane);
    if (bar->paneText(pane) == text)
        return;
    bar->setPaneText(pane, text);
    bar->refresh();
}

void CommandDispatcher::barError(int number, const QString &description, bool *cancelDisplay)
{
    showMessage(
        Strings::text(ErrorNumber) + QString::number(number) + QStringLiteral("\r\n") + description,
        MsgStyle::OkOnly, appTitle(), &m_window);
    if (cancelDisplay)
        *cancelDisplay = true;
    m_window.close();
}
