#pragma once

#include "winutil/core/CommandLayout.h"

#include <QDialog>
#include <QMap>

class CommandBarView;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// Lets the user add, remove and order the tools of each toolbar of a command
// bar, show or hide each toolbar, and ask for the default toolbars. Edits are
// made on a copy and reach the bar only on OK; the dialog then reports
// customizeFinished(true) when something changed, otherwise
// customizeFinished(false), which the bar passes on as customizeEnd().
// The dialog never blocks: open it with open() or show(), and the operations
// below are what its buttons do, so tests can drive it directly.
class ToolbarCustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    ToolbarCustomizeDialog(
        const CommandBarView &bar, const QString &toolbar, QWidget *parent = nullptr);

    void selectToolbar(const QString &name);
    QString currentToolbar() const;
    // Names of the tools on the selected toolbar, as edited so far.
    QStringList currentTools() const;
    // Names of the bar's tools that can still go on the selected toolbar:
    // neither separators nor status panes.
    QStringList availableTools() const;

    // A position outside the list appends.
    bool addTool(const QString &name, int position = -1);
    bool removeTool(int position);
    bool moveTool(int from, int to);
    bool beginsGroup(int position) const;
    void setBeginGroup(int position, bool beginGroup);
    bool isToolbarVisible() const;
    void setToolbarVisible(bool visible);

    bool hasChanges() const;
    // Asks the bar's owner for the default toolbars and starts again from them.
    void resetToDefault();

    void done(int result) override;

Q_SIGNALS:
    // The user asked for the default toolbars; the dialog reads the bar again
    // once the handlers have run.
    void resetRequested();
    // After the dialog closed: whether OK applied changes to the bar.
    void customizeFinished(bool changed);

private:
    struct Toolbar
    {
        QList<BandEntry> tools;
        bool visible = true;
        bool operator==(const Toolbar &) const = default;
    };

    void buildWidgets();
    QLayout *buildLists();
    void readBar();
    void apply();
    void refreshLists(int currentRow);
    void syncCurrentRow();
    Toolbar &working();
    const Toolbar *selected() const;
    QString captionOf(const QString &toolName) const;

    void addClicked();
    void removeClicked();
    void moveClicked(int step);

    const CommandBarView &m_bar;
    QMap<QString, Toolbar> m_working;
    QMap<QString, Toolbar> m_original;
    QStringList m_order;

    QComboBox *m_toolbarBox = nullptr;
    QCheckBox *m_visibleBox = nullptr;
    QListWidget *m_available = nullptr;
    QListWidget *m_current = nullptr;
    QCheckBox *m_beginGroupBox = nullptr;
};
