/*
 * Sits between a window's bound controls and a Recordset. Typed values wait in m_pending, and
 * m_adding marks a new record, until store writes them through the record set's edit, setValue and
 * update. Moves, finds, adds and closes first go through leave, which emits validate and stores
 * what is pending; moveWith then drops any engine edit still open, moves, and clears the pending
 * state. Stores and deletes on the Athlete table also go into m_history with an image of the
 * workout as it was, which undoLastChange takes back.
 */
#include "db/core/DataControl.h"

#include "db/core/Database.h"
#include "db/core/DbError.h"
#include "db/core/Recordset.h"

#include <cstring>

DataControl::DataControl(QObject *parent)
    : QObject(parent)
{
}

DataControl::~DataControl() = default;

void DataControl::setDatabase(std::unique_ptr<Database> database)
{
    // The old record set is detached and the old database closed before the new database is taken.
    closeDatabase();
    m_database = std::move(database);
    if (m_database)
        m_history.follow(m_database->path());
}

void DataControl::closeDatabase()
{
    if (m_recordset)
        takeRecordset();
    if (m_database)
        m_database->close();
    m_database.reset();
}

void DataControl::detachRecordset()
{
    takeRecordset();
}

bool DataControl::hasRecords() const
{
    return m_recordset && !m_recordset->isEmpty();
}

void DataControl::setRecordset(std::unique_ptr<Recordset> recordset)
{
    m_recordset = std::move(recordset);
    m_pending.clear();
    m_adding = false;
    // A new record set that has rows but no current row starts on its first row. An empty one
    // stays without a current record.
    if (m_recordset && !m_recordset->isEmpty() && !m_recordset->hasCurrent())
        m_recordset->moveFirst();
    Q_EMIT recordsetChanged();
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
    Q_EMIT reposition();
}

std::unique_ptr<Recordset> DataControl::takeRecordset()
{
    m_pending.clear();
    m_adding = false;
    std::unique_ptr<Recordset> rs = std::move(m_recordset);
    Q_EMIT recordsetChanged();
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
    return rs;
}

EditMode DataControl::editMode() const
{
    if (m_adding)
        return EditMode::Adding;
    return m_pending.isEmpty() ? EditMode::None : EditMode::Editing;
}

QVariant DataControl::value(const QString &field) const
{
    // Typed values win over stored ones. While adding, there is no current row, but the record set
    // still supplies the new record's values.
    auto it = m_pending.constFind(field);
    if (it != m_pending.constEnd())
        return *it;
    if (!m_recordset || (!m_adding && !m_recordset->hasCurrent()))
        return QVariant();
    return m_recordset->value(field);
}

void DataControl::setValue(const QString &field, const QVariant &value)
{
    if (!m_recordset || (!m_adding && !m_recordset->hasCurrent()))
        DbError::raise(DbError::NoCurrentRecord);
    const EditMode before = editMode();
    m_pending.insert(field, value);
    // Only the first pending value changes the mode, from None to Editing. Later values, and any
    // typed while adding, leave the mode as it is.
    if (editMode() != before)
        Q_EMIT editModeChanged();
}

void DataControl::leave(Action action)
{
    if (!m_recordset)
        DbError::raise(DbError::ObjectClosed);
    bool cancel = false;
    // save is true when anything was typed or a record is being added. A cancel leaves the record
    // and its pending values untouched.
    Q_EMIT validate(action, dataChanged() || m_adding, &cancel);
    if (cancel)
        DbError::raise(DbError::ActionCancelled);
    if (m_adding || dataChanged())
        store();
}

// Workouts of the main table are remembered for undo; detail and other
// tables are not.
bool DataControl::keepsHistory() const
{
    return m_database && m_recordset
        && m_recordset->tableName().compare(QLatin1String("Athlete"), Qt::CaseInsensitive) == 0;
}

qint64 DataControl::currentNumber() const
{
    const QByteArray bookmark = m_recordset->bookmark();
    qint64 number = 0;
    // Copies at most eight bytes of the bookmark into the number; the rest stays zero, so an empty
    // bookmark gives 0.
    std::memcpy(&number, bookmark.constData(), qMin(sizeof number, size_t(bookmark.size())));
    return number;
}

void DataControl::rememberStore(bool added, const WorkoutImage &before)
{
    QByteArray stored;
    try {
        // If the record set cannot name the stored row, no history is recorded; the store itself
        // has already succeeded.
        stored = m_recordset->lastModified();
    } catch (const AppError &) {
        return;
    }
    qint64 number = 0;
    std::memcpy(&number, stored.constData(), qMin(sizeof number, size_t(stored.size())));
    const WorkoutImage after = WorkoutImage::read(*m_database, number);
    // An added workout is recorded by its number and date. An edited one is recorded only when its
    // image before the store differs from the one read now, so a store that changed nothing leaves
    // no undo step.
    if (added)
        m_history.recordAdded(number, after.date());
    else if (before.hasWorkout() && !before.sameWorkout(after))
        m_history.recordStored(before);
}

void DataControl::store()
{
    const bool remember = keepsHistory();
    WorkoutImage image;
    // Read before the row is written, since the history keeps the workout as it was.
    if (remember && !m_adding && m_recordset->hasCurrent())
        image = WorkoutImage::read(*m_database, currentNumber());
    if (!m_adding)
        m_recordset->edit();
    // Together with the position after the store, this reports the rows a moved record passed. For
    // example, an edit that moves row 3 to row 7 gives rowsChanged(3, 7).
    const int before = m_recordset->absolutePosition();
    try {
        for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
            m_recordset->setValue(it.key(), it.value());
        m_recordset->update();
    } catch (...) {
        // The record stays pending in the view; the engine state is clean.
        if (m_recordset->editMode() == EditMode::Editing)
            m_recordset->cancelUpdate();
        else if (m_adding && m_recordset->editMode() == EditMode::None)
            m_recordset->addNew();
        throw;
    }
    m_pending.clear();
    const bool added = m_adding;
    m_adding = false;
    if (remember)
        rememberStore(added, image);
    if (added) {
        // The new row's place is found from the bookmark of the last stored row. A place below
        // zero emits nothing.
        const int at = m_recordset->positionOf(m_recordset->lastModified());
        if (at >= 0)
            Q_EMIT rowInserted(at);
    } else if (before >= 0) {
        const int after = m_recordset->absolutePosition();
        Q_EMIT rowsChanged(qMin(before, after), qMax(before, after));
    }
    Q_EMIT editModeChanged();
}

void DataControl::finishMove()
{
    m_pending.clear();
    m_adding = false;
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
    Q_EMIT reposition();
}

template <typename Move> void DataControl::moveWith(Action action, Move move)
{
    leave(action);
    // leave stores nothing when nothing was typed, so an engine edit may still be open; it is
    // dropped before the move. When leave throws, no move happens.
    if (m_recordset->editMode() != EditMode::None)
        m_recordset->cancelUpdate();
    move(*m_recordset);
    finishMove();
}

void DataControl::moveFirst()
{
    moveWith(MoveFirst, [](Recordset &rs) { rs.moveFirst(); });
}

void DataControl::moveLast()
{
    moveWith(MoveLast, [](Recordset &rs) { rs.moveLast(); });
}

void DataControl::moveNext()
{
    moveWith(MoveNext, [](Recordset &rs) { rs.moveNext(); });
}

void DataControl::movePrevious()
{
    moveWith(MovePrevious, [](Recordset &rs) { rs.movePrevious(); });
}

void DataControl::move(int rows)
{
    // A negative count is reported as MovePrevious; zero or more is reported as MoveNext.
    moveWith(rows < 0 ? MovePrevious : MoveNext, [rows](Recordset &rs) { rs.move(rows); });
}

void DataControl::setAbsolutePosition(int position)
{
    moveWith(Bookmark, [position](Recordset &rs) { rs.setAbsolutePosition(position); });
}

void DataControl::setBookmark(const QByteArray &bookmark)
{
    moveWith(Bookmark, [&bookmark](Recordset &rs) { rs.setBookmark(bookmark); });
}

void DataControl::seek(const QString &comparison, const QVariant &key)
{
    moveWith(Find, [&](Recordset &rs) { rs.seek(comparison, key); });
}

void DataControl::findFirst(const QString &criteria)
{
    moveWith(Find, [&criteria](Recordset &rs) { rs.findFirst(criteria); });
}

void DataControl::findLast(const QString &criteria)
{
    moveWith(Find, [&criteria](Recordset &rs) { rs.findLast(criteria); });
}

void DataControl::addNew()
{
    // The record being left is stored first. If that is refused or fails, no new record is
    // started.
    leave(AddNew);
    m_recordset->addNew();
    m_adding = true;
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
}

void DataControl::updateRecord()
{
    if (!m_recordset)
        DbError::raise(DbError::ObjectClosed);
    bool cancel = false;
    Q_EMIT validate(Update, true, &cancel);
    if (cancel)
        DbError::raise(DbError::ActionCancelled);
    if (!m_adding && !dataChanged() && m_recordset->editMode() == EditMode::None)
        m_recordset->edit(); // an update without changes still writes the record
    store();
    Q_EMIT valuesChanged();
}

void DataControl::cancelUpdate()
{
    if (m_recordset && m_recordset->editMode() != EditMode::None)
        m_recordset->cancelUpdate();
    const bool wasAdding = m_adding;
    m_pending.clear();
    m_adding = false;
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
    // Only dropping an add changes the current record, so only then is reposition emitted.
    if (wasAdding)
        Q_EMIT reposition();
}

void DataControl::deleteRecord()
{
    if (!m_recordset)
        DbError::raise(DbError::ObjectClosed);
    bool cancel = false;
    Q_EMIT validate(Delete, false, &cancel);
    if (cancel)
        DbError::raise(DbError::ActionCancelled);
    // Pending values go unstored. The workout image and the position are taken before the row is
    // deleted, for the history and for rowRemoved.
    m_pending.clear();
    m_adding = false;
    const int position = m_recordset->absolutePosition();
    WorkoutImage image;
    if (keepsHistory() && m_recordset->hasCurrent())
        image = WorkoutImage::read(*m_database, currentNumber());
    m_recordset->deleteRecord();
    if (image.hasWorkout())
        m_history.recordDeleted(image);
    if (position >= 0)
        Q_EMIT rowRemoved(position);
    Q_EMIT editModeChanged();
}

void DataControl::updateControls()
{
    m_pending.clear();
    if (m_adding) {
        // Typed values of a new record go; the record itself stays being added.
        m_recordset->cancelUpdate();
        m_recordset->addNew();
    }
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
}

void DataControl::requery()
{
    if (!m_recordset)
        return;
    m_pending.clear();
    m_adding = false;
    m_recordset->requery();
    Q_EMIT recordsetChanged();
    Q_EMIT editModeChanged();
    Q_EMIT valuesChanged();
    Q_EMIT reposition();
}

ChangeHistory::Undone DataControl::undoLastChange()
{
    if (!m_database)
        DbError::raise(DbError::ObjectClosed);
    // An engine edit still open is dropped before the history writes to the file.
    if (m_recordset && m_recordset->editMode() != EditMode::None)
        m_recordset->cancelUpdate();
    const ChangeHistory::Undone undone = m_history.undoLast(*m_database);
    requery();
    if (undone.change != ChangeHistory::Change::Added && m_recordset) {
        // The bookmark is the workout's number as bytes, the inverse of currentNumber. An undone
        // add has no row to return to, and a number not in the set is not moved to.
        const QByteArray bookmark(
            reinterpret_cast<const char *>(&undone.number), sizeof undone.number);
        if (m_recordset->positionOf(bookmark) >= 0)
            setBookmark(bookmark);
    }
    return undone;
}

void DataControl::refresh()
{
    if (!m_recordset)
        return;
    if (m_recordset->editMode() != EditMode::None)
        m_recordset->cancelUpdate();
    // A table in index order already holds every row it stored at its place;
    // only query results need reading again to show their rows in order.
    if (m_recordset->type() != RecordsetType::Table || m_recordset->index().isEmpty()) {
        m_recordset->requery();
        Q_EMIT recordsetChanged();
    } else if (m_recordset->recordCount() > 0) {
        m_recordset->moveFirst();
    }
    finishMove();
}

void DataControl::close()
{
    if (!m_recordset)
        return;
    // A refused or failed leave throws, and the record set then stays attached.
    leave(Close);
    takeRecordset();
}
