/*
 * Keeps a band's tools as an ordered list of guarded slots and mirrors them into one Qt widget,
 * made in the constructor for the band's kind. Every change to that list ends in rebuild():
 * inserting, removing, replacing the entries, changing a group flag or deleting a tool. rebuild()
 * strips the widget and adds the separators, tool actions or status panes again from the list.
 * Widgets that show tools are watched through the band's event filter. That filter turns pointer
 * entry and exit into signals and holds back tooltips when the bar says so.
 */
#include "winutil/ui/CommandBand.h"

#include "app/core/Strings.h"
#include "winutil/ui/CommandBarView.h"
#include "winutil/ui/CommandTool.h"
#include "winutil/ui/StatusPane.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Text number passed to Strings::text for the tooltip of the more-tools button.
constexpr int MoreToolsText = 4113;
}

CommandBand::CommandBand(const CommandBarView &bar, const QString &name, Kind kind, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_kind(kind)
{
    // The name must be set first: createWidget() names the menu and the widget from name(), which
    // reads the object name.
    setObjectName(name);
    createWidget();
}

void CommandBand::attachPopup(CommandTool *tool, CommandBand *band)
{
    // A band of any other kind becomes null, so the tool gets no popup, no menu and an empty popup
    // name.
    CommandBand *popup = band && band->kind() == Kind::Popup ? band : nullptr;
    tool->setPopup(popup, popup ? popup->menu() : nullptr, popup ? popup->name() : QString());
}

CommandBand::~CommandBand()
{
    // Separators and panes go first; then the widget itself, which has the host window as parent
    // and would otherwise outlive the band.
    clearWidget();
    delete widget();
}

void CommandBand::createWidget()
{
    // Each widget is parented to the bar's main window and put in its menu bar, toolbar area or
    // status bar slot.
    QMainWindow *host = m_bar.host();
    switch (m_kind) {
    case Kind::MenuBar:
        m_menuBar = new QMenuBar(host);
        host->setMenuBar(m_menuBar);
        connect(m_menuBar, &QMenuBar::hovered, this, &CommandBand::highlighted);
        break;
    case Kind::Popup:
        m_menu = new QMenu(host);
        m_menu->setObjectName(name());
        connect(m_menu, &QMenu::aboutToShow, this, [this] { Q_EMIT opening(this); });
        connect(m_menu, &QMenu::hovered, this, &CommandBand::highlighted);
        break;
    case Kind::Toolbar:
        createToolBar();
        break;
    case Kind::StatusBar:
        m_statusBar = new QStatusBar(host);
        host->setStatusBar(m_statusBar);
        break;
    }
    // Only the pointer for this band's kind is set, so widget() returns the widget just made.
    if (QWidget *w = widget())
        w->setObjectName(name());
}

void CommandBand::highlighted(QAction *action)
{
    // Menus repeat the hover of their actions wherever it happens, toolbars
    // included; only the entry the menu itself has highlighted counts.
    const QWidget *w = widget();
    // This slot is connected only for menu bar and popup bands, so one of the two pointers is set
    // here.
    const QAction *active = m_menu ? m_menu->activeAction() : m_menuBar->activeAction();
    if (w->isVisible() && active == action)
        Q_EMIT actionHighlighted(action);
}

void CommandBand::createToolBar()
{
    QMainWindow *host = m_bar.host();
    m_toolBar = new QToolBar(host);
    // Without floating the toolbar is always in a dock area, which dockArea() reads back from the
    // host.
    m_toolBar->setFloatable(false);
    host->addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_moreTools = new QToolButton(m_toolBar);
    m_moreTools->setObjectName(QStringLiteral("tbtMoreTools"));
    m_moreTools->setAutoRaise(true);
    m_moreTools->setArrowType(Qt::DownArrow);
    // Like the toolbar's other buttons it takes no keyboard focus: Tab stays
    // among the window's own boxes.
    m_moreTools->setFocusPolicy(Qt::NoFocus);
    m_moreTools->setToolTip(Strings::text(MoreToolsText));
    connect(m_moreTools, &QToolButton::clicked, this, [this] { Q_EMIT customizeRequested(); });
    // The returned action is kept because clearWidget() removes every action; rebuild() adds it
    // back after the tools.
    m_moreToolsAction = m_toolBar->addWidget(m_moreTools);
    // The user may also hide the toolbar from the main window's own menu; the
    // toggle follows explicit showing and hiding only, not the main window's.
    connect(m_toolBar->toggleViewAction(), &QAction::toggled, this,
        [this](bool shown) { m_visible = shown; });
    // Pointer entry over this button reports the bar's more-tools tool, not any tool of the band.
    watch(m_moreTools, m_bar.moreToolsTool());
}

QMenu *CommandBand::menu() const
{
    return m_menu;
}

QToolBar *CommandBand::toolBar() const
{
    return m_toolBar;
}

QMenuBar *CommandBand::menuBar() const
{
    return m_menuBar;
}

QToolButton *CommandBand::moreToolsButton() const
{
    return m_moreTools;
}

QWidget *CommandBand::widget() const
{
    if (m_menu)
        return m_menu;
    if (m_toolBar)
        return m_toolBar;
    if (m_menuBar)
        return m_menuBar;
    return m_statusBar;
}

void CommandBand::setCaption(const QString &caption)
{
    m_caption = caption;
    // A popup's title is left alone: the menu's own action is the tool that
    // opens it, so the title would overwrite that tool's caption.
    if (m_toolBar)
        m_toolBar->setWindowTitle(caption);
}

bool CommandBand::isVisible() const
{
    // The recorded flag, not the widget's current visibility; for popups it is only stored, since
    // menus show when opened.
    return m_visible;
}

void CommandBand::setVisible(bool visible)
{
    m_visible = visible;
    if (m_kind != Kind::Popup && widget())
        widget()->setVisible(visible);
}

Qt::ToolBarArea CommandBand::dockArea() const
{
    // Bands that are not toolbars always report the top area.
    return m_toolBar ? m_bar.host()->toolBarArea(m_toolBar) : Qt::TopToolBarArea;
}

void CommandBand::setDockArea(Qt::ToolBarArea area)
{
    if (!m_toolBar || area == dockArea())
        return;
    // The flag is saved before the toolbar is moved to the new area and applied again after, so
    // the move does not change whether the band counts as shown.
    const bool visible = m_visible;
    m_bar.host()->addToolBar(area, m_toolBar);
    setVisible(visible);
}

CommandTool *CommandBand::tool(int position) const
{
    // A slot whose tool was deleted and not yet dropped gives null too, through its guarded
    // pointer.
    return position >= 0 && position < m_entries.size() ? m_entries.at(position).tool.data()
                                                        : nullptr;
}

CommandTool *CommandBand::tool(const QString &name) const
{
    // An unknown name gives indexOf() == -1, which tool(int) turns into null.
    return tool(indexOf(name));
}

QList<CommandTool *> CommandBand::tools() const
{
    QList<CommandTool *> result;
    // Slots of deleted tools not yet dropped add null pointers, so the list's length matches
    // count().
    for (const Slot &slot : m_entries)
        result.append(slot.tool);
    return result;
}

int CommandBand::indexOf(const QString &name) const
{
    // Returns the first match; since a tool is on a band at most once, there is at most one.
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).tool && m_entries.at(i).tool->name() == name)
            return i;
    return -1;
}

bool CommandBand::insertTool(int position, CommandTool *tool, bool beginGroup)
{
    // A menu holding the tool that opens it would open itself without end.
    if (!tool || tools().contains(tool) || tool->popupBand() == this)
        return false;
    // For example, with 3 entries both -1 and 7 become 3, placing the tool at the end.
    if (position < 0 || position > m_entries.size())
        position = int(m_entries.size());
    place(position, tool, beginGroup);
    rebuild();
    return true;
}

void CommandBand::place(int position, CommandTool *tool, bool beginGroup)
{
    m_entries.insert(position, Slot {tool, beginGroup});
    // A deleted tool leaves the band rather than an empty place.
    connect(tool, &QObject::destroyed, this, &CommandBand::dropDeletedTools, Qt::UniqueConnection);
}

void CommandBand::dropDeletedTools()
{
    // Removes every slot whose guarded pointer has gone null, not only the one for the tool just
    // destroyed.
    m_entries.removeIf([](const Slot &slot) { return slot.tool.isNull(); });
    rebuild();
}

bool CommandBand::addTool(CommandTool *tool, bool beginGroup)
{
    return insertTool(count(), tool, beginGroup);
}

bool CommandBand::removeAt(int position)
{
    if (position < 0 || position >= m_entries.size())
        return false;
    CommandTool *removed = m_entries.takeAt(position).tool;
    // Once the tool is off the band, its deletion must no longer rebuild this band.
    if (removed && !tools().contains(removed))
        disconnect(removed, &QObject::destroyed, this, &CommandBand::dropDeletedTools);
    rebuild();
    return true;
}

bool CommandBand::removeTool(const QString &name)
{
    return removeAt(indexOf(name));
}

void CommandBand::clear()
{
    // Going through setEntries() also disconnects every tool's destroyed signal.
    setEntries({});
}

bool CommandBand::beginsGroup(int position) const
{
    return position >= 0 && position < m_entries.size() && m_entries.at(position).beginGroup;
}

void CommandBand::setBeginGroup(int position, bool beginGroup)
{
    if (position < 0 || position >= m_entries.size())
        return;
    m_entries[position].beginGroup = beginGroup;
    rebuild();
}

// Entries name the tools, so a layout can be stored and later matched against the bar's tools;
// deleted tools are skipped.
QList<BandEntry> CommandBand::entries() const
{
    QList<BandEntry> result;
    for (const Slot &slot : m_entries)
        if (slot.tool)
            result.append(BandEntry {slot.tool->name(), slot.beginGroup});
    return result;
}

void CommandBand::setEntries(const QList<BandEntry> &entries)
{
    for (const Slot &slot : std::as_const(m_entries))
        if (slot.tool)
            disconnect(slot.tool, &QObject::destroyed, this, &CommandBand::dropDeletedTools);
    m_entries.clear();
    for (const BandEntry &entry : entries)
        if (CommandTool *t = m_bar.tool(entry.tool); t && !tools().contains(t))
            place(count(), t, entry.beginGroup);
    rebuild();
}

BandDef CommandBand::definition() const
{
    return BandDef {name(), m_kind, m_caption, isVisible(), dockArea(), entries()};
}

// The more-tools button is skipped because it shows the bar's own tool. Menus watch nothing, so on
// them this is always null.
QWidget *CommandBand::widgetFor(const CommandTool *tool) const
{
    for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
        if (it.value() == tool && it.key() != m_moreTools)
            return qobject_cast<QWidget *>(it.key());
    return nullptr;
}

void CommandBand::clearWidget()
{
    // Tool actions are only detached, since the band does not own them; separators and panes,
    // which it does own, are deleted.
    if (QWidget *w = widget())
        for (QAction *action : w->actions())
            w->removeAction(action);
    qDeleteAll(m_separators);
    m_separators.clear();
    qDeleteAll(m_panes);
    m_panes.clear();
    // The watched widgets may be deleted by the steps above, so every mapping is dropped and
    // rebuilt.
    m_watched.clear();
}

void CommandBand::rebuild()
{
    clearWidget();
    for (const Slot &slot : std::as_const(m_entries)) {
        CommandTool *t = slot.tool;
        if (!t)
            continue;
        // The status band makes one pane per tool and ignores group flags and separator tools.
        if (m_kind == Kind::StatusBar) {
            addPane(t);
            continue;
        }
        // A group's separator comes before the tool that begins the group.
        if (slot.beginGroup)
            addSeparatorAction();
        // A tool of separator kind is drawn as a separator that follows that tool's visibility.
        if (t->kind() == ToolKind::Separator)
            addSeparatorAction(t);
        else
            addToolAction(t);
    }
    // Captions once every pane is in place: adding a pane lays out those
    // before it.
    for (StatusPane *pane : std::as_const(m_panes))
        pane->follow();
    // Re-added last, the more-tools button always stays at the end of the toolbar; its watch is
    // renewed because clearWidget() emptied the map.
    if (m_toolBar) {
        m_toolBar->addAction(m_moreToolsAction);
        watch(m_moreTools, m_bar.moreToolsTool());
    }
}

void CommandBand::addSeparatorAction(CommandTool *boundTo)
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    if (boundTo) {
        // The connection's context is the separator, so it ends when clearWidget() deletes the
        // separator.
        separator->setVisible(boundTo->isVisible());
        connect(boundTo, &QAction::changed, separator,
            [separator, boundTo] { separator->setVisible(boundTo->isVisible()); });
    }
    m_separators.append(separator);
    widget()->addAction(separator);
}

void CommandBand::addToolAction(CommandTool *tool)
{
    widget()->addAction(tool);
    if (!m_toolBar)
        return;
    // The button or other widget the toolbar made for the action, which is what the pointer
    // actually enters.
    QWidget *shown = m_toolBar->widgetForAction(tool);
    // A tool that opens a popup band gets a button that opens the menu as soon as it is pressed.
    if (auto *button = qobject_cast<QToolButton *>(shown); button && tool->popupBand())
        button->setPopupMode(QToolButton::InstantPopup);
    watch(shown, tool);
}

void CommandBand::addPane(CommandTool *tool)
{
    auto *pane = new StatusPane(tool, m_statusBar);
    // A pane with negative width gets stretch 1 and takes the space left over; others get 0.
    m_statusBar->addWidget(pane, tool->width() < 0 ? 1 : 0);
    m_panes.append(pane);
    watch(pane, tool);
}

void CommandBand::watch(QWidget *widget, CommandTool *tool)
{
    if (!widget || !tool)
        return;
    widget->installEventFilter(this);
    m_watched.insert(widget, tool);
}

bool CommandBand::eventFilter(QObject *watched, QEvent *event)
{
    const auto it = m_watched.constFind(watched);
    // Widgets not in the map, or whose tool is gone, are passed through untouched.
    if (it == m_watched.constEnd() || !it.value())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        Q_EMIT pointerEntered(it.value());
        break;
    case QEvent::Leave:
        Q_EMIT pointerLeft(it.value());
        break;
    case QEvent::ToolTip:
        // Returning true swallows the tooltip event, so no tooltip appears while the bar's
        // displayToolTips() is false.
        return !m_bar.displayToolTips();
    default:
        break;
    }
    // Entry and exit are only reported, never consumed, so the widgets still get them.
    return false;
}
