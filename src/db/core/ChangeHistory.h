#pragma once

#include "db/core/WorkoutImage.h"

#include <QList>
#include <QObject>
#include <QString>

class Database;

// The stores and deletes of workouts made while one database file is open,
// newest last, each with what it takes to take it back: the workout as it
// was before a store or a delete (with its splits and sets), or the number
// of a workout that a store added. Undoing takes back the newest in one
// transaction; a failed undo changes nothing and keeps the entry.
//
// The history belongs to one file: it starts empty when another file is
// opened, and its owner clears it when the file is closed or rewritten as a
// whole (compact, repair, append, converting distances).
class ChangeHistory : public QObject
{
    Q_OBJECT
public:
    enum class Change {
        Stored, // an existing workout was stored with other values
        Added, // a new workout was stored
        Deleted,
    };

    // What an undo took back.
    struct Undone
    {
        Change change = Change::Stored;
        qint64 number = 0; // the workout's number
        double date = 0; // its date as a day number, as it is after the undo (or was, when it went)
    };

    using QObject::QObject;

    // Keeps the entries while the same file is opened again; empty for another.
    void follow(const QString &path);
    void clear();
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }

    void recordStored(const WorkoutImage &before);
    void recordAdded(qint64 number, double date);
    void recordDeleted(const WorkoutImage &before);

    // Takes back the newest entry. Throws what the engine raised; the file
    // and the history are then as they were.
    Undone undoLast(Database &db);
    // What the status bar says after an undo.
    static QString describe(const Undone &undone);

Q_SIGNALS:
    // An entry came or went.
    void changed();

private:
    struct Entry
    {
        Change change;
        WorkoutImage before; // Stored and Deleted
        qint64 number = 0;
        double date = 0;
    };

    void push(Entry entry);
    static void takeBack(Database &db, const Entry &entry);

    QString m_path;
    QList<Entry> m_entries;
};
