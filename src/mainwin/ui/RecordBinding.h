#pragma once

#include "app/core/PaceFormat.h"
#include "mainwin/core/RecordField.h"

#include <QObject>
#include <QVariant>

class AppState;
class MainSession;
class SportList;
class DataControl;
class QDate;
class RecordPanel;

// Binds the record view's boxes, its date picker and the two derived labels
// (total time, pace) to the main window's data control. The data control's
// values are shown whenever it says they changed; what the user types goes
// back into it as a pending value. Keys are filtered per box, the distance
// box converts its value on the unit keys, and the boxes the derived values
// depend on report that they changed so the window can recompute them.
//
// Only values shown as a record is loaded are left out of the data control:
// everything else written into a box, by the user or by a routine, becomes
// part of the pending record.
class RecordBinding : public QObject
{
    Q_OBJECT
public:
    // The session tells the current record's sport, whose distance unit the
    // distance box converts to.
    RecordBinding(RecordPanel *panel, DataControl *data, const AppState &state,
        const MainSession &session, const SportList &sports, QObject *parent = nullptr);

    // The stored field behind the field's box.
    static QString fieldOf(RecordField field);
    // A stored value as a box shows it: numbers without trailing zeros and
    // with the given decimal separator, nothing for null.
    static QString formatValue(const QVariant &value, QChar decimalSeparator);
    // As formatValue, with a body weight shown to two decimals at most, as
    // the grid shows it and its box has room for.
    static QString formatFieldValue(
        RecordField field, const QVariant &value, QChar decimalSeparator);

    // Shows the data control's values in every bound control.
    void showValues();
    // Puts a date into the picker and into the pending record, also when the
    // picker showed that date already.
    void setDate(const QDate &date);
    // Writes the derived total time and pace into their labels; with `store`
    // they go into the pending record too, when they differ from it.
    void showPace(const RecordPace &pace, bool store);

    QChar decimalSeparator() const;

Q_SIGNALS:
    // The user (or a routine) changed the distance, hours, minutes or seconds.
    void timeOrDistanceChanged();
    // A key that lets a text box's typing be undone.
    void undoAvailable();
    // The sport picture was clicked with this button.
    void sportPictureClicked(Qt::MouseButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectBoxes();
    void boxChanged(RecordField field);
    void dateChanged(const QDate &date);
    bool filterKey(RecordField field, QEvent *event);
    bool isFull(RecordField field) const;
    bool editable() const;
    QString commentShown(const QString &comment);
    QVariant boxValue(RecordField field) const;
    void writeIfDiffers(const QString &field, const QVariant &value);

    RecordPanel *m_panel;
    DataControl *m_data;
    const AppState &m_state;
    const MainSession &m_session;
    const SportList &m_sports;
    bool m_loading = false;
};
