/*
 * Turns left double clicks on the weight, heart-rate and workout boxes into the graph and details
 * signals, and lets the location, workout and comments boxes accept dropped text. The constructor
 * resolves each box to the widget that really receives its clicks and filters that widget, and
 * eventFilter matches the watched object against those three.
 */
#include "mainwin/ui/RecordViewMouse.h"

#include "mainwin/ui/RecordPanel.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

RecordViewMouse::RecordViewMouse(RecordPanel *panel, QObject *parent)
    : QObject(parent)
    , m_weight(clickTarget(panel->fieldEdit(RecordField::Weight)))
    , m_heartRate(clickTarget(panel->fieldEdit(RecordField::HeartRate)))
    , m_workout(clickTarget(panel->fieldEdit(RecordField::Workout)))
{
    // The filter sits on the click target, not the box, because a scroll area itself never sees
    // the double click.
    for (QWidget *target : {m_weight, m_heartRate, m_workout})
        target->installEventFilter(this);
    // Plain-text boxes insert only the text of what is dropped, never its
    // formatting, at the place it is dropped.
    for (RecordField field : {RecordField::Location, RecordField::Workout, RecordField::Comments}) {
        // Only plain-text edits are changed; any other widget for these fields is left as it is.
        if (auto *box = qobject_cast<QPlainTextEdit *>(panel->fieldEdit(field))) {
            box->setAcceptDrops(true);
            box->setTextInteractionFlags(Qt::TextEditorInteraction);
        }
    }
}

QWidget *RecordViewMouse::clickTarget(QWidget *box)
{
    // A scroll area's clicks land on its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        return area->viewport();
    return box;
}

bool RecordViewMouse::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_weight)
            Q_EMIT weightGraph();
        else if (watched == m_heartRate)
            Q_EMIT heartRateGraph();
        else if (watched == m_workout)
            Q_EMIT details();
    }
    // The event is never consumed, so the box still handles the double click itself.
    return QObject::eventFilter(watched, event);
}
