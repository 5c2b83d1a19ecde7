/*
 * Owns every tool and band, by name and in creation order; bands reach tools back through the
 * CommandBarView interface. Hover, highlight and opening reports from the bands come here, where
 * they become the public signals and the help pane's text. Every click passes through
 * toolTriggered(), which counts it under the tool's name before emitting toolClick(). A whole
 * layout is rebuilt in a fixed order: bands, then tools with their popups, then each band's
 * entries. User changes are the toolbars that differ from the snapshot markDesigned() takes.
 */
#include "winutil/ui/CommandBar.h"

#include "app/core/Platform.h"
#include "winutil/core/CommandBarFile.h"
#include "winutil/core/CommandLayoutCheck.h"
#include "winutil/ui/ToolbarCustomizeDialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>

CommandBar::CommandBar(QMainWindow *host)
    : QObject(host)
    , m_host(host)
    , m_moreTools(new CommandTool(0, QStringLiteral("tbtMoreTools"), ToolKind::Button, this))
{
    m_moreTools->setDescription(QStringLiteral("tbtMoreTools"));
}

CommandBar::~CommandBar()
{
    // The guarded pointer is already null if the dialog closed and deleted itself.
    delete m_dialog;
    if (m_client)
        m_client->removeEventFilter(this);
    // Tools are cut from their popup bands before those bands are deleted, so no tool keeps a
    // pointer to a deleted band.
    for (CommandTool *t : std::as_const(m_toolOrder))
        CommandBand::attachPopup(t, nullptr);
    // Bands before tools: a band that outlived its tools would rebuild itself
    // while the bar is half gone.
    qDeleteAll(m_bandOrder);
    m_bandOrder.clear();
    m_bands.clear();
    // The more-tools tool is not in this list; it goes with the bar as its child.
    qDeleteAll(m_toolOrder);
    m_toolOrder.clear();
    m_tools.clear();
}

CommandTool *CommandBar::addTool(int id, const QString &name, ToolKind kind)
{
    if (name.isEmpty())
        return nullptr;
    // An existing tool comes back unchanged; the id and kind of this call are ignored.
    if (CommandTool *existing = tool(name))
        return existing;
    auto *t = new CommandTool(id, name, kind, this);
    // Icons given earlier through setToolIcons() reach tools made after that call.
    if (const auto icon = m_toolIcons.constFind(name); icon != m_toolIcons.constEnd())
        t->setIcon(*icon);
    connect(t, &QAction::triggered, this, [this, t] { toolTriggered(t); });
    connect(t, &CommandTool::comboActivated, this, [this, t] { Q_EMIT comboSelChange(t); });
    m_tools.insert(name, t);
    m_toolOrder.append(t);
    return t;
}

void CommandBar::setToolIcons(const QHash<QString, QIcon> &icons)
{
    m_toolIcons = icons;
    // The stored map is replaced; tools whose names are missing from the new map keep the icon
    // they already have.
    for (auto it = icons.cbegin(); it != icons.cend(); ++it)
        if (CommandTool *t = tool(it.key()))
            t->setIcon(*it);
}

bool CommandBar::removeTool(const QString &name)
{
    CommandTool *t = m_tools.take(name);
    if (!t)
        return false;
    m_toolOrder.removeOne(t);
    // Each band drops the tool by name and rebuilds before the tool is deleted.
    for (CommandBand *b : std::as_const(m_bandOrder))
        b->removeTool(name);
    delete t;
    return true;
}

CommandBand *CommandBar::addBand(const QString &name, BandKind kind, const QString &caption)
{
    if (name.isEmpty())
        return nullptr;
    if (CommandBand *existing = band(name))
        return existing->kind() == kind ? existing : nullptr;
    // For example, with a status band already present, adding a second status band under any other
    // name gives nullptr.
    const bool single = kind == BandKind::MenuBar || kind == BandKind::StatusBar;
    for (CommandBand *b : std::as_const(m_bandOrder))
        if (single && b->kind() == kind)
            return nullptr;
    auto *b = new CommandBand(*this, name, kind, this);
    connect(b, &CommandBand::pointerEntered, this, &CommandBar::pointerEntered);
    connect(b, &CommandBand::pointerLeft, this, &CommandBar::pointerLeft);
    connect(b, &CommandBand::actionHighlighted, this, &CommandBar::actionHighlighted);
    connect(b, &CommandBand::opening, this, &CommandBar::bandOpening);
    // A toolbar's more-tools button opens the dialog on that toolbar.
    connect(b, &CommandBand::customizeRequested, this, [this, b] { customize(b); });
    // Only toolbars show the caption, as their window title; other bands just store it.
    b->setCaption(caption);
    m_bands.insert(name, b);
    m_bandOrder.append(b);
    return b;
}

QString CommandBar::paneText(const QString &pane) const
{
    const CommandTool *t = tool(pane);
    return t ? t->caption() : QString();
}

void CommandBar::setPaneText(const QString &pane, const QString &text)
{
    CommandTool *t = tool(pane);
    if (t && t->caption() != text)
        t->setCaption(text);
}

void CommandBar::setHelpPane(const QString &pane, const QString &idleText)
{
    m_helpPane = pane;
    m_idleText = idleText;
}

void CommandBar::setClientArea(QWidget *client)
{
    if (m_client)
        m_client->removeEventFilter(this);
    QWidget *old = m_host->centralWidget();
    // A widget that is the central widget already is left in place.
    if (old && old != client) {
        // The main window would delete its old central widget; it belongs to
        // its owner, so it only steps aside.
        m_host->takeCentralWidget();
        old->setParent(m_host);
        old->hide();
    }
    m_client = client;
    if (!client)
        return;
    if (old != client)
        m_host->setCentralWidget(client);
    // The filter is what lets resizes and moves of the client raise resized().
    client->installEventFilter(this);
}

QRect CommandBar::clientRect() const
{
    return m_client ? m_client->geometry() : QRect();
}

bool CommandBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the client's own resizes and moves are reported; the event is never consumed.
    if (watched == m_client && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Q_EMIT resized(clientRect());
    return QObject::eventFilter(watched, event);
}

void CommandBar::playSound(const QString &)
{
}

void CommandBar::refresh()
{
    for (CommandBand *b : std::as_const(m_bandOrder))
        if (QWidget *w = b->widget())
            w->update();
}

void CommandBar::recalcLayout()
{
    // Forces the host's layout to recompute now rather than on the next event.
    if (QLayout *layout = m_host->layout())
        layout->activate();
}

void CommandBar::toolTriggered(CommandTool *tool)
{
    // The count starts at 0 for a name not yet clicked and is keyed by name, so a tool made again
    // keeps its count.
    ++m_usage[tool->name()];
    Q_EMIT toolClick(tool);
}

void CommandBar::showHelp(const QString &text)
{
    // Without a help pane, help text is dropped.
    if (!m_helpPane.isEmpty())
        setPaneText(m_helpPane, text);
}

void CommandBar::pointerEntered(CommandTool *tool)
{
    Q_EMIT mouseEnter(tool);
    showHelp(tool->description().isEmpty() ? m_idleText : tool->description());
}

void CommandBar::pointerLeft(CommandTool *tool)
{
    Q_EMIT mouseExit(tool);
    showHelp(m_idleText);
}

void CommandBar::actionHighlighted(QAction *action)
{
    // Menu actions that are not tools, such as those of other widgets, raise nothing.
    auto *t = qobject_cast<CommandTool *>(action);
    if (!t)
        return;
    Q_EMIT menuItemEnter(t);
    showHelp(t->description().isEmpty() ? m_idleText : t->description());
}

void CommandBar::bandOpening(CommandBand *band)
{
    Q_EMIT bandOpen(band);
}

ToolbarCustomizeDialog *CommandBar::customize(CommandBand *toolbar)
{
    // Without a usable toolbar the first toolbar in creation order is taken; with no toolbar at
    // all there is no dialog.
    if (!toolbar || toolbar->kind() != BandKind::Toolbar) {
        toolbar = nullptr;
        for (CommandBand *b : std::as_const(m_bandOrder))
            if (!toolbar && b->kind() == BandKind::Toolbar)
                toolbar = b;
    }
    if (!toolbar)
        return nullptr;
    // At most one dialog exists; after it closes and deletes itself the guarded pointer is null
    // and the next call makes a new one.
    if (m_dialog) {
        m_dialog->selectToolbar(toolbar->name());
        m_dialog->raise();
        m_dialog->activateWindow();
        return m_dialog;
    }
    m_dialog = new ToolbarCustomizeDialog(*this, toolbar->name(), m_host);
    connect(m_dialog, &ToolbarCustomizeDialog::resetRequested, this, &CommandBar::requestReset);
    connect(
        m_dialog, &ToolbarCustomizeDialog::customizeFinished, this, &CommandBar::finishCustomize);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->open();
    return m_dialog;
}

ToolbarCustomizeDialog *CommandBar::customizeDialog() const
{
    return m_dialog;
}

void CommandBar::finishCustomize(bool changed)
{
    Q_EMIT customizeEnd(changed);
}

void CommandBar::requestReset()
{
    Q_EMIT resetRequested();
}

void CommandBar::reportError(int number, const QString &description)
{
    // The flag is read right after the emit, so only handlers that run during it can cancel the
    // message.
    bool cancelDisplay = false;
    Q_EMIT error(number, description, &cancelDisplay);
    // Without a Platform instance there is no message box, even when nobody cancels.
    if (!cancelDisplay && Platform::hasInstance())
        Platform::instance().messageBox(
            m_host, description, MsgStyle::Exclamation, QGuiApplication::applicationDisplayName());
}

CommandLayout CommandBar::layout() const
{
    CommandLayout result;
    // Tools and bands are listed in creation order, which is the order a load creates them in
    // again.
    for (const CommandTool *t : m_toolOrder)
        result.tools.append(t->definition());
    for (const CommandBand *b : m_bandOrder)
        result.bands.append(b->definition());
    return result;
}

bool CommandBar::applyLayout(const CommandLayout &incoming)
{
    // A layout that fails the check changes nothing.
    if (!CommandLayoutCheck::canApply(layout(), incoming))
        return false;
    // Bands come first so tools can be attached to their popup bands by name; tools come before
    // entries, which find tools by name.
    for (const BandDef &b : incoming.bands)
        addBand(b.name, b.kind, b.caption);
    for (const ToolDef &entry : incoming.tools) {
        CommandTool *t = addTool(entry.id, entry.name, entry.kind);
        t->applyDefinition(entry, true);
        // A popup name naming no band gives null, which clears the tool's popup.
        CommandBand::attachPopup(t, band(entry.popup));
    }
    for (const BandDef &entry : incoming.bands) {
        CommandBand *b = band(entry.name);
        b->setCaption(entry.caption);
        b->setEntries(entry.tools);
        b->setVisible(entry.visible);
        b->setDockArea(entry.dock);
    }
    // The loaded layout becomes the design that later user changes are measured against.
    markDesigned();
    return true;
}

void CommandBar::markDesigned()
{
    m_design.clear();
    for (const CommandBand *b : std::as_const(m_bandOrder))
        if (b->kind() == BandKind::Toolbar)
            m_design.insert(b->name(), b->definition());
    m_designMarked = true;
}

CommandLayout CommandBar::userChanges() const
{
    CommandLayout changes;
    for (const CommandBand *b : m_bandOrder) {
        if (b->kind() != BandKind::Toolbar)
            continue;
        const BandDef now = b->definition();
        const auto designed = m_design.constFind(b->name());
        // A toolbar counts as unchanged only when its tools, visibility and dock area all match
        // the design; the caption is not compared.
        if (m_designMarked && designed != m_design.constEnd() && designed->tools == now.tools
            && designed->visible == now.visible && designed->dock == now.dock)
            continue;
        changes.bands.append(now);
        // A tool shown on several changed toolbars is written once.
        for (const BandEntry &e : now.tools)
            if (!changes.tool(e.tool))
                changes.tools.append(tool(e.tool)->definition());
    }
    return changes;
}

void CommandBar::applyUserChanges(const CommandLayout &changes)
{
    for (const BandDef &entry : changes.bands) {
        CommandBand *b = band(entry.name);
        if (!b || b->kind() != BandKind::Toolbar)
            continue;
        // Tools made at run time may not exist yet; their owner finds them
        // here when it makes them again.
        for (const BandEntry &e : entry.tools) {
            const ToolDef *def = changes.tool(e.tool);
            // Only missing tools are made from their saved definition; existing tools keep their
            // current state.
            if (!tool(e.tool) && def) {
                addTool(def->id, def->name, def->kind)->applyDefinition(*def, false);
                CommandBand::attachPopup(tool(def->name), band(def->popup));
            }
        }
        // Entries naming tools that neither exist nor have a definition are dropped by
        // setEntries().
        b->setEntries(entry.tools);
        b->setVisible(entry.visible);
        b->setDockArea(entry.dock);
    }
}

bool CommandBar::saveLayout(const QString &path) const
{
    return CommandBarFile::writeLayout(path, layout(), CommandBarFile::Content::Layout);
}

bool CommandBar::loadLayout(const QString &path)
{
    const auto loaded = CommandBarFile::readLayout(path, CommandBarFile::Content::Layout);
    // Either a failed read or a layout that fails the check returns false.
    return loaded && applyLayout(*loaded);
}

bool CommandBar::saveUserChanges(const QString &path) const
{
    return CommandBarFile::writeLayout(path, userChanges(), CommandBarFile::Content::UserChanges);
}

bool CommandBar::loadUserChanges(const QString &path)
{
    const auto loaded = CommandBarFile::readLayout(path, CommandBarFile::Content::UserChanges);
    if (!loaded)
        return false;
    // True even when some saved toolbars were skipped because the bar has no such toolbar.
    applyUserChanges(*loaded);
    return true;
}

bool CommandBar::saveMenuUsage(const QString &path) const
{
    return CommandBarFile::writeUsage(path, m_usage);
}

bool CommandBar::loadMenuUsage(const QString &path)
{
    const auto loaded = CommandBarFile::readUsage(path);
    if (!loaded)
        return false;
    // The loaded counts replace all current ones rather than adding to them.
    m_usage = *loaded;
    return true;
}
