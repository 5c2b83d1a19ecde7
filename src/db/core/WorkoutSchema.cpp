#include "db/core/WorkoutSchema.h"

#include "db/core/Database.h"

namespace WorkoutSchema {

namespace {

FieldDef field(const QString &name, DataType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

FieldDef zeroLength(FieldDef f)
{
    f.allowZeroLength = true;
    return f;
}

IndexDef workoutNoIndex(bool primary)
{
    IndexDef ix;
    ix.name = QStringLiteral("Workout_No");
    ix.fields = {IndexField{QStringLiteral("Workout No"), false}};
    ix.primary = primary;
    ix.unique = primary;
    ix.required = primary;
    return ix;
}

// The list of split or exercise names reads the names in order from this
// index rather than sorting every detail row.
IndexDef nameIndex(const QString &field)
{
    IndexDef ix;
    ix.name = field;
    ix.fields = {IndexField{field, false}};
    return ix;
}

RelationDef cascadeFromAthlete(const QString &name, const QString &detailTable)
{
    RelationDef r;
    r.name = name;
    r.table = QStringLiteral("Athlete");
    r.field = QStringLiteral("Workout No");
    r.foreignTable = detailTable;
    r.foreignField = QStringLiteral("Workout No");
    r.cascadeDelete = true;
    return r;
}

} // namespace

TableDef athlete()
{
    TableDef t;
    t.name = QStringLiteral("Athlete");
    FieldDef workoutNo = field(QStringLiteral("Workout No"), DataType::Long);
    workoutNo.autoIncrement = true;
    FieldDef date = field(QStringLiteral("Date"), DataType::Date);
    date.required = true;
    FieldDef training = field(QStringLiteral("Training"), DataType::Boolean);
    training.defaultValue = true;
    FieldDef racing = field(QStringLiteral("Racing"), DataType::Boolean);
    racing.defaultValue = false;
    t.fields = {workoutNo,
                date,
                field(QStringLiteral("Sport"), DataType::Text, 15),
                training,
                racing,
                field(QStringLiteral("Distance"), DataType::Currency),
                field(QStringLiteral("Timehour"), DataType::Integer),
                field(QStringLiteral("Timeminute"), DataType::Integer),
                field(QStringLiteral("Timesec"), DataType::Currency),
                field(QStringLiteral("Totaltime"), DataType::Single),
                zeroLength(field(QStringLiteral("Pace"), DataType::Text, 9)),
                zeroLength(field(QStringLiteral("Route"), DataType::Text, 0)),
                zeroLength(field(QStringLiteral("Workout"), DataType::Text, 0)),
                zeroLength(field(QStringLiteral("Comments"), DataType::Memo)),
                field(QStringLiteral("Weight"), DataType::Single),
                field(QStringLiteral("Heart Rate"), DataType::Integer)};
    IndexDef byDate;
    byDate.name = QStringLiteral("Date");
    byDate.fields = {IndexField{QStringLiteral("Date"), true}};
    byDate.required = true;
    t.indexes = {byDate, workoutNoIndex(true)};
    return t;
}

TableDef frequent()
{
    TableDef t;
    t.name = QStringLiteral("Frequent");
    FieldDef name = field(QStringLiteral("Frequentrecord"), DataType::Text, 15);
    name.required = true;
    t.fields = {name,
                field(QStringLiteral("Sport"), DataType::Text, 15),
                field(QStringLiteral("Training"), DataType::Boolean),
                field(QStringLiteral("Racing"), DataType::Boolean),
                field(QStringLiteral("Distance"), DataType::Currency),
                field(QStringLiteral("Timehour"), DataType::Integer),
                field(QStringLiteral("Timeminute"), DataType::Integer),
                field(QStringLiteral("Timesec"), DataType::Currency),
                zeroLength(field(QStringLiteral("Route"), DataType::Text, 0)),
                zeroLength(field(QStringLiteral("Workout"), DataType::Text, 0)),
                zeroLength(field(QStringLiteral("Comments"), DataType::Memo))};
    IndexDef byName;
    byName.name = QStringLiteral("Frequentrecord");
    byName.fields = {IndexField{QStringLiteral("Frequentrecord"), false}};
    byName.primary = byName.unique = byName.required = true;
    t.indexes = {byName};
    return t;
}

TableDef splits()
{
    TableDef t;
    t.name = QStringLiteral("Splits");
    t.fields = {field(QStringLiteral("Workout No"), DataType::Long),
                zeroLength(field(QStringLiteral("Split"), DataType::Text, 30)),
                field(QStringLiteral("Distance"), DataType::Currency),
                field(QStringLiteral("Timehour"), DataType::Integer),
                field(QStringLiteral("Timeminute"), DataType::Integer),
                field(QStringLiteral("Timesec"), DataType::Currency),
                field(QStringLiteral("Totaltime"), DataType::Single),
                field(QStringLiteral("Heart Rate"), DataType::Byte)};
    t.indexes = {workoutNoIndex(false), nameIndex(QStringLiteral("Split"))};
    return t;
}

TableDef splitsW()
{
    TableDef t;
    t.name = QStringLiteral("SplitsW");
    t.fields = {field(QStringLiteral("Workout No"), DataType::Long),
                zeroLength(field(QStringLiteral("Exercise"), DataType::Text, 30)),
                field(QStringLiteral("Sets"), DataType::Byte),
                field(QStringLiteral("Reps"), DataType::Byte),
                field(QStringLiteral("Weight"), DataType::Single),
                field(QStringLiteral("Size"), DataType::Single)};
    t.indexes = {workoutNoIndex(false), nameIndex(QStringLiteral("Exercise"))};
    return t;
}

RelationDef athleteSplits()
{
    return cascadeFromAthlete(QStringLiteral("Athlete_Splits"), QStringLiteral("Splits"));
}

RelationDef athleteSplitsW()
{
    return cascadeFromAthlete(QStringLiteral("Athlete_SplitsW"), QStringLiteral("SplitsW"));
}

void createDatabaseFile(const QString &path)
{
    std::unique_ptr<Database> db = Database::create(path);
    db->createTable(athlete());
    db->createTable(frequent());
    db->createTable(splits());
    db->createTable(splitsW());
    db->createRelation(athleteSplits());
    db->createRelation(athleteSplitsW());
    db->close();
}

} // namespace WorkoutSchema
