#pragma once

#include "winutil/core/CommandLayout.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class CommandBarView;
class CommandTool;
class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class StatusPane;

// One band of a command bar: the menu bar, a toolbar, a popup menu or the
// status band. The band holds an ordered list of tools (each at most once) and
// builds its Qt widget from it: a QMenuBar, QToolBar, QMenu or QStatusBar on
// the bar's main window. On the status band every tool is a pane showing its
// caption. Positions count from 0; separators drawn for begin-group entries
// take no position.
class CommandBand : public QObject
{
    Q_OBJECT
public:
    using Kind = BandKind;

    // The band's widget goes on the bar's host window; the band finds the
    // tools of its entries by name in the bar.
    CommandBand(const CommandBarView &bar, const QString &name, Kind kind, QObject *parent);
    ~CommandBand() override;

    // The tool opens that band; only a popup band can be opened, any other
    // band (or none) clears it.
    static void attachPopup(CommandTool *tool, CommandBand *band);

    QString name() const { return objectName(); }
    Kind kind() const { return m_kind; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool isVisible() const;
    void setVisible(bool visible);
    Qt::ToolBarArea dockArea() const;
    void setDockArea(Qt::ToolBarArea area);

    int count() const { return int(m_entries.size()); }
    CommandTool *tool(int position) const;
    CommandTool *tool(const QString &name) const;
    QList<CommandTool *> tools() const;
    int indexOf(const QString &name) const;
    // False when the tool is null, already on this band or opens this band. A
    // position outside 0..count() appends.
    bool insertTool(int position, CommandTool *tool, bool beginGroup = false);
    bool addTool(CommandTool *tool, bool beginGroup = false);
    bool removeAt(int position);
    bool removeTool(const QString &name);
    void clear();
    bool beginsGroup(int position) const;
    void setBeginGroup(int position, bool beginGroup);

    // The band's Qt widget (only the one of its kind is non-null).
    QMenu *menu() const;
    QToolBar *toolBar() const;
    QMenuBar *menuBar() const;
    QWidget *widget() const;
    // The widget showing the tool on this band (toolbar button, combo box or
    // status pane); nullptr on menus.
    QWidget *widgetFor(const CommandTool *tool) const;
    // The toolbar's button that opens the customisation dialog.
    QToolButton *moreToolsButton() const;

    BandDef definition() const;
    QList<BandEntry> entries() const;
    // Tools the bar does not know are left out.
    void setEntries(const QList<BandEntry> &entries);

Q_SIGNALS:
    void pointerEntered(CommandTool *tool);
    void pointerLeft(CommandTool *tool);
    // A menu entry of this band is highlighted.
    void actionHighlighted(QAction *action);
    // The popup is about to be shown.
    void opening(CommandBand *band);
    // The toolbar's "more tools" button was clicked.
    void customizeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot
    {
        QPointer<CommandTool> tool;
        bool beginGroup = false;
    };

    void place(int position, CommandTool *tool, bool beginGroup);
    void dropDeletedTools();
    void createWidget();
    void highlighted(QAction *action);
    void createToolBar();
    void rebuild();
    void clearWidget();
    void addSeparatorAction(CommandTool *boundTo = nullptr);
    void addToolAction(CommandTool *tool);
    void addPane(CommandTool *tool);
    void watch(QWidget *widget, CommandTool *tool);

    const CommandBarView &m_bar;
    Kind m_kind;
    QString m_caption;
    bool m_visible = true;
    QList<Slot> m_entries;

    QPointer<QMenu> m_menu;
    QPointer<QToolBar> m_toolBar;
    QPointer<QMenuBar> m_menuBar;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QToolButton> m_moreTools;
    QAction *m_moreToolsAction = nullptr;
    QList<QAction *> m_separators;
    QList<StatusPane *> m_panes;
    QHash<QObject *, QPointer<CommandTool>> m_watched;
};
