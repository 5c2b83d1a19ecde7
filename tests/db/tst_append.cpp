/*
 * Tests DatabaseAppender::append, which copies workouts, their split and set rows, and templates
 * from a source file into the fixture's target file. Each test builds a source, either in the
 * current layout through WorkoutSchema or in an older layout built here. It runs append with a
 * RecordingProgress, then reads the target back with SQL. Checks cover renumbering after the
 * target's counter, details following their own workout, template names and clashes, empty or
 * malformed sources, errors that stop part-way, and values arriving as a record set would store
 * them. init gives each test a fresh target, and cleanup releases it.
 */
#include "WorkoutFixture.h"
#include "db/core/AppendProgress.h"
#include "db/core/DatabaseAppender.h"
#include "db/core/DbError.h"
#include "db/core/SqlStatement.h"

#include <QTest>

namespace {

using Row = QVariantMap; // field name -> value

// Records every progress callback in call order, so tests can compare the labels, percent
// positions, event pumps and notices append produced.
struct RecordingProgress : AppendProgress
{
    QStringList labels;
    QStringList notices;
    QList<double> positions;
    int eventRuns = 0;

    void showTable(const QString &label) override { labels << label; }
    void showPosition(double percent) override { positions << percent; }
    void letEventsRun() override { ++eventRuns; }
    void inform(const QString &message) override { notices << message; }
};

TableDef table(const QString &name, const QList<FieldDef> &fields)
{
    TableDef t;
    t.name = name;
    t.fields = fields;
    return t;
}

// The workout table of an older layout: no total time, weight or heart rate,
// a longer sport name, and a plain number column instead of a counter.
TableDef olderAthlete()
{
    return table(QStringLiteral("Athlete"),
        {FieldDef::of(QStringLiteral("Workout No"), DataType::Long),
            FieldDef::of(QStringLiteral("Date"), DataType::Date),
            FieldDef::of(QStringLiteral("Sport"), DataType::Text, 20),
            FieldDef::of(QStringLiteral("Training"), DataType::Boolean),
            FieldDef::of(QStringLiteral("Racing"), DataType::Boolean),
            FieldDef::of(QStringLiteral("Distance"), DataType::Currency),
            FieldDef::of(QStringLiteral("Timehour"), DataType::Integer),
            FieldDef::of(QStringLiteral("Timeminute"), DataType::Integer),
            FieldDef::of(QStringLiteral("Timesec"), DataType::Currency),
            FieldDef::of(QStringLiteral("Pace"), DataType::Text, 9),
            FieldDef::of(QStringLiteral("Route"), DataType::Text, 50),
            FieldDef::of(QStringLiteral("Workout"), DataType::Text, 50),
            FieldDef::of(QStringLiteral("Comments"), DataType::Memo)});
}

// The current template layout under a given name, without indexes, so an older file's table name
// can be any spelling.
TableDef olderTemplates(const QString &name)
{
    TableDef t = WorkoutSchema::frequent();
    t.name = name;
    t.indexes.clear();
    return t;
}

// The fields a workout copy writes (all but its number).
QStringList workoutFieldNames()
{
    QStringList names;
    for (const FieldDef &f : WorkoutSchema::athlete().fields)
        names << f.name;
    names.removeOne(QStringLiteral("Workout No"));
    return names;
}

// One addNew/update pair per row; fields not in a Row are left unset and read back as null.
void addRows(Database &db, const QString &tableName, const QList<Row> &rows)
{
    auto rs = db.openRecordset(tableName, RecordsetType::Table);
    for (const Row &row : rows) {
        rs->addNew();
        for (auto it = row.begin(); it != row.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
    }
}

// Only the day of the month varies, so workouts differ by date and sport.
int addWorkout(Database &db, int day, const QString &sport = QStringLiteral("Running"))
{
    return WorkoutFixture::addWorkout(db, QDate(2001, 5, day), sport);
}

// Heart rate is fixed at 150, so rows differ only by workout, name and distance.
Row split(int workout, const QString &name, double distance)
{
    return {{QStringLiteral("Workout No"), workout}, {QStringLiteral("Split"), name},
        {QStringLiteral("Distance"), distance}, {QStringLiteral("Heart Rate"), 150}};
}

// Reps and weight are fixed, so sets differ by workout, exercise, set count and size.
Row set(int workout, const QString &exercise, int sets, double size)
{
    return {{QStringLiteral("Workout No"), workout}, {QStringLiteral("Exercise"), exercise},
        {QStringLiteral("Sets"), sets}, {QStringLiteral("Reps"), 10},
        {QStringLiteral("Weight"), 50.5f}, {QStringLiteral("Size"), size}};
}

Row frequentRow(const QString &name)
{
    return {{QStringLiteral("Frequentrecord"), name},
        {QStringLiteral("Sport"), QStringLiteral("Running")}, {QStringLiteral("Distance"), 5.0},
        {QStringLiteral("Route"), QStringLiteral("Park")}};
}

// The rows of a query, each as "value|value|..." for easy comparison.
QStringList rowsOf(const QString &path, const QString &sql)
{
    auto db = Database::open(path);
    auto rs = db->openRecordset(sql, RecordsetType::Snapshot);
    QStringList rows;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList values;
        for (const QString &f : rs->fieldNames()) {
            const QVariant v = rs->value(f);
            values << (v.isNull() ? QStringLiteral("null") : v.toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Every row of a table with each value as SQLite keeps it (type and all),
// in stored order, for comparing files byte for byte.
QStringList storedRows(const QString &path, const QString &table, const QString &columns)
{
    auto db = Database::open(path);
    SqlStatement s(
        db->handle(), QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table));
    QStringList rows;
    while (s.step()) {
        QStringList values;
        for (int c = 0; c < s.columnCount(); ++c)
            values << s.text(c);
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The same columns quoted: quote() shows the storage class (1 vs 1.0 vs '1').
QString quoted(const QStringList &columns)
{
    QStringList q;
    for (const QString &c : columns)
        q << QStringLiteral("quote(\"%1\")").arg(c);
    return q.join(QLatin1String(", "));
}

// Copies a table through record sets, field by field: what a copy must equal.
void copyThroughRecordsets(
    Database &from, Database &to, const QString &table, const QStringList &fields)
{
    auto source = from.openRecordset(table, RecordsetType::Table);
    auto target = to.openRecordset(table, RecordsetType::Table);
    for (; !source->eof(); source->moveNext()) {
        target->addNew();
        for (const QString &f : fields)
            target->setValue(f, source->value(f));
        target->update();
    }
}

// Returns the AppError number of a failed action, or 0 on success; other exception types pass
// through.
int errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestAppend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void renumbersWorkoutsWithTheirDetails();
    void previousVersionSource();
    void templateTableNames_data();
    void templateTableNames();
    void clashingTemplatesAreLeftOut();
    void emptySource();
    void sourceWithoutWorkouts();
    void failureKeepsRowsCopiedBefore();
    void missingFieldStopsBeforeAnyRow();
    void sourceWithSetsOnly();
    void detailsAcrossManyWorkouts();
    void valuesStoredAsRecordsetsStoreThem();

private:
    QString sourcePath() const { return m_fixture->filePath(QStringLiteral("Source.mdb")); }
    std::unique_ptr<Database> newSource() const;
    std::unique_ptr<Database> olderSource(const QString &templateTable = QString()) const;
    void append();

    // Recreated for each test, so every test starts with an empty target.
    std::unique_ptr<WorkoutFixture> m_fixture; // its file is the target
    RecordingProgress m_progress;
};

// Progress is reset here, because it is a member that would otherwise carry calls over from the
// previous test.
void TestAppend::init()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    m_progress = RecordingProgress();
}

void TestAppend::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<Database> TestAppend::newSource() const
{
    WorkoutSchema::createDatabaseFile(sourcePath());
    return Database::open(sourcePath());
}

// Athlete in the older layout and Splits without its indexes, plus an optional template table
// under the given name. The file is made directly with Database::create rather than from the
// current schema.
std::unique_ptr<Database> TestAppend::olderSource(const QString &templateTable) const
{
    auto db = Database::create(sourcePath());
    db->createTable(olderAthlete());
    TableDef splits = WorkoutSchema::splits();
    splits.indexes.clear();
    db->createTable(splits); // and no SplitsW table
    if (!templateTable.isEmpty())
        db->createTable(olderTemplates(templateTable));
    return db;
}

void TestAppend::append()
{
    DatabaseAppender::append(m_fixture->path(), sourcePath(), m_progress);
}

// The target's counter stands at 4 after the deletion, so source workouts 1 to 5 become 4 to 8.
// Workout 5 has both splits and a set; only its splits arrive. Workout 2 has only sets, and they
// arrive as workout 5.
void TestAppend::renumbersWorkoutsWithTheirDetails()
{
    {
        // The target already holds workouts 1 to 3; 3 was deleted, so its
        // counter goes on at 4 although 2 is the highest number left.
        auto target = m_fixture->open();
        for (int day : {1, 2, 3})
            addWorkout(*target, day);
        // Deleting the highest number leaves the counter above the highest stored number, which
        // shows that new numbers follow the counter.
        target->execute(QStringLiteral("DELETE FROM Athlete WHERE [Workout No] = 3"));
        addRows(*target, QStringLiteral("Frequent"), {frequentRow(QStringLiteral("Mine"))});
    }
    {
        auto source = newSource();
        for (int day : {10, 11, 12, 13, 14})
            addWorkout(
                *source, day, day == 11 ? QStringLiteral("Weights") : QStringLiteral("Running"));
        // Only workout 1 gets these values; the others read back as null, which shows that
        // optional fields are carried as they are.
        source->execute(
            QStringLiteral("UPDATE Athlete SET Weight = 71.5, [Heart Rate] = 140, Pace = '4:30', "
                           "Comments = 'windy' WHERE [Workout No] = 1"));
        // Stored out of workout order: each workout must still get its own rows, in stored order.
        addRows(*source, QStringLiteral("Splits"),
            {split(4, QStringLiteral("Only"), 1), split(1, QStringLiteral("Lap 1"), 3.1),
                split(1, QStringLiteral("Lap 2"), 3.2), split(5, QStringLiteral("Splits win"), 9),
                split(1, QStringLiteral("Lap 3"), 3.3)});
        addRows(*source, QStringLiteral("SplitsW"),
            {set(2, QStringLiteral("Squat"), 3, 1.5), set(2, QStringLiteral("Curl"), 4, 0),
                set(5, QStringLiteral("Never"), 1, 0)});
        addRows(*source, QStringLiteral("Frequent"),
            {frequentRow(QStringLiteral("Tempo")), frequentRow(QStringLiteral("Easy"))});
    }
    append();

    const QString target = m_fixture->path();
    QCOMPARE(
        rowsOf(target,
            QStringLiteral("SELECT [Workout No], Date, Sport, Weight, [Heart Rate], Pace, Comments "
                           "FROM Athlete WHERE [Workout No] >= 4 ORDER BY [Workout No]")),
        (QStringList {QStringLiteral("4|%1|Running|71.5|140|4:30|windy")
                          .arg(DateSerial::fromDate(QDate(2001, 5, 10))),
            QStringLiteral("5|%1|Weights|null|null|null|null")
                .arg(DateSerial::fromDate(QDate(2001, 5, 11))),
            QStringLiteral("6|%1|Running|null|null|null|null")
                .arg(DateSerial::fromDate(QDate(2001, 5, 12))),
            QStringLiteral("7|%1|Running|null|null|null|null")
                .arg(DateSerial::fromDate(QDate(2001, 5, 13))),
            QStringLiteral("8|%1|Running|null|null|null|null")
                .arg(DateSerial::fromDate(QDate(2001, 5, 14)))}));
    // Source workout 1 -> 4 with its three laps in stored order; 4 -> 7; 5 -> 8 with its splits,
    // not its set.
    QCOMPARE(rowsOf(target,
                 QStringLiteral("SELECT [Workout No], Split, Distance, [Heart Rate] FROM Splits")),
        (QStringList {QStringLiteral("4|Lap 1|3.1|150"), QStringLiteral("4|Lap 2|3.2|150"),
            QStringLiteral("4|Lap 3|3.3|150"), QStringLiteral("7|Only|1|150"),
            QStringLiteral("8|Splits win|9|150")}));
    QCOMPARE(
        rowsOf(target,
            QStringLiteral("SELECT [Workout No], Exercise, Sets, Reps, Weight, Size FROM SplitsW")),
        (QStringList {
            QStringLiteral("5|Squat|3|10|50.5|1.5"), QStringLiteral("5|Curl|4|10|50.5|0")}));
    // The target's own template stays beside the two copied ones.
    QCOMPARE(
        rowsOf(target,
            QStringLiteral(
                "SELECT Frequentrecord, Distance, Route FROM Frequent ORDER BY Frequentrecord")),
        (QStringList {QStringLiteral("Easy|5|Park"), QStringLiteral("Mine|5|Park"),
            QStringLiteral("Tempo|5|Park")}));
    // The target's own workouts are untouched.
    QCOMPARE(
        rowsOf(target, QStringLiteral("SELECT [Workout No] FROM Athlete WHERE [Workout No] < 4")),
        (QStringList {QStringLiteral("1"), QStringLiteral("2")}));

    // One label per top-level table; splits and sets travel with their workouts and get no label.
    QCOMPARE(m_progress.labels,
        (QStringList {QStringLiteral("Table: Athlete"), QStringLiteral("Table: Frequent")}));
    // Five workouts then two templates, each at its row's percent position: never 100.
    QCOMPARE(m_progress.positions, (QList<double> {0, 20, 40, 60, 80, 0, 50}));
    // One event pump per copied row: five workouts plus two templates.
    QCOMPARE(m_progress.eventRuns, 7);
    QVERIFY(m_progress.notices.isEmpty());
}

// Rows are stored as 20, 10, 30 and arrive as 1, 2, 3, so copying follows stored order, not number
// order. Total time is hours * 3600 + minutes * 60 + seconds: 1 * 3600 + 30.5 = 3630.5, 45 * 60 =
// 2700, and no parts give 0. Weight and heart rate, which the older layout lacks, arrive as null.
void TestAppend::previousVersionSource()
{
    {
        auto source = olderSource(QStringLiteral("frequent"));
        // Numbers out of stored order, and parts of the time left empty.
        addRows(*source, QStringLiteral("Athlete"),
            {{{QStringLiteral("Workout No"), 20}, {QStringLiteral("Date"), 32000},
                 {QStringLiteral("Sport"), QStringLiteral("Running")},
                 {QStringLiteral("Timehour"), 1}, {QStringLiteral("Timesec"), 30.5}},
                {{QStringLiteral("Workout No"), 10}, {QStringLiteral("Date"), 32001},
                    {QStringLiteral("Sport"), QStringLiteral("Cycling")},
                    {QStringLiteral("Timeminute"), 45}},
                {{QStringLiteral("Workout No"), 30}, {QStringLiteral("Date"), 32002},
                    {QStringLiteral("Sport"), QStringLiteral("Swimming")}}});
        addRows(*source, QStringLiteral("Splits"),
            {split(10, QStringLiteral("Ten"), 1), split(20, QStringLiteral("Twenty a"), 2),
                split(20, QStringLiteral("Twenty b"), 3)});
        addRows(*source, QStringLiteral("frequent"), {frequentRow(QStringLiteral("Old one"))});
    }
    append();

    const QString target = m_fixture->path();
    QCOMPARE(rowsOf(target,
                 QStringLiteral(
                     "SELECT [Workout No], Sport, Totaltime, Weight, [Heart Rate] FROM Athlete")),
        (QStringList {QStringLiteral("1|Running|3630.5|null|null"),
            QStringLiteral("2|Cycling|2700|null|null"), QStringLiteral("3|Swimming|0|null|null")}));
    // Source workout 20 became 1 and 10 became 2; each split follows its workout's new number.
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT [Workout No], Split FROM Splits")),
        (QStringList {
            QStringLiteral("1|Twenty a"), QStringLiteral("1|Twenty b"), QStringLiteral("2|Ten")}));
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT Frequentrecord FROM Frequent")),
        QStringList {QStringLiteral("Old one")});
    // The source has splits but no sets table: a workout without splits is no failure.
    QVERIFY(m_progress.notices.isEmpty());
}

// Only the exact names "Frequent" and "frequent" are read as a template table; "FREQUENT" gives no
// copied rows.
void TestAppend::templateTableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("copied");
    QTest::newRow("current") << QStringLiteral("Frequent") << 1;
    QTest::newRow("lower case") << QStringLiteral("frequent") << 1;
    QTest::newRow("other case") << QStringLiteral("FREQUENT") << 0;
}

void TestAppend::templateTableNames()
{
    QFETCH(QString, name);
    QFETCH(int, copied);
    {
        // One workout is added so the source is not treated as empty and the template step is
        // reached.
        auto source = olderSource(name);
        addRows(*source, name, {frequentRow(QStringLiteral("Template"))});
        addRows(*source, QStringLiteral("Athlete"),
            {{{QStringLiteral("Workout No"), 1}, {QStringLiteral("Date"), 32000}}});
    }
    append();
    QCOMPARE(
        rowsOf(m_fixture->path(), QStringLiteral("SELECT Frequentrecord FROM Frequent")).size(),
        copied);
}

// Templates whose names the target has already are left out, and named,
// before anything is copied; everything else comes in whole. Appending the
// same file again copies its workouts again.
void TestAppend::clashingTemplatesAreLeftOut()
{
    // The target already has "Hills"; the source's "HILLS" clashes with it regardless of case.
    addRows(*m_fixture->open(), QStringLiteral("Frequent"), {frequentRow(QStringLiteral("Hills"))});
    {
        auto source = newSource();
        addWorkout(*source, 1);
        addWorkout(*source, 2);
        // Stored in this order; the index would read them by name.
        addRows(*source, QStringLiteral("Frequent"),
            {frequentRow(QStringLiteral("Tempo")), frequentRow(QStringLiteral("HILLS")),
                frequentRow(QStringLiteral("Easy"))});
    }
    const QString notice
        = QStringLiteral("These templates were not appended, because the database already has "
                         "templates of the same names: ");
    append();
    // The notice names the source's spelling of the clashing template.
    QCOMPARE(m_progress.notices, QStringList {notice + QStringLiteral("HILLS")});
    const QString target = m_fixture->path();
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT count(*) FROM Athlete")),
        QStringList {QStringLiteral("2")});
    const QStringList templates {
        QStringLiteral("Easy"), QStringLiteral("Hills"), QStringLiteral("Tempo")};
    QCOMPARE(rowsOf(target,
                 QStringLiteral("SELECT Frequentrecord FROM Frequent ORDER BY Frequentrecord")),
        templates);

    m_progress = RecordingProgress();
    append();
    // On the second run every template clashes. The notice lists them in stored order, joined with
    // ", ", and the workouts are copied again, giving four.
    QCOMPARE(m_progress.notices, QStringList {notice + QStringLiteral("Tempo, HILLS, Easy")});
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT count(*) FROM Athlete")),
        QStringList {QStringLiteral("4")});
    QCOMPARE(rowsOf(target,
                 QStringLiteral("SELECT Frequentrecord FROM Frequent ORDER BY Frequentrecord")),
        templates);
}

// A current-layout source with a template but no workouts stops after the notice: no label is
// shown and no template is copied.
void TestAppend::emptySource()
{
    addRows(*newSource(), QStringLiteral("Frequent"), {frequentRow(QStringLiteral("Tempo"))});
    append();
    QCOMPARE(m_progress.notices, QStringList {QStringLiteral("This database is empty.")});
    QVERIFY(m_progress.labels.isEmpty());
    QCOMPARE(rowsOf(m_fixture->path(), QStringLiteral("SELECT count(*) FROM Frequent")),
        QStringList {QStringLiteral("0")});
}

// A source without a workout table gets the format notice, yet its templates are still copied
// under their label.
void TestAppend::sourceWithoutWorkouts()
{
    {
        auto source = Database::create(sourcePath());
        source->createTable(WorkoutSchema::frequent());
        addRows(*source, QStringLiteral("Frequent"), {frequentRow(QStringLiteral("Tempo"))});
    }
    append();
    QCOMPARE(m_progress.notices, QStringList {QStringLiteral("Database in Incorrect format.")});
    QCOMPARE(m_progress.labels, QStringList {QStringLiteral("Table: Frequent")});
    QCOMPARE(rowsOf(m_fixture->path(), QStringLiteral("SELECT Frequentrecord FROM Frequent")),
        QStringList {QStringLiteral("Tempo")});
}

// The third sport name fits the older 20-character field but not the target's field, so the copy
// throws at the third workout. Workouts 1 and 2 and the split of 2 stay in the target. The
// templates, which come after the workouts, are never copied.
void TestAppend::failureKeepsRowsCopiedBefore()
{
    {
        auto source = olderSource(QStringLiteral("Frequent"));
        QList<Row> workouts;
        for (int n = 1; n <= 3; ++n)
            workouts << Row {{QStringLiteral("Workout No"), n}, {QStringLiteral("Date"), 32000 + n},
                {QStringLiteral("Sport"),
                    n == 3 ? QStringLiteral("Cross Country Skiing") : QStringLiteral("Running")}};
        addRows(*source, QStringLiteral("Athlete"), workouts);
        addRows(*source, QStringLiteral("Splits"), {split(2, QStringLiteral("Lap"), 1)});
        addRows(*source, QStringLiteral("Frequent"), {frequentRow(QStringLiteral("Tempo"))});
    }
    // The third sport name is too long for the current layout.
    QCOMPARE(errorOf([&] { append(); }), int(DbError::FieldTooSmall));
    const QString target = m_fixture->path();
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT [Workout No] FROM Athlete")),
        (QStringList {QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT [Workout No] FROM Splits")),
        QStringList {QStringLiteral("2")});
    QCOMPARE(rowsOf(target, QStringLiteral("SELECT count(*) FROM Frequent")),
        QStringList {QStringLiteral("0")});
}

// The layout check runs before any row is written, so a source lacking Pace fails with
// ItemNotFound and leaves the target empty.
void TestAppend::missingFieldStopsBeforeAnyRow()
{
    {
        TableDef athlete = olderAthlete();
        athlete.fields.removeAt(athlete.fieldIndex(QStringLiteral("Pace")));
        auto source = Database::create(sourcePath());
        source->createTable(athlete);
        addRows(*source, QStringLiteral("Athlete"),
            {{{QStringLiteral("Workout No"), 1}, {QStringLiteral("Date"), 32000}}});
    }
    QCOMPARE(errorOf([&] { append(); }), int(DbError::ItemNotFound));
    QCOMPARE(rowsOf(m_fixture->path(), QStringLiteral("SELECT count(*) FROM Athlete")),
        QStringList {QStringLiteral("0")});
}

// The source has sets but no Splits table; the set still follows workout 2.
void TestAppend::sourceWithSetsOnly()
{
    {
        auto source = Database::create(sourcePath());
        source->createTable(WorkoutSchema::athlete());
        source->createTable(WorkoutSchema::splitsW());
        addWorkout(*source, 1, QStringLiteral("Weights"));
        addWorkout(*source, 2, QStringLiteral("Weights"));
        addRows(*source, QStringLiteral("SplitsW"), {set(2, QStringLiteral("Row"), 2, 0)});
    }
    append();
    QCOMPARE(
        rowsOf(m_fixture->path(), QStringLiteral("SELECT [Workout No], Exercise FROM SplitsW")),
        QStringList {QStringLiteral("2|Row")});
}

void TestAppend::detailsAcrossManyWorkouts()
{
    // Enough workouts that details are read in one pass: every copy must
    // still carry exactly its own workout's rows.
    {
        auto source = newSource();
        source->beginTransaction();
        QList<Row> splits, sets;
        // Day 1 + n % 28 keeps every date valid in the month.
        for (int n = 1; n <= 300; ++n) {
            addWorkout(*source, 1 + n % 28);
            // Every third workout gets two splits, 100 * 2 = 200 rows, and every fifth gets one
            // set, 60 rows.
            if (n % 3 == 0)
                splits << split(n, QString::number(n), n) << split(n, QString::number(n), n);
            if (n % 5 == 0)
                sets << set(n, QString::number(n), 1, n);
        }
        addRows(*source, QStringLiteral("Splits"), splits);
        addRows(*source, QStringLiteral("SplitsW"), sets);
        source->commitTransaction();
    }
    // The target's one workout makes source workout n arrive as n + 1.
    addWorkout(*m_fixture->open(), 1); // shifts every number by one
    append();
    const QString target = m_fixture->path();
    // Split names and set exercises carry the old number; the new one is one more.
    auto ownRows = [&](const QString &sql) {
        const QStringList rows = rowsOf(target, sql);
        for (const QString &row : rows) {
            // The first column is the new number, and the split name or exercise holds the old
            // number as text.
            if (row.section(QLatin1Char('|'), 0, 0).toInt()
                != row.section(QLatin1Char('|'), 1).toInt() + 1)
                return -1;
        }
        return int(rows.size());
    };
    QCOMPARE(ownRows(QStringLiteral("SELECT [Workout No], Split FROM Splits")), 200);
    // Multiples of 15 have splits, so their sets stay behind: 60 - 20.
    QCOMPARE(ownRows(QStringLiteral("SELECT [Workout No], Exercise FROM SplitsW")), 40);
}

// The reference file receives the same source rows copied field by field through record sets. Both
// files are then read with quote(), so any difference in storage class counts, not just in value.
// The source values include a fractional date, a fractional heart rate, -1 and 0 flags, empty
// texts, and non-ASCII text with a character outside the Basic Multilingual Plane.
void TestAppend::valuesStoredAsRecordsetsStoreThem()
{
    // Values the engine writes itself, and values written by plain SQL in
    // forms it would not write: each must arrive as a record set would store it.
    {
        auto source = newSource();
        for (int day = 1; day <= 4; ++day)
            addWorkout(*source, day);
        source->execute(QStringLiteral("UPDATE Athlete SET Distance = 1.23456789, Timesec = 7, "
                                       "Totaltime = 0.1, Sport = 'L\u00e4ufer', "
                                       "Route = '', Comments = 'caf\u00e9 \U0001F3C3', Weight = "
                                       "70, [Heart Rate] = 150.6 WHERE [Workout No] = 2"));
        source->execute(QStringLiteral(
            "UPDATE Athlete SET Date = 32000.75, Timehour = 2, Pace = '' WHERE [Workout No] = 3"));
        source->execute(QStringLiteral(
            "UPDATE Athlete SET Training = 0, Racing = -1, Workout = 'x' WHERE [Workout No] = 4"));
        addRows(*source, QStringLiteral("Splits"), {split(2, QStringLiteral("Lap"), 1.5)});
        source->execute(
            QStringLiteral("UPDATE Splits SET Totaltime = 1e-3, Timeminute = 4, Distance = 2"));
        addRows(*source, QStringLiteral("SplitsW"), {set(1, QStringLiteral("Squat"), 3, 0.1)});
    }
    append();

    const QString reference = m_fixture->filePath(QStringLiteral("Reference.mdb"));
    WorkoutSchema::createDatabaseFile(reference);
    const QStringList athlete = workoutFieldNames();
    const QStringList splits {QStringLiteral("Workout No"), QStringLiteral("Split"),
        QStringLiteral("Distance"), QStringLiteral("Timehour"), QStringLiteral("Timeminute"),
        QStringLiteral("Timesec"), QStringLiteral("Totaltime"), QStringLiteral("Heart Rate")};
    const QStringList sets {QStringLiteral("Workout No"), QStringLiteral("Exercise"),
        QStringLiteral("Sets"), QStringLiteral("Reps"), QStringLiteral("Weight"),
        QStringLiteral("Size")};
    {
        auto from = Database::open(sourcePath());
        auto to = Database::open(reference);
        copyThroughRecordsets(*from, *to, QStringLiteral("Athlete"), athlete);
        copyThroughRecordsets(*from, *to, QStringLiteral("Splits"), splits);
        copyThroughRecordsets(*from, *to, QStringLiteral("SplitsW"), sets);
    }
    // Each table is compared column list by column list, in rowid order.
    for (const auto &[table, fields] : {std::pair {QStringLiteral("Athlete"), athlete},
             std::pair {QStringLiteral("Splits"), splits},
             std::pair {QStringLiteral("SplitsW"), sets}}) {
        const QStringList copied = storedRows(m_fixture->path(), table, quoted(fields));
        // The four workouts, one split and one set written above.
        QCOMPARE(copied.size(), table == QLatin1String("Athlete") ? 4 : 1);
        QCOMPARE(copied, storedRows(reference, table, quoted(fields)));
    }
}

// The database code needs no GUI, so the test runs without a QApplication.
QTEST_GUILESS_MAIN(TestAppend)
#include "tst_append.moc"
