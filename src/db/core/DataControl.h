#pragma once

#include "db/core/ChangeHistory.h"
#include "db/core/DbTypes.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <memory>

class Database;
class Recordset;

// The data control of a window: it holds the database and the record set that the window's
// boxes and grid show, keeps the values the user typed until the record is
// stored, and asks before the current record is left, stored, deleted or
// closed (validate, which may cancel: the operation then fails with engine
// error 3426). After every change of the current record it says so
// (reposition). Moves, finds and seeks of the window go through it.
class DataControl : public QObject
{
    Q_OBJECT
public:
    enum Action {
        Cancel = 0,
        MoveFirst = 1,
        MovePrevious = 2,
        MoveNext = 3,
        MoveLast = 4,
        AddNew = 5,
        Update = 6,
        Delete = 7,
        Find = 8,
        Bookmark = 9,
        Close = 10,
        Unload = 11,
    };
    Q_ENUM(Action)

    explicit DataControl(QObject *parent = nullptr);
    ~DataControl() override;

    // The open database the record set comes from, owned here so that closing
    // the control's database closes everything opened from it.
    void setDatabase(std::unique_ptr<Database> database);
    Database *database() const { return m_database.get(); }
    void closeDatabase(); // detaches the record set (nothing is stored) and closes the database

    void setRecordset(std::unique_ptr<Recordset> recordset);
    std::unique_ptr<Recordset> takeRecordset();
    void detachRecordset();
    Recordset *recordset() const { return m_recordset.get(); }
    bool hasRecordset() const { return m_recordset != nullptr; }
    bool hasRecords() const;

    // The stores and deletes of workouts since the file was opened.
    ChangeHistory &history() { return m_history; }

    // The value a bound box shows: what the user typed, else what is stored;
    // null when there is no current record.
    QVariant value(const QString &field) const;
    // A bound box changed by the user: an existing record goes into edit.
    void setValue(const QString &field, const QVariant &value);
    bool dataChanged() const { return !m_pending.isEmpty(); }
    // 0 nothing pending, 1 an existing record was changed, 2 a record is being added.
    EditMode editMode() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);
    void setAbsolutePosition(int position);
    void setBookmark(const QByteArray &bookmark);
    void seek(const QString &comparison, const QVariant &key);
    void findFirst(const QString &criteria);
    void findLast(const QString &criteria);

    void addNew();
    void updateRecord(); // stores the pending record (validation first)
    void cancelUpdate(); // drops what is pending without asking
    void deleteRecord(); // validation first, then the row goes
    void updateControls(); // drops typed changes and shows the stored record again
    void refresh(); // the record set's rows in order again; first record current
    void requery(); // every row read again from the file; first record current
    // Takes back the newest store or delete of the history and reads the rows
    // again; a workout that came back becomes current. Throws what the engine
    // raised, with the file and the history as they were.
    ChangeHistory::Undone undoLastChange();
    void close(); // validation, store what is pending, then detach the record set

Q_SIGNALS:
    // Before the current record is left, stored, deleted or closed. `save` is
    // true when bound values changed. Set *cancel to keep the record.
    void validate(DataControl::Action action, bool save, bool *cancel);
    void reposition();
    void recordsetChanged(); // attached, detached or re-read: rows may differ
    // One record joined or left the set, or the stored rows from first to
    // last changed (a stored edit that moved a record changes those between).
    void rowInserted(int position);
    void rowRemoved(int position);
    void rowsChanged(int first, int last);
    void valuesChanged(); // bound boxes should show value() again
    void editModeChanged();

private:
    void leave(Action action); // validate and store; throws 3426 when refused
    void store();
    bool keepsHistory() const;
    void rememberStore(bool added, const WorkoutImage &before);
    qint64 currentNumber() const;
    void finishMove();
    template <typename Move> void moveWith(Action action, Move move);

    std::unique_ptr<Database> m_database;
    std::unique_ptr<Recordset> m_recordset;
    QHash<QString, QVariant> m_pending; // by field name as given
    bool m_adding = false;
    ChangeHistory m_history;
};
