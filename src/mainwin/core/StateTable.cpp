#include "mainwin/core/StateTable.h"

namespace {

using R = StateTable::Routine;
using P = StateTable::Panel;

// What the no-records state switches off; the no-database state switches off
// all of it and more.
QStringList noRecordOff()
{
    return {"abDelete", "abCancel", "abDetails", "abBookmark", "abReturn", "abFind", "abQbe",
        "abEndqbe", "abTotals", "abGraph", "abGraphdefault", "abReport", "abFrequent", "mnuSport"};
}

QList<StateTable::Row> buildTable()
{
    const QStringList navigation = StateTable::upGroup() + StateTable::downGroup();
    // clang-format off
    return {
        {R::NoRecordState, "NoRecordState", {"abInsert"}, noRecordOff(), P::Cleared},
        {R::NoDatabaseState, "NoDatabaseState", {"abCompact", "abRepair"},
         noRecordOff() + QStringList {"abInsert", "abClose", "abAppend", "abImport", "abImportFolder", "abInsertfrequent"}
             + navigation,
         P::Cleared},
        {R::EnableRecordDatabase, "EnableRecordDatabase",
         {"abInsert", "abDelete", "abCancel", "abDetails", "abBookmark", "abFrequent", "abFind",
          "abQbe", "abTotals", "abGraph", "abGraphdefault", "abReport", "mnuSport"},
         {"abEndqbe"}, P::Enabled},
        {R::DatabaseOpened, "DatabaseOpened", {"abAppend", "abImport", "abImportFolder", "abClose"}, {"abCompact", "abRepair"}},
        {R::NewRecord, "NewRecord", {"abSave"}, {"abInsert", "abDelete", "abInsertfrequent"}},
        {R::AddedRecordSaved, "AddedRecordSaved", {"abInsert", "abDelete"}, {"abSave"}},
        {R::SetBookmark, "SetBookmark", {"abReturn"}, {}},
        {R::BookmarkedRecordDeleted, "BookmarkedRecordDeleted", {}, {"abReturn"}},
        {R::QueryApplied, "QueryApplied", {"abEndqbe"},
         {"abQbe", "abInsert", "abDelete", "abGraphdefault", "abGraph", "abReturn",
          "abInsertfrequent", "abAppend", "abImport", "abImportFolder", "abFrequent"}},
        {R::EndQBE, "EndQBE", {"abQbe", "abAppend", "abImport", "abImportFolder", "abFrequent"}, {"abEndqbe", "abReturn"}},
    };
    // clang-format on
}

} // namespace

const QList<StateTable::Row> &StateTable::all()
{
    static const QList<Row> table = buildTable();
    return table;
}

const StateTable::Row &StateTable::row(Routine routine)
{
    // The table lists the routines in the order of the enum.
    const Row &entry = all().at(int(routine));
    Q_ASSERT(entry.routine == routine);
    return entry;
}

const QStringList &StateTable::upGroup()
{
    static const QStringList tools = {"abNext", "abPageup", "abFirst"};
    return tools;
}

const QStringList &StateTable::downGroup()
{
    static const QStringList tools = {"abPrevious", "abPagedown", "abLast"};
    return tools;
}

const QStringList &StateTable::bookmarkTools()
{
    static const QStringList tools = {"abBookmark", "abReturn"};
    return tools;
}
