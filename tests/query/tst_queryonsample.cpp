/*
 * Checks the query-by-example dialog against a fresh copy of the sample database. Each test opens
 * the dialog on an EngineHost, fills in criteria through its widgets, clicks Apply and then reads
 * the host's DataControl. The results are compared with the Athlete table read directly, through
 * rows() and numbers(). init() rebuilds the database and host before every test. cleanup()
 * releases the dialog, then the host, then the database, because the host holds a reference to the
 * database.
 */
#include "QueryTestHelpers.h"
#include "ScriptedPlatform.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/JetSql.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "query/ui/QueryByExampleDialog.h"
#include "sports/core/SportList.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace QueryTest;

namespace {

// Column name used by the location rows of textAsTyped_data.
const QString Route = QStringLiteral("Route");

// The main window's side of a query, on the real engine and data control:
// the record source switches between the query and the whole table.
struct EngineHost : QueryHost
{
    // Refers to the database owned by the test, so the host must be released before that database.
    Database &db;
    // Holds whichever recordset is current: the whole table or the last query's result.
    DataControl data;
    // One entry per enterQueryMode call, in call order, so a test can check the most recent one
    // with last().
    QList<QuerySortOrder> queryModes;
    // Starts as Date and changes only through setQueryOrder.
    QuerySortOrder order = QuerySortOrder::Date;

    explicit EngineHost(Database &database)
        : db(database)
    {
        // Starting on the whole table means the record source is a Table recordset before any
        // query, which noMatchLeavesTheWholeTable relies on.
        showWholeTable();
    }
    Opened openQuery(const QString &statement) override
    {
        // The query's result replaces the recordset even when it is empty. The test expecting a
        // Table recordset after a miss means the whole table has to be shown again afterwards.
        data.setRecordset(WorkoutFile::openQuery(db, statement));
        return data.hasRecords() ? Opened::Matched : Opened::NoMatch;
    }
    void enterQueryMode(QuerySortOrder sorted) override { queryModes << sorted; }
    void showWholeTable() override { data.setRecordset(WorkoutFile::openWorkouts(db)); }
    void setQueryOrder(QuerySortOrder sorted) override { order = sorted; }
};

// The fields of one Athlete row that the tests compare. The date is a serial number from
// DateSerial.
struct Workout
{
    int number;
    double date;
    bool racing;
    double distance;
    double seconds;
};

// Walks the recordset from the first record to eof, which leaves its cursor at eof. A caller that
// then reads the current record has to move it back first.
QList<Workout> rows(Recordset &records)
{
    QList<Workout> list;
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        list.append({records.value(QStringLiteral("Workout No")).toInt(),
            records.value(QStringLiteral("Date")).toDouble(),
            records.value(QStringLiteral("Racing")).toBool(),
            records.value(QStringLiteral("Distance")).toDouble(),
            records.value(QStringLiteral("Totaltime")).toDouble()});
    }
    return list;
}

// Sorted, so the comparison checks which workouts appear and ignores their order. The tests check
// order separately.
QList<int> numbers(const QList<Workout> &workouts)
{
    QList<int> list;
    for (const Workout &w : workouts)
        list << w.number;
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// Queries applied through the dialog to a copy of the sample database, with
// the record source on the real data control: the workouts shown are exactly
// those asked for, in the chosen order, and they can be edited; a query that
// matches nothing leaves the whole table.
class TestQueryOnSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void januaryThenTrainingOverTenByTime();
    void textAsTyped_data();
    void textAsTyped();
    void noMatchLeavesTheWholeTable();

private:
    QueryByExampleDialog &open();
    void apply();
    QList<Workout> wholeTable();

    // Collects the messages the code under test shows. It is cleared in init so each test sees
    // only its own.
    ScriptedPlatform m_platform;
    // Lives as long as the test object, so every test reuses the same copy path.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<EngineHost> m_host;
    SportList m_sports;
    // Declared last so it is destroyed first. cleanup() also resets it explicitly, before the host
    // it refers to.
    std::unique_ptr<QueryByExampleDialog> m_dialog;
};

void TestQueryOnSample::init()
{
    const QString copy = m_dir.filePath(QStringLiteral("Sample32.mdb"));
    // QFile::copy does not overwrite an existing file, so the previous test's copy must go first.
    QFile::remove(copy);
    QVERIFY(QFile::copy(QStringLiteral(VELTRO_SAMPLE), copy));
    // QFile::copy keeps the source's permissions, so this makes sure the copy can be written.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    m_db = Database::open(copy);
    m_host = std::make_unique<EngineHost>(*m_db);
    // m_sports outlives each test while init runs before every one of them, so the sports are
    // added only once.
    if (m_sports.isEmpty()) {
        m_sports.add(
            QStringLiteral("Cycling"), DistanceKind::Long, PaceKind::Speed, SplitKind::Splits, {});
        m_sports.add(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit,
            SplitKind::Splits, {});
    }
    m_platform.clear();
}

void TestQueryOnSample::cleanup()
{
    m_dialog.reset();
    m_host.reset();
    m_db.reset();
}

QueryByExampleDialog &TestQueryOnSample::open()
{
    // Replacing the pointer destroys any dialog from an earlier open() in the same test.
    m_dialog = std::make_unique<QueryByExampleDialog>(*m_host, m_sports, 1);
    m_dialog->show();
    // A dialog that never appears would make every widget interaction meaningless, so the whole
    // run stops.
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qFatal("the dialog did not show");
    return *m_dialog;
}

void TestQueryOnSample::apply()
{
    QTest::mouseClick(child<QPushButton>(*m_dialog, "cmdQBEApply"), Qt::LeftButton);
}

QList<Workout> TestQueryOnSample::wholeTable()
{
    // Read straight from the database, independent of the host's record source, so it always
    // reflects the stored table.
    auto table = m_db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    return rows(*table);
}

void TestQueryOnSample::januaryThenTrainingOverTenByTime()
{
    const double first = DateSerial::fromDate(QDate(1988, 1, 1));
    const double last = DateSerial::fromDate(QDate(1988, 1, 31));
    QList<Workout> january;
    for (const Workout &w : wholeTable()) {
        if (w.date >= first && w.date <= last)
            january << w;
    }
    // Needs enough January workouts for the later distance filter to keep some and drop others.
    QVERIFY(january.size() > 5);

    QueryByExampleDialog &dialog = open();
    tick(dialog, QueryByExampleDialog::Date);
    child<QDateEdit>(dialog, "dcalQuery0")->setDate(QDate(1988, 1, 1));
    child<QDateEdit>(dialog, "dcalQuery1")->setDate(QDate(1988, 1, 31));
    apply();
    // A successful apply closes the dialog.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_host->data.recordset()->type(), RecordsetType::Dynaset);
    QList<Workout> shown = rows(*m_host->data.recordset());
    QCOMPARE(numbers(shown), numbers(january));
    // The default Date order shows the newest workouts first.
    for (qsizetype i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i - 1).date >= shown.at(i).date);

    // The same month again: training only, at least 10, shortest first.
    QueryByExampleDialog &again = open();
    tick(again, QueryByExampleDialog::Date);
    child<QDateEdit>(again, "dcalQuery0")->setDate(QDate(1988, 1, 1));
    child<QDateEdit>(again, "dcalQuery1")->setDate(QDate(1988, 1, 31));
    // Together these ask for training workouts of at least 10 in the same month. The expected list
    // below applies the same rules: not racing, and a distance of 10 or more.
    tick(again, QueryByExampleDialog::WorkoutType);
    tick(again, QueryByExampleDialog::Distance);
    choose(child<QComboBox>(again, "cmb_Distance"), 1);
    QTest::keyClicks(child<QLineEdit>(again, "txtDistance"), "10");
    clickIndicator(child<QRadioButton>(again, "optOrderBy2"));
    apply();
    QVERIFY(!again.isVisible());
    // Picking the second order option has to reach both the host's order and the query mode.
    QCOMPARE(m_host->order, QuerySortOrder::Time);
    QCOMPARE(m_host->queryModes.last(), QuerySortOrder::Time);

    QList<Workout> expected;
    for (const Workout &w : january) {
        if (!w.racing && w.distance >= 10)
            expected << w;
    }
    // Proves the extra criteria actually narrowed the January set instead of keeping it all or
    // none.
    QVERIFY(!expected.isEmpty() && expected.size() < january.size());
    shown = rows(*m_host->data.recordset());
    QCOMPARE(numbers(shown), numbers(expected));
    for (qsizetype i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i - 1).seconds <= shown.at(i).seconds);

    // Editing a matching workout stores it; ending the query loses nothing.
    DataControl &data = m_host->data;
    // rows() left the cursor at eof, so it has to go back to a record before reading or editing.
    data.moveFirst();
    const int edited = data.value(QStringLiteral("Workout No")).toInt();
    data.setValue(QStringLiteral("Comments"), QStringLiteral("Edited in a query"));
    data.updateRecord();
    // Counted before switching back, so the comparison shows that editing and ending the query
    // neither added nor removed rows.
    const int before = wholeTable().size();
    m_host->showWholeTable();
    QCOMPARE(data.recordset()->recordCount(), before);
    // A separate snapshot confirms the comment reached the database, not just the data control's
    // buffer.
    auto stored = m_db->openRecordset(
        QStringLiteral("SELECT Comments FROM Athlete WHERE [Workout No] = %1").arg(edited),
        RecordsetType::Snapshot);
    QCOMPARE(
        stored->value(QStringLiteral("Comments")).toString(), QStringLiteral("Edited in a query"));
}

void TestQueryOnSample::textAsTyped_data()
{
    // Columns: the Athlete column to set, the dialog criterion to tick, the line edit's object
    // name, the value stored, whether the comparison combo is switched to its second entry, and
    // the text pasted.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("like");
    QTest::addColumn<QString>("typed");

    // A string holding one U+0000 character, placed inside the stored and typed values.
    const QString nul(QChar(0));
    QTest::newRow("apostrophes in a location")
        << Route << int(QueryByExampleDialog::Location) << "txt_Route"
        << "O'Brien's Loop" << false << "O'Brien's Loop";
    QTest::newRow("NUL in a location")
        << Route << int(QueryByExampleDialog::Location) << "txt_Route"
        << "Lake" + nul + "side" << false << "Lake" + nul + "side";
    QTest::newRow("NUL and apostrophe in a workout")
        << "Workout" << int(QueryByExampleDialog::Workout) << "txt_Workout"
        << "4 x 1'" + nul + "hills" << false << "4 x 1'" + nul + "hills";
    // The only row using the combo. The pasted text ends in "*" and still matches only the stored
    // "felt", NUL, "good" value.
    QTest::newRow("NUL in a comments pattern")
        << "Comments" << int(QueryByExampleDialog::Comments) << "txt_Comments"
        << "felt" + nul + "good" << true << "felt" + nul + "*";
}

// What the user pastes into a text criterion is searched as it is, NUL
// characters and apostrophes included.
void TestQueryOnSample::textAsTyped()
{
    QFETCH(QString, field);
    QFETCH(int, criterion);
    QFETCH(QString, box);
    QFETCH(QString, stored);
    QFETCH(bool, like);
    QFETCH(QString, typed);
    // Uses the eighth row of the table, so the sample needs at least eight workouts.
    const int number = wholeTable().at(7).number;
    // The stored value is written as a literal built by JetSql::quoted, so apostrophes and NULs
    // reach the column intact.
    m_db->execute(QStringLiteral("UPDATE Athlete SET [%1] = %2 WHERE [Workout No] = %3")
                      .arg(field, JetSql::quoted(stored))
                      .arg(number));
    QueryByExampleDialog &dialog = open();
    tick(dialog, criterion);
    if (like)
        choose(child<QComboBox>(
                   dialog, QString(box).replace(QLatin1String("txt_"), QLatin1String("cmb_"))),
            1);
    auto *edit = child<QLineEdit>(dialog, box);
    // The text arrives by paste through the clipboard and Ctrl+V. The next check confirms the box
    // holds exactly what was pasted.
    QGuiApplication::clipboard()->setText(typed);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), typed);
    apply();
    // Any message means the query failed. Its first text is shown as the failure reason.
    QVERIFY2(m_platform.messages.isEmpty(), qPrintable(m_platform.messages.value(0).text));
    // Exactly one record matches, and it is the one updated above, with its value unchanged.
    QCOMPARE(m_host->data.recordset()->recordCount(), 1);
    QCOMPARE(m_host->data.value(field).toString(), stored);
    QCOMPARE(m_host->data.value(QStringLiteral("Workout No")).toInt(), number);
}

void TestQueryOnSample::noMatchLeavesTheWholeTable()
{
    const int all = wholeTable().size();
    QueryByExampleDialog &dialog = open();
    tick(dialog, QueryByExampleDialog::Location);
    // The apostrophes and parentheses count as part of the route text, and no route holds it.
    QTest::keyClicks(child<QLineEdit>(dialog, "txt_Route"), "x') OR ('1'='1");
    apply();
    QCOMPARE(m_platform.messageTexts(), QStringList {"No matching records found."});
    // After a miss the dialog stays open so the criteria can be changed.
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_host->data.recordset()->type(), RecordsetType::Table);
    QCOMPARE(m_host->data.recordset()->recordCount(), all);
    // The table itself is untouched by the failed query.
    QCOMPARE(wholeTable().size(), all);
}

QTEST_MAIN(TestQueryOnSample)
#include "tst_queryonsample.moc"
