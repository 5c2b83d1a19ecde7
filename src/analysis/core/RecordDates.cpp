/*
 * Reads the Date field of the current record, and of the last record through a clone, so the
 * caller's record set keeps its position.
 */
#include "analysis/core/RecordDates.h"

#include "app/core/AppError.h"
#include "db/core/Recordset.h"

namespace {

const QString DateField = QStringLiteral("Date");

double dateOf(const Recordset &record)
{
    const QVariant date = record.value(DateField);
    // A null date raises an error instead of reading as day 0.
    if (date.isNull())
        throw AppError::invalidUseOfNull();
    return date.toDouble();
}

} // namespace

double RecordDates::currentDate(const Recordset &records)
{
    return dateOf(records);
}

RecordDates RecordDates::of(const Recordset &records)
{
    RecordDates dates;
    dates.current = dateOf(records);
    const std::unique_ptr<Recordset> clone = records.clone();
    clone->moveLast();
    dates.oldest = dateOf(*clone);
    return dates;
}
