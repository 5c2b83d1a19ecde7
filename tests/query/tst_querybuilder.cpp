/*
 * Checks the query text that QueryBuilder::build makes from a QueryChoices value. Each criterion
 * is compared with its expected clause. The refusals are checked for their message number, focus
 * box and time-box flag. QueryNumber::text is checked on its own. Two fixture databases check the
 * query against real rows: one holds routes full of quotes, brackets and SQL words, and the other
 * holds routes for the Like pattern characters. initTestCase fills both databases once, before the
 * row-driven slots read them.
 */
#include "WorkoutFixture.h"
#include "app/core/Strings.h"
#include "db/core/DbTypes.h"
#include "db/core/JetSql.h"
#include "query/core/QueryBuilder.h"
#include "query/core/QueryNumber.h"

#include <QRegularExpression>
#include <QTest>

// These declarations let QTest data columns and QFETCH hold these two types.
Q_DECLARE_METATYPE(QueryChoices)
Q_DECLARE_METATYPE(QueryBox)

// The query text: each criterion written exactly, numbers with at most seven
// significant digits, the order term, the refusals in their order, and typed
// texts that can only ever be searched for.
class TestQueryBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void statement_data();
    void statement();
    void refusals_data();
    void refusals();
    void numbers_data();
    void numbers();
    void typedTextsOnlyFindThemselves_data();
    void typedTextsOnlyFindThemselves();
    void likeUsesTheEnginePatterns_data();
    void likeUsesTheEnginePatterns();

private:
    // Declared before m_db, so m_db is destroyed first when the test object goes away, since
    // members are destroyed in reverse order.
    std::unique_ptr<WorkoutFixture> m_fixture;
    std::unique_ptr<Database> m_db;
    // Route rows written to m_db: the two plain routes plus two per hostile text, 2 + 2 × 16 = 34.
    int m_workouts = 0;
    // A separate fixture, so the pattern routes never add matches to the counts that
    // typedTextsOnlyFindThemselves checks.
    std::unique_ptr<WorkoutFixture> m_patternFixture;
    std::unique_ptr<Database> m_patterns;
};

namespace {

// Every expected statement starts with Head, and all rows except the ordered ones end with ByDate.
// The joined text has no space between the closing bracket and Order.
const QString Head = QStringLiteral("Select Athlete.* from Athlete Where (");
const QString ByDate = QStringLiteral(")Order by Athlete.Date Desc");

QueryChoices::Dates days(QDate from, QDate to)
{
    return {from, to};
}

QueryChoices::Distance distance(QueryOperator comparison, const QString &value)
{
    return {comparison, value};
}

QueryChoices::Time time(QueryOperator comparison, const QString &hours, const QString &minutes)
{
    return {comparison, hours, minutes};
}

QueryChoices::Text text(QueryOperator comparison, const QString &typed)
{
    return {comparison, typed};
}

// Takes choices by value, so one base value can be reused with several increments.
QueryChoices withIncrement(QueryChoices choices, const QString &increment)
{
    choices.increment = increment;
    return choices;
}

} // namespace

void TestQueryBuilder::statement_data()
{
    QTest::addColumn<QueryChoices>("choices");
    QTest::addColumn<QString>("expected");

    // Dates become day numbers. 2002-01-01 is 37257 and 2002-01-31 is 37287, thirty days later.
    const QDate jan1(2002, 1, 1);
    QueryChoices january;
    january.date = days(jan1, QDate(2002, 1, 31));
    QTest::newRow("January 2002 by date")
        << january
        << "Select Athlete.* from Athlete Where (Athlete.Date Between 37257 and 37287)"
           "Order by Athlete.Date Desc";

    QueryChoices oneDay;
    // A one-day range still gives Between with the same number twice; it is not refused.
    oneDay.date = days(jan1, jan1);
    QTest::newRow("equal dates") << oneDay
                                 << Head + "Athlete.Date Between 37257 and 37257" + ByDate;

    QueryChoices trainingLong;
    trainingLong.workoutType = WorkoutKind::Training;
    // Training is written as racing<>-1 and competition as racing = -1.
    trainingLong.distance = distance(QueryOperator::AtLeast, "10");
    QTest::newRow("training at least 10")
        << trainingLong << Head + "Athlete.racing<>-1 AND Athlete.distance>=10" + ByDate;

    QueryChoices race;
    race.workoutType = WorkoutKind::Competition;
    QTest::newRow("competition") << race << Head + "Athlete.racing = -1" + ByDate;

    QueryChoices tenKm;
    tenKm.distance = distance(QueryOperator::Equal, "10");
    // An empty increment acts as 10 %, so 10 ± 1 gives 9 to 11.
    QTest::newRow("distance = 10, empty increment")
        << withIncrement(tenKm, "") << Head + "Athlete.distance Between 9 And 11" + ByDate;
    // Increment 0 gives a zero-width range, 10 to 10. The next row uses 25 %, so 10 ± 2.5 gives
    // 7.5 to 12.5.
    QTest::newRow("distance = 10, increment 0")
        << withIncrement(tenKm, "0") << Head + "Athlete.distance Between 10 And 10" + ByDate;
    QTest::newRow("distance = 10, increment 25")
        << withIncrement(tenKm, "25") << Head + "Athlete.distance Between 7.5 And 12.5" + ByDate;
    QueryChoices fraction;
    fraction.distance = distance(QueryOperator::Equal, "10.1");
    // 10.1 ± 1.01 gives 9.09 and 11.11, with no float noise in the text.
    QTest::newRow("distance = 10.1")
        << fraction << Head + "Athlete.distance Between 9.09 And 11.11" + ByDate;
    QueryChoices under;
    under.distance = distance(QueryOperator::Less, ".5");
    // A bare ".5" is accepted and written with a leading zero.
    QTest::newRow("distance < .5") << under << Head + "Athlete.distance<0.5" + ByDate;

    QueryChoices hour;
    hour.time = time(QueryOperator::Equal, "1", "");
    // An empty minutes box counts as 0, so 3600 seconds ± 10 % gives 3240 to 3960.
    QTest::newRow("time = 1 h") << hour
                                << Head + "Athlete.Totaltime Between 3240 And 3960" + ByDate;
    QueryChoices longer;
    longer.time = time(QueryOperator::Greater, "1", "75");
    // Minutes over 59 are not refused: 1 × 3600 + 75 × 60 = 8100 seconds. A space stays between
    // Totaltime and the operator.
    QTest::newRow("time > 1 h 75 min") << longer << Head + "Athlete.Totaltime >8100" + ByDate;

    QueryChoices sport;
    sport.sport = QStringLiteral("Running");
    QTest::newRow("sport") << sport << Head + "Athlete.sport='Running'" + ByDate;

    QueryChoices apostrophe;
    apostrophe.location = text(QueryOperator::Equal, "O'Brien's Loop");
    // Each apostrophe inside the quoted text is doubled.
    QTest::newRow("apostrophe in a location")
        << apostrophe << Head + "Athlete.route = 'O''Brien''s Loop'" + ByDate;

    QueryChoices pattern;
    pattern.workout = text(QueryOperator::Like, "*hill*");
    pattern.comments = text(QueryOperator::Equal, "easy");
    // Like passes the * wildcards through unchanged.
    QTest::newRow("workout Like, comments =")
        << pattern << Head + "Athlete.workout Like '*hill*' AND Athlete.comments = 'easy'" + ByDate;

    QueryChoices all;
    // 2002-03-31 is 89 days after January 1 (31 + 28 + 30), so 37257 + 89 = 37346.
    all.date = days(jan1, QDate(2002, 3, 31));
    all.workoutType = WorkoutKind::Training;
    all.sport = QStringLiteral("Cycling");
    all.distance = distance(QueryOperator::AtMost, "40");
    all.time = time(QueryOperator::AtLeast, "0", "30");
    all.location = text(QueryOperator::Like, "R*");
    all.workout = text(QueryOperator::Equal, "Intervals");
    all.comments = text(QueryOperator::Like, "?");
    all.order = QuerySortOrder::Time;
    // The clauses follow a fixed order joined by AND: date, type, sport, distance, time, location,
    // workout, comments. Time order sorts ascending, while date and distance sort descending.
    QTest::newRow("all eight, by time") << all
                                        << Head
            + "Athlete.Date Between 37257 and 37346 AND Athlete.racing<>-1 AND "
              "Athlete.sport='Cycling' AND Athlete.distance<=40 AND Athlete.Totaltime >=1800 AND "
              "Athlete.route Like 'R*' AND Athlete.workout = 'Intervals' AND "
              "Athlete.comments Like '?')Order by Athlete.totaltime Asc";

    // Copies the sport row so only the order term differs.
    QueryChoices byDistance = sport;
    byDistance.order = QuerySortOrder::Distance;
    QTest::newRow("by distance") << byDistance
                                 << Head + "Athlete.sport='Running')Order by Athlete.distance Desc";
}

void TestQueryBuilder::statement()
{
    QFETCH(QueryChoices, choices);
    QFETCH(QString, expected);
    const QueryBuilder::Result result = QueryBuilder::build(choices);
    QVERIFY(result.ok());
    QCOMPARE(result.statement, expected);
    // On success the time boxes are reported as zeroed exactly when a time criterion was given.
    QCOMPARE(result.timeBoxesZeroed, choices.time.has_value());
}

void TestQueryBuilder::refusals_data()
{
    QTest::addColumn<QueryChoices>("choices");
    QTest::addColumn<int>("message");
    QTest::addColumn<QueryBox>("focus");
    QTest::addColumn<bool>("timeBoxesZeroed");

    const QDate day(2002, 1, 2);
    QueryChoices reversed;
    // The end date is one day before the start.
    reversed.date = days(day, day.addDays(-1));
    QTest::newRow("start after end") << reversed << 750 << QueryBox::None << false;
    QueryChoices noDate;
    // A null start date has its own message, separate from the reversed range.
    noDate.date = days(QDate(), day);
    QTest::newRow("no valid date") << noDate << 354 << QueryBox::None << false;

    // An empty value, a lone point, two points and letters are each refused as a distance.
    for (const char *typed : {"", ".", "1.2.3", "ab"}) {
        QueryChoices bad;
        bad.distance = distance(QueryOperator::Equal, typed);
        QTest::addRow("distance '%s'", typed) << bad << 751 << QueryBox::Distance << false;
    }
    QueryChoices noTime;
    noTime.time = time(QueryOperator::Equal, "", "");
    // Even when refused, the time criterion reports its boxes as zeroed, because it was reached.
    QTest::newRow("empty time") << noTime << 752 << QueryBox::Hours << true;
    QueryChoices zeroTime;
    zeroTime.time = time(QueryOperator::Less, "0", "00");
    // Zero hours and zero minutes are refused, not sent as a zero time.
    QTest::newRow("zero time") << zeroTime << 752 << QueryBox::Hours << true;

    QueryChoices noLocation;
    noLocation.location = text(QueryOperator::Like, "");
    QTest::newRow("location") << noLocation << 753 << QueryBox::Location << false;
    QueryChoices noWorkout;
    noWorkout.workout = text(QueryOperator::Equal, "");
    QTest::newRow("workout") << noWorkout << 754 << QueryBox::Workout << false;
    QueryChoices noComments;
    noComments.comments = text(QueryOperator::Equal, "");
    QTest::newRow("comments") << noComments << 755 << QueryBox::Comments << false;
    // A default QueryChoices has no criterion set.
    QTest::newRow("nothing ticked") << QueryChoices() << 756 << QueryBox::None << false;

    // The first criterion in order refuses; later ones are not reached.
    QueryChoices twoFaults = noWorkout;
    twoFaults.date = reversed.date;
    twoFaults.time = noTime.time;
    // Time is never reached here, so its boxes are not reported as zeroed.
    QTest::newRow("dates before the rest") << twoFaults << 750 << QueryBox::None << false;
    QueryChoices distanceFirst = noTime;
    distanceFirst.distance = distance(QueryOperator::Equal, "");
    // Distance refuses before time is reached, so the time flag stays false.
    QTest::newRow("distance before time") << distanceFirst << 751 << QueryBox::Distance << false;
}

void TestQueryBuilder::refusals()
{
    QFETCH(QueryChoices, choices);
    QFETCH(int, message);
    QFETCH(QueryBox, focus);
    QFETCH(bool, timeBoxesZeroed);
    const QueryBuilder::Result result = QueryBuilder::build(choices);
    QVERIFY(!result.ok());
    // A refusal leaves no partial statement behind.
    QVERIFY(result.statement.isEmpty());
    // problem is dereferenced, so every refusal row also proves it is set.
    QCOMPARE(int(*result.problem), message);
    QCOMPARE(result.focus, focus);
    QCOMPARE(result.timeBoxesZeroed, timeBoxesZeroed);
}

void TestQueryBuilder::numbers_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    // 10 × 0.9f is not exactly 9 in float, yet it prints as 9.
    QTest::newRow("nine") << 10 * (1 - 0.1f) << "9";
    QTest::newRow("seconds") << 3600 * (1 + 0.1f) << "3960";
    QTest::newRow("fraction") << 7.5f << "7.5";
    QTest::newRow("seven digits") << 1234567.8f << "1234568";
    // Past seven significant digits the value is rounded and padded with zeros: 12345678 gives
    // 1234568 then a 0.
    QTest::newRow("eight digits") << 12345678.0f << "12345680";
    QTest::newRow("small") << 0.00001f << "0.00001";
    // Small values print in fixed notation, never with an exponent.
    QTest::newRow("tiny") << 1.25e-7f << "0.000000125";
    QTest::newRow("single precision") << 0.1f << "0.1";
    // 1.9999999f rounds to 2 at seven significant digits, with no trailing point or zeros.
    QTest::newRow("rounds up a digit") << 1.9999999f << "2";
    QTest::newRow("zero") << 0.0f << "0";
}

void TestQueryBuilder::numbers()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(QueryNumber::text(value), expected);
}

namespace {

const char *const HostileTexts[]
    = {"O'Brien", "x' OR '1'='1", "') OR 1=1 --", "'; DELETE FROM Athlete; --", "River\"Path",
        "#1/1/2002#", "[Route]", ")Order by Athlete.Date Asc", "True", "Trail UNION Road",
        "a, b WHERE c", "100% _done_", "/* note", "back\\slash", "''", "'"};

} // namespace

// Every hostile text is one workout's location, and again with more after it,
// among plain ones. A query for a text finds its workout and no other, the
// result can still be edited, and no row is changed or lost. A second file
// holds locations for the pattern characters of Like.
void TestQueryBuilder::initTestCase()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    m_db = m_fixture->open();
    // Two plain routes, so a query that matched everything would show up as a count above one.
    QStringList routes {QStringLiteral("River Path"), QStringLiteral("Hill")};
    for (const char *typed : HostileTexts)
        routes << QString::fromUtf8(typed)
               << QString::fromUtf8(typed) + QStringLiteral(" and more");
    for (const QString &route : routes) {
        // Each workout is added first and then given its route by number, with the route quoted
        // through JetSql::quoted.
        const int number = WorkoutFixture::addWorkout(*m_db, QDate(2002, 1, 5));
        m_db->execute(QStringLiteral("UPDATE Athlete SET Route = %1 WHERE [Workout No] = %2")
                          .arg(JetSql::quoted(route))
                          .arg(number));
    }
    // The row total that the last check of typedTextsOnlyFindThemselves compares against.
    m_workouts = int(routes.size());

    m_patternFixture = std::make_unique<WorkoutFixture>();
    m_patterns = m_patternFixture->open();
    // "river run" checks that Like ignores case; "5*5" holds a literal star.
    for (const char *route : {"River Path", "river run", "Hill", "Lap 5", "5*5", "Track"}) {
        const int number = WorkoutFixture::addWorkout(*m_patterns, QDate(2002, 1, 5));
        m_patterns->execute(QStringLiteral("UPDATE Athlete SET Route = %1 WHERE [Workout No] = %2")
                                .arg(JetSql::quoted(QString::fromUtf8(route)))
                                .arg(number));
    }
}

void TestQueryBuilder::typedTextsOnlyFindThemselves_data()
{
    QTest::addColumn<QString>("typed");
    for (const char *typed : HostileTexts)
        QTest::newRow(typed) << QString::fromUtf8(typed);
}

void TestQueryBuilder::typedTextsOnlyFindThemselves()
{
    QFETCH(QString, typed);
    // Like reads its pattern characters; without them it compares as = does.
    const bool pattern = typed.contains(QRegularExpression(QStringLiteral("[*?#\\[]")));
    for (QueryOperator comparison : {QueryOperator::Equal, QueryOperator::Like}) {
        if (pattern && comparison == QueryOperator::Like)
            continue;
        QueryChoices choices;
        choices.location = text(comparison, typed);
        const QueryBuilder::Result built = QueryBuilder::build(choices);
        QVERIFY(built.ok());
        // Opened as a Dynaset, so the check below can confirm that the query result can still be
        // edited.
        auto found = m_db->openRecordset(built.statement, RecordsetType::Dynaset);
        QCOMPARE(found->type(), RecordsetType::Dynaset);
        QVERIFY(found->updatable());
        // Exactly one row: the " and more" copy and the other hostile texts must not match.
        QCOMPARE(found->recordCount(), 1);
        QCOMPARE(found->value(QStringLiteral("Route")).toString(), typed);
    }
    // Reading the whole table afterwards shows that no statement deleted or added rows.
    auto all = m_db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    QCOMPARE(all->recordCount(), m_workouts);
}

void TestQueryBuilder::likeUsesTheEnginePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("found");
    // Like ignores case here, so "river*" matches "River Path" as well as "river run".
    QTest::newRow("prefix") << "river*" << QStringList {"River Path", "river run"};
    QTest::newRow("one character") << "Hil?" << QStringList {"Hill"};
    QTest::newRow("digit") << "Lap #" << QStringList {"Lap 5"};
    // A star inside brackets is a literal, so only the route containing * matches.
    QTest::newRow("bracketed star") << "*[*]*" << QStringList {"5*5"};
    // % is not a wildcard for this engine, so nothing matches.
    QTest::newRow("SQL wildcards are plain") << "%" << QStringList {};
}

void TestQueryBuilder::likeUsesTheEnginePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, found);
    QueryChoices choices;
    choices.location = text(QueryOperator::Like, pattern);
    auto rs
        = m_patterns->openRecordset(QueryBuilder::build(choices).statement, RecordsetType::Dynaset);
    QStringList routes;
    for (; !rs->eof(); rs->moveNext())
        routes << rs->value(QStringLiteral("Route")).toString();
    // Both lists are sorted, since the rows come back in no fixed order.
    routes.sort();
    found.sort();
    QCOMPARE(routes, found);
}

QTEST_GUILESS_MAIN(TestQueryBuilder)
#include "tst_querybuilder.moc"
