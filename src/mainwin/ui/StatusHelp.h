#pragma once

#include <QHash>
#include <QObject>

class CommandBar;
class QAbstractScrollArea;
class QTabWidget;
class QWidget;
class RecordPanel;

// Writes a help text into a pane of the status band while the pointer is over
// a control of the record view, the grid or the tab strip. The pane changes
// (and the bar is refreshed) only when its text is not already the one due.
//
// The pointer entering a control names the control; the mouse moves of the
// panel and the workout-type frame (they track the mouse) cover the way back
// from a control to their background, where nothing is entered.
class StatusHelp : public QObject
{
    Q_OBJECT
public:
    StatusHelp(CommandBar *bar, const QString &pane, QObject *parent = nullptr);

    void watchRecordView(RecordPanel *panel, QTabWidget *tabs);
    // The grid view, once it is made.
    void watchGrid(QAbstractScrollArea *grid);
    // The help text of a control, or of the nearest watched control around it;
    // empty outside the watched controls.
    QString textFor(QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget, int textNumber);
    void show(const QString &text);

    CommandBar *m_bar;
    QString m_pane;
    QHash<QWidget *, int> m_texts;
};
