/*
 * Keeps an undo list of the workout changes made to the followed file, and takes back the newest
 * change on request. Each record call appends an entry and emits changed. undoLast replays the
 * inverse inside a transaction and drops the entry only after the commit, and describe turns its
 * result into status text.
 */
#include "db/core/ChangeHistory.h"

#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/DeclaredType.h"
#include "db/core/SqlStatement.h"

void ChangeHistory::follow(const QString &path)
{
    // Reopening the same path keeps the list; any other path empties it.
    if (path == m_path)
        return;
    m_path = path;
    clear();
}

void ChangeHistory::clear()
{
    // An empty list emits no signal.
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    Q_EMIT changed();
}

void ChangeHistory::recordStored(const WorkoutImage &before)
{
    push({Change::Stored, before, before.number(), before.date()});
}

void ChangeHistory::recordAdded(qint64 number, double date)
{
    push({Change::Added, WorkoutImage(), number, date});
}

void ChangeHistory::recordDeleted(const WorkoutImage &before)
{
    push({Change::Deleted, before, before.number(), before.date()});
}

void ChangeHistory::push(Entry entry)
{
    m_entries.append(std::move(entry));
    Q_EMIT changed();
}

ChangeHistory::Undone ChangeHistory::undoLast(Database &db)
{
    // An empty history returns a zeroed Stored result and touches nothing.
    if (m_entries.isEmpty())
        return {Change::Stored, 0, 0};
    // A reference into the list; a throwing takeBack leaves the entry in place, because removal
    // waits for the commit.
    const Entry &entry = m_entries.last();
    db.beginTransaction();
    try {
        takeBack(db, entry);
        db.commitTransaction();
    } catch (...) {
        db.rollbackTransaction();
        throw;
    }
    // Copied before removeLast, since entry refers into the list.
    const Undone undone {entry.change, entry.number, entry.date};
    m_entries.removeLast();
    Q_EMIT changed();
    return undone;
}

void ChangeHistory::takeBack(Database &db, const Entry &entry)
{
    switch (entry.change) {
    case Change::Stored:
        // A store is undone by writing the old values back, a delete by inserting the workout
        // again whole, and an add by deleting its row by number.
        entry.before.writeWorkout(db);
        break;
    case Change::Deleted:
        entry.before.insertWhole(db);
        break;
    case Change::Added: {
        // Its splits and sets go with it through the relations.
        SqlStatement remove(db.handle(),
            QStringLiteral("DELETE FROM %1 WHERE rowid = ?1")
                .arg(DeclaredType::quoteName(QStringLiteral("Athlete"))));
        remove.bindInt64(1, entry.number);
        remove.exec();
        db.noteChange();
        break;
    }
    }
}

QString ChangeHistory::describe(const Undone &undone)
{
    const QString date = DateSerial::toDate(undone.date).toString(QStringLiteral("M/d/yyyy"));
    switch (undone.change) {
    case Change::Added:
        return Strings::text(TextId::UndoneAdd).arg(date);
    case Change::Deleted:
        return Strings::text(TextId::UndoneDelete).arg(date);
    case Change::Stored:
        break;
    }
    // Stored falls out of the switch and shares this return.
    return Strings::text(TextId::UndoneStore).arg(date);
}
