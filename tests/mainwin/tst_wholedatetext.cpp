/*
 * Checks WholeDateText::read in two ways: against a table of typed dates, and against the two
 * regular expressions it replaces, over thousands of built texts. Both month-day-year and
 * year-month-day orders are covered, and any refused text reads as a null QDate.
 */
#include "mainwin/core/WholeDateText.h"

#include <QRegularExpression>
#include <QTest>

// Whole dates typed into a date box: the two orders, what may stand around
// them, and what is refused.
class TestWholeDateText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reads_data();
    void reads();
    void agreesWithThePatternsItReplaces();
};

void TestWholeDateText::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // Most valid rows expect the same day, so only the shape of the text changes between them.
    const QDate june15(2024, 6, 15);
    QTest::newRow("month first") << "6/15/2024" << june15;
    QTest::newRow("two digits") << "06/15/2024" << june15;
    QTest::newRow("dots and dashes") << "6.15-2024" << june15;
    QTest::newRow("spaces around") << "  6 / 15 / 2024  " << june15;
    QTest::newRow("weekday after") << "6/15/2024 Sat" << june15;
    QTest::newRow("weekday and spaces") << "6/15/2024  Saturday " << june15;
    QTest::newRow("year first") << "2024-06-15" << june15;
    QTest::newRow("year first, short") << "2024-6-5" << QDate(2024, 6, 5);
    QTest::newRow("year first, weekday") << "2024-06-15 Sat" << june15;
    // Refused rows: a day the month lacks, a month past 12, a year that is not four digits, a word
    // stuck to the year or a second word, and a year-first text with slashes or with spaces around
    // its dashes, which the year-first pattern below also refuses.
    QTest::newRow("not a day") << "2/30/2024" << QDate();
    QTest::newRow("month 13") << "13/1/2024" << QDate();
    QTest::newRow("two-digit year") << "6/15/24" << QDate();
    QTest::newRow("five-digit year") << "6/15/20245" << QDate();
    QTest::newRow("three-digit month") << "006/15/2024" << QDate();
    QTest::newRow("word without space") << "6/15/2024Sat" << QDate();
    QTest::newRow("two words") << "6/15/2024 Sat Sun" << QDate();
    QTest::newRow("year first with slashes") << "2024/06/15" << QDate();
    QTest::newRow("year first with spaces") << "2024 - 06 - 15" << QDate();
    QTest::newRow("partial") << "6/15/" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("other digits") << QString::fromUtf8("\u0666/15/2024") << QDate();
}

void TestWholeDateText::reads()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(WholeDateText(text).read(), date);
}

// The box used to read whole dates with two regular expressions; every text
// built from the pieces below reads the same both ways.
void TestWholeDateText::agreesWithThePatternsItReplaces()
{
    const QRegularExpression monthFirst(QStringLiteral(
        "^\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{4})(\\s+\\p{L}+)?\\s*$"));
    const QRegularExpression yearFirst(
        QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})(\\s+\\p{L}+)?\\s*$"));
    // Month-first is tried before year-first. A match with an impossible day or month builds an
    // invalid QDate, which compares equal to the null QDate returned when nothing matches.
    const auto byPattern = [&](const QString &text) {
        QRegularExpressionMatch match = monthFirst.match(text);
        if (match.hasMatch())
            return QDate(
                match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
        match = yearFirst.match(text);
        if (match.hasMatch())
            return QDate(
                match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        return QDate();
    };
    const QStringList numbers = {"", "1", "12", "123", "2024", "20245"};
    const QStringList marks = {"/", "-", ".", " / ", " - ", " ", ":"};
    const QStringList tails = {"", " ", " Sat", "Sat", " Sat ", " Sat Sun", " 7"};
    int compared = 0;
    for (const QString &a : numbers)
        for (const QString &b : {QStringLiteral("6"), QStringLiteral("06"), QStringLiteral("123")})
            for (const QString &c : numbers)
                for (const QString &mark : marks)
                    for (const QString &tail : tails) {
                        // For example, a = "12", mark " / ", b = "06", c = "2024" and tail " Sat"
                        // give " 12 / 06 / 2024 Sat", which the month-first pattern reads as 6
                        // December 2024.
                        const QString text = QStringLiteral(" ") + a + mark + b + mark + c + tail;
                        QCOMPARE(WholeDateText(text).read(), byPattern(text));
                        ++compared;
                    }
    // The loops build 6 × 3 × 6 × 7 × 7 = 5292 texts, and this check fails if they ever run much
    // emptier.
    QVERIFY(compared > 1000);
}

QTEST_MAIN(TestWholeDateText)
#include "tst_wholedatetext.moc"
