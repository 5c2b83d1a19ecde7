#pragma once

#include "winutil/core/CommandLayout.h"
#include "winutil/ui/CommandBand.h"
#include "winutil/ui/CommandBarView.h"
#include "winutil/ui/CommandTool.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QMainWindow;
class ToolbarCustomizeDialog;

// The command bar of a main window: its menu bar, toolbars, popup menus and
// status band, and the collection of named tools they show. Every click of a
// tool, on any band, arrives as one toolClick() signal; the owner dispatches
// on the tool's name, category or tag. The bar also lays out the owner's
// client-area control, keeps the click counts of the tools, saves and loads
// its layout, and lets the user customise the toolbars.
//
// Layout files (see CommandBarFile.cpp for the format):
// - the whole layout: every tool with its texts and states, every band with
//   its tools in order, captions, visibility and docking;
// - the user's changes: the toolbars that differ from the designed layout
//   (see markDesigned()), with their tools, visibility and docking;
// - the menu usage: how often each tool was clicked.
// Loading a file that is missing or malformed returns false and leaves the
// bar as it was; it never raises error().
class CommandBar : public QObject, public CommandBarView
{
    Q_OBJECT
public:
    explicit CommandBar(QMainWindow *host);
    ~CommandBar() override;

    QMainWindow *host() const override { return m_host; }

    // Tools. Adding a name the bar already has gives back that tool.
    CommandTool *addTool(int id, const QString &name, ToolKind kind = ToolKind::Button);
    // Pictures by tool name, given to the tools there are and to those made
    // later. Set before a layout is applied, the toolbars are measured with
    // their pictures from the start.
    void setToolIcons(const QHash<QString, QIcon> &icons);
    CommandTool *tool(const QString &name) const override { return m_tools.value(name); }
    QList<CommandTool *> tools() const override { return m_toolOrder; }
    // Takes the tool off every band and deletes it.
    bool removeTool(const QString &name);
    // The bar's own tool behind every toolbar's "more tools" button; it is in
    // no band and not in tools(). Its description is "tbtMoreTools".
    CommandTool *moreToolsTool() const override { return m_moreTools; }

    // Bands. Nullptr for an empty name, a name in use by another kind of band,
    // or a second menu bar or status band.
    CommandBand *addBand(const QString &name, BandKind kind, const QString &caption = {});
    CommandBand *band(const QString &name) const override { return m_bands.value(name); }
    QList<CommandBand *> bands() const override { return m_bandOrder; }

    // Status panes are the tools of the status band; their text is the caption.
    QString paneText(const QString &pane) const;
    void setPaneText(const QString &pane, const QString &text);
    // Optional: the bar itself shows tool descriptions in this pane while the
    // pointer is over a tool or a menu entry is highlighted, and idleText when
    // the pointer leaves (or the tool has no description).
    void setHelpPane(const QString &pane, const QString &idleText);

    bool displayToolTips() const override { return m_displayToolTips; }
    void setDisplayToolTips(bool display) { m_displayToolTips = display; }

    // The control laid out in the main window's central area.
    void setClientArea(QWidget *client);
    QWidget *clientArea() const { return m_client; }
    // Its rectangle in the main window (left, top, width, height), in pixels.
    QRect clientRect() const;

    // Desktop sound events have no counterpart here; kept so callers can
    // say where the sound belongs.
    void playSound(const QString &eventName);
    void refresh();
    void recalcLayout();

    // Layout files.
    CommandLayout layout() const;
    bool applyLayout(const CommandLayout &incoming);
    CommandLayout userChanges() const;
    void applyUserChanges(const CommandLayout &changes);
    // Remembers the toolbars as they are now as the designed layout, which
    // the user's changes are measured against. Loading a whole layout does
    // this too. Without it every toolbar counts as changed.
    void markDesigned();
    bool saveLayout(const QString &path) const;
    bool loadLayout(const QString &path);
    bool saveUserChanges(const QString &path) const;
    bool loadUserChanges(const QString &path);
    bool saveMenuUsage(const QString &path) const;
    bool loadMenuUsage(const QString &path);
    int usageCount(const QString &toolName) const { return m_usage.value(toolName); }

    // Opens the customisation dialog (non-blocking) on that toolbar, or on the
    // first one; an open dialog is raised instead. It ends with customizeEnd().
    ToolbarCustomizeDialog *customize(CommandBand *toolbar = nullptr);
    ToolbarCustomizeDialog *customizeDialog() const;
    // The user asked for the default toolbars; the owner restores them.
    void requestReset();

    // Raises error(); unless a handler cancels it, shows the description.
    void reportError(int number, const QString &description);

Q_SIGNALS:
    void toolClick(CommandTool *tool);
    void comboSelChange(CommandTool *tool);
    // A popup band is about to be shown; handlers may still change its tools.
    void bandOpen(CommandBand *band);
    void mouseEnter(CommandTool *tool);
    void mouseExit(CommandTool *tool);
    void menuItemEnter(CommandTool *tool);
    void customizeEnd(bool changed);
    void resetRequested();
    void error(int number, const QString &description, bool *cancelDisplay);
    void resized(const QRect &clientRect);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reports from the bands.
    void pointerEntered(CommandTool *tool);
    void pointerLeft(CommandTool *tool);
    void actionHighlighted(QAction *action);
    void bandOpening(CommandBand *band);
    void finishCustomize(bool changed);

    void toolTriggered(CommandTool *tool);
    void showHelp(const QString &text);

    QMainWindow *m_host;
    QHash<QString, CommandTool *> m_tools;
    QHash<QString, QIcon> m_toolIcons;
    QList<CommandTool *> m_toolOrder;
    QHash<QString, CommandBand *> m_bands;
    QList<CommandBand *> m_bandOrder;
    CommandTool *m_moreTools;
    QHash<QString, BandDef> m_design;
    bool m_designMarked = false;
    MenuUsage m_usage;
    QPointer<QWidget> m_client;
    QString m_helpPane;
    QString m_idleText;
    bool m_displayToolTips = true;
    QPointer<ToolbarCustomizeDialog> m_dialog;
};
