/*
 * Keeps one table row per report field: its template name, its cell kind and the sections that may
 * show it. Lookups answer from that table. A compile-time check keeps the rows in enum order, so a
 * field's value indexes its row directly. Only byName scans, and it ignores case.
 */
#include "reports/core/ReportField.h"

#include <array>

namespace {

struct FieldInfo
{
    ReportField field;
    const char *name;
    CellKind kind;
    bool inColumns;
    bool inSplits;
    bool inSets;
};

// Short aliases keep each row of the table on one line.
constexpr CellKind T = CellKind::Text;
constexpr CellKind N = CellKind::Number;

// One row per field: its name in templates, its cell kind and the sections
// that may show it.
constexpr std::array<FieldInfo, 20> Fields = {{
    {ReportField::Date, "date", CellKind::Date, true, false, false},
    {ReportField::Weekday, "weekday", T, true, false, false},
    {ReportField::Sport, "sport", T, true, false, false},
    {ReportField::Type, "type", T, true, false, false},
    {ReportField::Distance, "distance", N, true, true, false},
    {ReportField::Unit, "unit", T, true, true, false},
    {ReportField::Time, "time", CellKind::Duration, true, true, false},
    {ReportField::Pace, "pace", T, true, true, false},
    {ReportField::Location, "location", T, true, false, false},
    {ReportField::Workout, "workout", T, true, false, false},
    {ReportField::Comments, "comments", T, true, false, false},
    {ReportField::Weight, "weight", N, true, false, true},
    {ReportField::HeartRate, "heartrate", N, true, true, false},
    {ReportField::Number, "number", N, true, false, false},
    {ReportField::Count, "count", N, true, false, false},
    {ReportField::Split, "split", T, false, true, false},
    {ReportField::Exercise, "exercise", T, false, false, true},
    {ReportField::Sets, "sets", N, false, false, true},
    {ReportField::Reps, "reps", N, false, false, true},
    {ReportField::Size, "size", N, false, false, true},
}};

// Drives the static_assert: if, say, Time's row sat at index 5, info(Unit) would return Time's
// row, so compilation stops.
constexpr bool inEnumOrder()
{
    for (size_t i = 0; i < Fields.size(); ++i) {
        if (static_cast<size_t>(Fields[i].field) != i)
            return false;
    }
    return true;
}
static_assert(inEnumOrder(), "Fields must follow the order of ReportField");

// Indexes with no bounds check; it relies on the order proven above.
const FieldInfo &info(ReportField field)
{
    return Fields[static_cast<size_t>(field)];
}

} // namespace

namespace ReportFields {

// A linear scan of the 20 rows. "HeartRate" and "HEARTRATE" both give HeartRate, and an unknown
// name gives nullopt.
std::optional<ReportField> byName(const QString &name)
{
    for (const FieldInfo &f : Fields) {
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return f.field;
    }
    return std::nullopt;
}

QString name(ReportField field)
{
    return QLatin1String(info(field).name);
}

bool allowedIn(ReportField field, ReportSection section)
{
    const FieldInfo &f = info(field);
    switch (section) {
    case ReportSection::Columns:
        return f.inColumns;
    case ReportSection::Splits:
        return f.inSplits;
    case ReportSection::Sets:
        return f.inSets;
    }
    // Reached only for a value outside the three sections.
    return false;
}

CellKind kindOf(ReportField field)
{
    return info(field).kind;
}

bool alignsRight(ReportField field)
{
    const CellKind kind = kindOf(field);
    // Pace is a Text field yet lines up right like Distance (Number) and Time (Duration); Date
    // does not.
    return kind == CellKind::Number || kind == CellKind::Duration || field == ReportField::Pace;
}

} // namespace ReportFields
