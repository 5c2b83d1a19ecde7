/*
 * Loads the distinct non-empty names from the database into a list and completes typed text
 * against it.
 */
#include "details/core/DetailNames.h"

#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "details/core/DetailLayout.h"

void DetailNames::load(Database &database, const DetailLayout &layout)
{
    m_names.clear();
    std::unique_ptr<Recordset> rows
        = database.openRecordset(layout.namesSql(), RecordsetType::Snapshot);
    if (!rows->isEmpty())
        rows->moveFirst();
    // An empty result leaves the list empty; the record set is closed either way.
    for (; !rows->isEmpty() && !rows->eof(); rows->moveNext())
        m_names.append(rows->value(layout.nameField).toString());
    rows->close();
}

std::optional<QString> DetailNames::completion(const QString &prefix) const
{
    for (const QString &name : m_names) {
        // The first match in the loaded ascending order wins.
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            return name;
    }
    return std::nullopt;
}
