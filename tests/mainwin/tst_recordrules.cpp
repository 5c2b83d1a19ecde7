/*
 * Table-driven Qt tests for three rule helpers that need no widgets: reading numeric text under a
 * given decimal separator, checking a workout record's boxes, and filtering keys typed into a
 * record box. Each *_data slot declares columns and adds named rows. QtTest then runs the matching
 * slot once per row, and that slot fetches the columns by name and type and compares the helper's
 * result with them.
 */
#include "app/core/NumericText.h"
#include "mainwin/core/RecordKeyFilter.h"
#include "mainwin/core/RecordValidation.h"

#include <QTest>

// The box a refusal puts the focus in; none when the record passes.
using Focus = std::optional<RecordField>;
// Both metatypes must be declared before QTest::addColumn and QFETCH can carry these types.
Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(RecordField)

class TestRecordRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numeric_data();
    void numeric();
    void validation_data();
    void validation();
    void keys_data();
    void keys();
};

void TestRecordRules::numeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "12"
                             << "." << true << 12.0;
    QTest::newRow("decimal") << "59.99"
                             << "." << true << 59.99;
    QTest::newRow("locale comma") << "12,5"
                                  << "," << true << 12.5;
    QTest::newRow("full stop under comma locale") << "12.5"
                                                  << "," << true << 12.5;
    QTest::newRow("blanks and sign") << " -3 "
                                     << "." << true << -3.0;
    // Every row that is not numeric expects value() to return 0.0 instead of a partial parse, so
    // "12a" must not yield 12.
    QTest::newRow("empty") << ""
                           << "." << false << 0.0;
    QTest::newRow("letters") << "12a"
                             << "." << false << 0.0;
    QTest::newRow("two points") << "1.2.3"
                                << "." << false << 0.0;
    // Exponent notation is refused, so only digits, one separator, surrounding blanks and a
    // leading sign count as numeric.
    QTest::newRow("exponent") << "1e3"
                              << "." << false << 0.0;
    QTest::newRow("point only") << "."
                                << "." << false << 0.0;
}

void TestRecordRules::numeric()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    // Only the first character of the separator column is passed, as a QChar.
    QCOMPARE(NumericText::isNumeric(text, separator.at(0)), numeric);
    QCOMPARE(NumericText::value(text, separator.at(0)), value);
}

void TestRecordRules::validation_data()
{
    QTest::addColumn<bool>("dateValid");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<bool>("distanceShown");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Focus>("focus");
    using F = RecordField;
    // Values follow the addColumn order: dateValid, minutes, weight, distance, distanceShown,
    // seconds, message, focus; an empty message pairs with an empty Focus.
    QTest::newRow("all fine") << true << "59"
                              << "70.5"
                              << "10" << true << "59.99"
                              << "" << Focus();
    QTest::newRow("empty boxes pass") << true << ""
                                      << ""
                                      << "" << true << ""
                                      << "" << Focus();
    // The first row accepts 59, so the bound is strict: 60 fails and puts the focus in Minutes.
    QTest::newRow("minutes 60") << true << "60"
                                << ""
                                << "" << true << ""
                                << "Minutes must be less than 60" << Focus(F::Minutes);
    QTest::newRow("seconds 60") << true << ""
                                << ""
                                << "" << true << "60"
                                << "Seconds must be less than 60" << Focus(F::Seconds);
    QTest::newRow("seconds not numeric")
        << true << ""
        << ""
        << "" << true << "5x"
        << "You must enter a numeric value for seconds." << Focus(F::Seconds);
    QTest::newRow("bad date") << false << ""
                              << ""
                              << "" << true << ""
                              << "Please enter a valid date." << Focus(F::Date);
    QTest::newRow("bad weight") << true << ""
                                << "7o"
                                << "" << true << ""
                                << "You must enter a numeric value for weight." << Focus(F::Weight);
    QTest::newRow("bad distance") << true << ""
                                  << ""
                                  << "1..2" << true << ""
                                  << "You must enter a numeric value for distance."
                                  << Focus(F::Distance);
    // Even though a hidden distance gives no message, clearDistance is still expected to be true
    // here because the box holds "x".
    QTest::newRow("hidden bad distance is silent") << true << ""
                                                   << ""
                                                   << "x" << false << ""
                                                   << "" << Focus();
    // The last failing check decides the message.
    QTest::newRow("date and seconds") << false << ""
                                      << ""
                                      << "" << true << "75"
                                      << "Seconds must be less than 60" << Focus(F::Seconds);
    // Minutes 99 and weight "x" both fail, but only the weight message and focus come back,
    // because weight is checked after minutes.
    QTest::newRow("minutes and weight")
        << true << "99"
        << "x"
        << "" << true << ""
        << "You must enter a numeric value for weight." << Focus(F::Weight);
}

void TestRecordRules::validation()
{
    QFETCH(bool, dateValid);
    QFETCH(QString, minutes);
    QFETCH(QString, weight);
    QFETCH(QString, distance);
    QFETCH(bool, distanceShown);
    QFETCH(QString, seconds);
    QFETCH(QString, message);
    QFETCH(Focus, focus);
    RecordValidation::Input in;
    in.dateValid = dateValid;
    in.minutes = minutes;
    in.weight = weight;
    in.distance = distance;
    in.distanceShown = distanceShown;
    in.seconds = seconds;
    const RecordValidation::Result r = RecordValidation::check(in);
    QCOMPARE(r.message, message);
    QCOMPARE(r.focus, focus);
    // resetDateToToday is expected to follow the date flag alone, whatever the other boxes hold.
    QCOMPARE(r.resetDateToToday, !dateValid);
    // clearDistance holds only for a hidden, non-empty distance, which among these rows is only
    // "hidden bad distance is silent".
    QCOMPARE(r.clearDistance, !distanceShown && !distance.isEmpty());
}

void TestRecordRules::keys_data()
{
    QTest::addColumn<RecordField>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("replaced"); // "-" when the text stays
    // These short names keep the rows below on one or two lines.
    const RecordField D = RecordField::Distance, H = RecordField::Hours, S = RecordField::Seconds,
                      T = RecordField::Location, R = RecordField::HeartRate;
    QTest::newRow("digit") << D << "5"
                           << "1" << true << 2 << true << "-";
    QTest::newRow("first point") << D << "."
                                 << "1" << true << 2 << true << "-";
    QTest::newRow("second point") << D << "."
                                  << "1.5" << true << 2 << false << "-";
    // Backspace is accepted in Hours even though a point is refused there, so control characters
    // pass the digit rules.
    QTest::newRow("backspace passes") << H << "\b"
                                      << "1" << true << 2 << true << "-";
    QTest::newRow("hours point refused") << H << "."
                                         << "1" << true << 2 << false << "-";
    QTest::newRow("heart rate letter refused") << R << "a"
                                               << "1" << true << 2 << false << "-";
    // Seconds accept a point, as in 59.99, while Hours and HeartRate take only digits.
    QTest::newRow("seconds point") << S << "."
                                   << "5" << true << 2 << true << "-";
    QTest::newRow("seconds letter") << S << "K"
                                    << "5" << true << 2 << false << "-";
    // Unit letters work only in upper case; lower-case "k" is simply refused and leaves the text
    // as it is.
    QTest::newRow("lower-case unit key refused") << D << "k"
                                                 << "12.5" << false << 2 << false << "-";
    // A unit key is never inserted: accept is false and the text is replaced by its conversion to
    // the current unit with two decimals, e.g. 12.5 × 0.6214 ≈ 7.77.
    QTest::newRow("English long, K") << D << "K"
                                     << "12.5" << false << 2 << false << "7.77";
    // Under metric, M reads the text as miles: 1 mile becomes 1609.34 in the short unit (unit 1)
    // and, further down, 10 miles becomes 16.09 in the long unit.
    QTest::newRow("metric short, M") << D << "M"
                                     << "1" << true << 1 << false << "1609.34";
    // An empty box converts as zero and becomes "0.00".
    QTest::newRow("empty, K") << D << "K"
                              << "" << false << 2 << false << "0.00";
    // Each system accepts only its own letters: Y is refused under English and K under metric,
    // without replacement.
    QTest::newRow("English, Y refused") << D << "Y"
                                        << "10" << false << 2 << false << "-";
    QTest::newRow("metric, K refused") << D << "K"
                                       << "10" << true << 2 << false << "-";
    QTest::newRow("metric short, Y") << D << "Y"
                                     << "100" << true << 1 << false << "91.44";
    QTest::newRow("metric long, M") << D << "M"
                                    << "10" << true << 2 << false << "16.09";
    // Under English, M means metres instead: 100 becomes 109.36 in the short unit and 1000 becomes
    // 0.62 in the long unit.
    QTest::newRow("English short, M metres") << D << "M"
                                             << "100" << false << 1 << false << "109.36";
    QTest::newRow("English long, M metres") << D << "M"
                                            << "1000" << false << 2 << false << "0.62";
    QTest::newRow("English short, K") << D << "K"
                                      << "2" << false << 1 << false << "2187.23";
    // A free-text box such as Location takes any key without filtering.
    QTest::newRow("text box any key") << T << "x"
                                      << "" << true << 2 << true << "-";
}

void TestRecordRules::keys()
{
    QFETCH(RecordField, field);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, metric);
    QFETCH(int, unit);
    QFETCH(bool, accept);
    QFETCH(QString, replaced);
    RecordKeyFilter::Context c;
    c.metric = metric;
    c.lengthUnit = unit;
    // key.at(0) passes the row's single character, including "\b" for backspace.
    const RecordKeyFilter::Result r = RecordKeyFilter::filter(field, key.at(0), text, c);
    QCOMPARE(r.accept, accept);
    // A replacement is expected exactly when the row gives something other than the "-" marker.
    QCOMPARE(r.replace, replaced != QLatin1String("-"));
    // newText is compared only when a replacement happened, because otherwise its value is not
    // part of the expected result.
    if (r.replace)
        QCOMPARE(r.newText, replaced);
}

// QTEST_GUILESS_MAIN runs these slots without a GUI application, which fits because no widget is
// created.
QTEST_GUILESS_MAIN(TestRecordRules)
#include "tst_recordrules.moc"
