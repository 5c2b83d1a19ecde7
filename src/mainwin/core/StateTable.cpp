/*
 * Holds the main window's state transitions as one constant table, built on first use and indexed
 * by the Routine enum. Each row names the tools a routine switches on and off and its effect on
 * the record panel; callers apply them. The navigation and bookmark tool lists are shared statics
 * used by the table and by callers alike.
 */
#include "mainwin/core/StateTable.h"

#include "mainwin/core/CommandName.h"

namespace {

using R = StateTable::Routine;
using P = StateTable::Panel;
namespace N = CommandName;

// What the no-records state switches off; the no-database state switches off
// all of it and more.
QStringList noRecordOff()
{
    // Both NoRecordState and NoDatabaseState use this list, so a change here changes both states.
    return {N::Delete, N::Cancel, N::Details, N::Bookmark, N::ReturnToBookmark, N::FindByDate,
        N::QueryByExample, N::EndQueryByExample, N::Totals, N::PersonalRecords, N::Strength,
        N::TrainingLoad, N::InsightMenu, N::GraphMenu, N::GraphDefault, N::Report, N::Templates,
        N::SportMenu};
}

// Rows must stay in the order of the Routine enum, because row() indexes the table by the enum's
// value; a new routine needs its row at the same place.
QList<StateTable::Row> buildTable()
{
    // The six tools of both navigation groups; only the no-database state switches them off as a
    // whole.
    const QStringList navigation = StateTable::upGroup() + StateTable::downGroup();
    // clang-format off
    return {
        {R::NoRecordState, "NoRecordState", {N::Insert}, noRecordOff(), P::Cleared},
        {R::NoDatabaseState, "NoDatabaseState", {N::Compact, N::Repair},
         noRecordOff() + QStringList {N::Insert, N::Close, N::Append, N::Import, N::ImportFolder, N::ImportFromDevice, N::InsertTemplate, N::UndoRecord}
             + navigation,
         P::Cleared},
        {R::EnableRecordDatabase, "EnableRecordDatabase",
         {N::Insert, N::Delete, N::Cancel, N::Details, N::Bookmark, N::Templates, N::FindByDate,
          N::QueryByExample, N::Totals, N::PersonalRecords, N::Strength, N::TrainingLoad,
          N::InsightMenu, N::GraphMenu, N::GraphDefault, N::Report, N::SportMenu},
         {N::EndQueryByExample}, P::Enabled},
        {R::DatabaseOpened, "DatabaseOpened", {N::Append, N::Import, N::ImportFolder, N::ImportFromDevice, N::Close}, {N::Compact, N::Repair}},
        {R::NewRecord, "NewRecord", {N::Save}, {N::Insert, N::Delete, N::InsertTemplate}},
        {R::AddedRecordSaved, "AddedRecordSaved", {N::Insert, N::Delete}, {N::Save}},
        {R::SetBookmark, "SetBookmark", {N::ReturnToBookmark}, {}},
        {R::BookmarkedRecordDeleted, "BookmarkedRecordDeleted", {}, {N::ReturnToBookmark}},
        {R::QueryApplied, "QueryApplied", {N::EndQueryByExample},
         {N::QueryByExample, N::Insert, N::Delete, N::GraphDefault, N::GraphMenu, N::ReturnToBookmark,
          N::InsertTemplate, N::Append, N::Import, N::ImportFolder, N::ImportFromDevice, N::Templates}},
        {R::QueryNotInDateOrder, "QueryNotInDateOrder", {}, {N::FindByDate, N::Report}},
        {R::EndQBE, "EndQBE", {N::QueryByExample, N::Append, N::Import, N::ImportFolder, N::ImportFromDevice, N::Templates}, {N::EndQueryByExample, N::ReturnToBookmark}},
        {R::ChangesToUndo, "ChangesToUndo", {N::UndoRecord}, {}},
        {R::NothingToUndo, "NothingToUndo", {}, {N::UndoRecord}},
    };
    // clang-format on
}

} // namespace

const QList<StateTable::Row> &StateTable::all()
{
    // A function-local static: built once on the first call and shared afterwards.
    static const QList<Row> table = buildTable();
    return table;
}

const StateTable::Row &StateTable::row(Routine routine)
{
    // The table lists the routines in the order of the enum.
    const Row &entry = all().at(int(routine));
    // Release builds skip this check, so the table order is the only guard.
    Q_ASSERT(entry.routine == routine);
    return entry;
}

const QStringList &StateTable::upGroup()
{
    // The Up group moves towards newer workouts, as RepositionRules sets it.
    static const QStringList tools = {N::Next, N::PageUp, N::First};
    return tools;
}

const QStringList &StateTable::downGroup()
{
    static const QStringList tools = {N::Previous, N::PageDown, N::Last};
    return tools;
}

const QStringList &StateTable::bookmarkTools()
{
    static const QStringList tools = {N::Bookmark, N::ReturnToBookmark};
    return tools;
}
