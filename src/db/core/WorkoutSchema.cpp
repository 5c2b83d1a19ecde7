/*
 * Describes the four tables and two relations of a workout database as TableDef and RelationDef
 * values built anew on each call, and createDatabaseFile hands them to Database to make a new
 * file. Athlete gives each workout its number through the autoincrement Workout No and has a
 * descending Date index; Splits and SplitsW hold detail rows carrying the same number under a
 * non-unique index. Both relations run from Athlete to a detail table with cascadeDelete set.
 * Frequent is keyed by a unique template name.
 */
#include "db/core/WorkoutSchema.h"

#include "db/core/Database.h"

namespace WorkoutSchema {

namespace {

FieldDef zeroLength(FieldDef f)
{
    f.allowZeroLength = true;
    return f;
}

IndexDef workoutNoIndex(bool primary)
{
    // On Athlete the number index is the primary key, unique and required; on the detail tables it
    // is a plain index, since many detail rows share one workout's number.
    IndexDef ix;
    ix.name = QStringLiteral("Workout_No");
    ix.fields = {IndexField {QStringLiteral("Workout No"), false}};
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
    // The index takes the field's own name, so the index on Split is called Split.
    ix.name = field;
    ix.fields = {IndexField {field, false}};
    return ix;
}

RelationDef cascadeFromAthlete(const QString &name, const QString &detailTable)
{
    RelationDef r;
    r.name = name;
    r.table = QStringLiteral("Athlete");
    r.field = QStringLiteral("Workout No");
    // The detail table is the foreign side: its Workout No refers to Athlete's, which is what
    // hasOrphans checks.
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
    FieldDef workoutNo = FieldDef::of(QStringLiteral("Workout No"), DataType::Long);
    // The counter gives each new workout its number, and TableWriter refuses to write this field.
    workoutNo.autoIncrement = true;
    FieldDef date = FieldDef::of(QStringLiteral("Date"), DataType::Date);
    // Date is the only required Athlete field with no default and no counter, so a TableWriter
    // over Athlete that leaves it out fails every insert.
    date.required = true;
    FieldDef training = FieldDef::of(QStringLiteral("Training"), DataType::Boolean);
    // Training defaults to true and Racing to false, so a row written without them still gets a
    // value.
    training.defaultValue = true;
    FieldDef racing = FieldDef::of(QStringLiteral("Racing"), DataType::Boolean);
    racing.defaultValue = false;
    t.fields = {workoutNo, date, FieldDef::of(QStringLiteral("Sport"), DataType::Text, 15),
        training, racing, FieldDef::of(QStringLiteral("Distance"), DataType::Currency),
        FieldDef::of(QStringLiteral("Timehour"), DataType::Integer),
        FieldDef::of(QStringLiteral("Timeminute"), DataType::Integer),
        FieldDef::of(QStringLiteral("Timesec"), DataType::Currency),
        FieldDef::of(QStringLiteral("Totaltime"), DataType::Single),
        zeroLength(FieldDef::of(QStringLiteral("Pace"), DataType::Text, 9)),
        zeroLength(FieldDef::of(QStringLiteral("Route"), DataType::Text, 0)),
        zeroLength(FieldDef::of(QStringLiteral("Workout"), DataType::Text, 0)),
        zeroLength(FieldDef::of(QStringLiteral("Comments"), DataType::Memo)),
        FieldDef::of(QStringLiteral("Weight"), DataType::Single),
        FieldDef::of(QStringLiteral("Heart Rate"), DataType::Integer)};
    IndexDef byDate;
    byDate.name = QStringLiteral("Date");
    // The Date index is descending and required; it is the index WorkoutFile opens the workout
    // table by.
    byDate.fields = {IndexField {QStringLiteral("Date"), true}};
    byDate.required = true;
    t.indexes = {byDate, workoutNoIndex(true)};
    return t;
}

TableDef frequent()
{
    TableDef t;
    t.name = QStringLiteral("Frequent");
    FieldDef name = FieldDef::of(QStringLiteral("Frequentrecord"), DataType::Text, 15);
    name.required = true;
    t.fields = {name, FieldDef::of(QStringLiteral("Sport"), DataType::Text, 15),
        FieldDef::of(QStringLiteral("Training"), DataType::Boolean),
        FieldDef::of(QStringLiteral("Racing"), DataType::Boolean),
        FieldDef::of(QStringLiteral("Distance"), DataType::Currency),
        FieldDef::of(QStringLiteral("Timehour"), DataType::Integer),
        FieldDef::of(QStringLiteral("Timeminute"), DataType::Integer),
        FieldDef::of(QStringLiteral("Timesec"), DataType::Currency),
        zeroLength(FieldDef::of(QStringLiteral("Route"), DataType::Text, 0)),
        zeroLength(FieldDef::of(QStringLiteral("Workout"), DataType::Text, 0)),
        zeroLength(FieldDef::of(QStringLiteral("Comments"), DataType::Memo))};
    IndexDef byName;
    byName.name = QStringLiteral("Frequentrecord");
    byName.fields = {IndexField {QStringLiteral("Frequentrecord"), false}};
    // Frequentrecord is the primary key, so no two templates share a name.
    byName.primary = byName.unique = byName.required = true;
    t.indexes = {byName};
    return t;
}

TableDef splits()
{
    TableDef t;
    t.name = QStringLiteral("Splits");
    t.fields = {FieldDef::of(QStringLiteral("Workout No"), DataType::Long),
        zeroLength(FieldDef::of(QStringLiteral("Split"), DataType::Text, 30)),
        FieldDef::of(QStringLiteral("Distance"), DataType::Currency),
        FieldDef::of(QStringLiteral("Timehour"), DataType::Integer),
        FieldDef::of(QStringLiteral("Timeminute"), DataType::Integer),
        FieldDef::of(QStringLiteral("Timesec"), DataType::Currency),
        FieldDef::of(QStringLiteral("Totaltime"), DataType::Single),
        FieldDef::of(QStringLiteral("Heart Rate"), DataType::Byte)};
    t.indexes = {workoutNoIndex(false), nameIndex(QStringLiteral("Split"))};
    return t;
}

TableDef splitsW()
{
    TableDef t;
    t.name = QStringLiteral("SplitsW");
    t.fields = {FieldDef::of(QStringLiteral("Workout No"), DataType::Long),
        zeroLength(FieldDef::of(QStringLiteral("Exercise"), DataType::Text, 30)),
        FieldDef::of(QStringLiteral("Sets"), DataType::Byte),
        FieldDef::of(QStringLiteral("Reps"), DataType::Byte),
        FieldDef::of(QStringLiteral("Weight"), DataType::Single),
        FieldDef::of(QStringLiteral("Size"), DataType::Single)};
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
    // The tables are created before the relations, since each relation names two tables.
    db->createRelation(athleteSplits());
    db->createRelation(athleteSplitsW());
    // close() runs only when every step succeeded; on an exception db is released by unique_ptr as
    // the stack unwinds.
    db->close();
}

} // namespace WorkoutSchema
