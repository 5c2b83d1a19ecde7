#pragma once

#include "mainwin/core/StateTable.h"

#include <QObject>

class CommandBar;
class RecordPanel;
class QWidget;

// Applies the rows of the state table to the main window: the tools of the
// command bar and the controls of the record panel and the grid. The states
// without a record or without a database are announced, so that windows
// working on the record (find by date) close and the title follows.
class WindowStates : public QObject
{
    Q_OBJECT
public:
    WindowStates(CommandBar *bar, RecordPanel *panel, QWidget *grid);

    void apply(StateTable::Routine routine);
    void setEnabled(const QStringList &tools, bool enabled);
    bool isEnabled(const QString &tool) const;

    void showNoRecordState();
    // Also empties the toolbar's list of frequent workouts.
    void showNoDatabaseState();
    void enableRecordDatabase();
    void setUpButtonsEnabled(bool enabled);
    void setDownButtonsEnabled(bool enabled);
    void disableBookmark();
    // Empties the toolbar's list of frequent workouts and disables it.
    void clearFrequentCombo();
    // The toolbar's list of frequent workouts, and a new one for it: usable
    // when it holds a name, except while a query is shown (Query by Example
    // is then off).
    QStringList frequentTemplates() const;
    void setFrequentTemplates(const QStringList &names);

Q_SIGNALS:
    void noRecordStateShown();
    void noDatabaseStateShown();

private:
    void applyPanel(StateTable::Panel panel);

    CommandBar *m_bar;
    RecordPanel *m_panel;
    QWidget *m_grid;
};
