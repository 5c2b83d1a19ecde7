/*
 * Tests NumberFormat::format on doubles and on Currency values against a table of patterns. Named
 * patterns such as Standard and Fixed sit beside custom ones built from 0, #, comma, the decimal
 * point and literal text. The point in a pattern is written as the separator passed in. Rounding
 * is half away from zero on the decimal value, and a result that rounds to zero carries no minus
 * sign.
 */
#include "app/core/Currency.h"
#include "app/core/NumberFormat.h"

#include <QTest>

class TestNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patterns_data();
    void patterns();
    void currencyValuesAreFormattedExactly_data();
    void currencyValuesAreFormattedExactly();
};

void TestNumberFormat::patterns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    const QChar dot('.');
    QTest::newRow("Standard groups, two decimals") << 1234.567 << "Standard" << dot << "1,234.57";
    QTest::newRow("Standard millions") << 1234567.891 << "Standard" << dot << "1,234,567.89";
    QTest::newRow("Standard zero") << 0.0 << "Standard" << dot << "0.00";
    // The speed of 40 km in 4320 s: 40 × 3600 / 4320 = 33.333…, shown as 33.33.
    QTest::newRow("Standard speed") << 40.0 * 3600 / 4320 << "Standard" << dot << "33.33";
    QTest::newRow("Standard negative") << -1234.5 << "Standard" << dot << "-1,234.50";
    QTest::newRow("Standard rounds half up") << 0.005 << "Standard" << dot << "0.01";
    QTest::newRow("Standard name in any case") << 2.0 << "standard" << dot << "2.00";
    QTest::newRow("Fixed") << 1234.5 << "Fixed" << dot << "1234.50";
    // The double nearest to 1.005 lies just below it, so rounding the binary value would give
    // 1.00; the expected 1.01 shows that rounding works on the decimal digits.
    QTest::newRow("decimal half, not binary") << 1.005 << "0.00" << dot << "1.01";
    QTest::newRow("0.00") << 1.5 << "0.00" << dot << "1.50";
    // 2.5 and 3.5 both round away from zero, to 3 and 4, not to the even neighbour.
    QTest::newRow("half away from zero") << 2.5 << "0" << dot << "3";
    QTest::newRow("half away from zero, odd") << 3.5 << "0" << dot << "4";
    QTest::newRow("half away from zero, negative") << -2.5 << "0" << dot << "-3";
    // -0.001 rounds to 0.00, which is written without a minus.
    QTest::newRow("no minus for a rounded zero") << -0.001 << "0.00" << dot << "0.00";
    QTest::newRow("0 of zero") << 0.0 << "0" << dot << "0";
    QTest::newRow("###.0") << 123.45 << "###.0" << dot << "123.5";
    QTest::newRow("###.0 no grouping") << 1500.0 << "###.0" << dot << "1500.0";
    // 999.96 rounds up to 1000.0, one digit more than the three placeholders, and the extra digit
    // is kept.
    QTest::newRow("###.0 carries") << 999.96 << "###.0" << dot << "1000.0";
    // With only # before the point, a value below one has no integer digit at all.
    QTest::newRow("###.0 below one") << 0.5 << "###.0" << dot << ".5";
    QTest::newRow("## zero is nothing") << 0.0 << "##" << dot << "";
    QTest::newRow("## one digit") << 4.0 << "##" << dot << "4";
    // Placeholders never cut digits: four digits come out of two #.
    QTest::newRow("## more digits than placeholders") << 1234.0 << "##" << dot << "1234";
    QTest::newRow("00 pads") << 5.0 << "00" << dot << "05";
    QTest::newRow("00 zero") << 0.0 << "00" << dot << "00";
    QTest::newRow("00 two digits") << 33.0 << "00" << dot << "33";
    QTest::newRow("#### zero") << 0.0 << "####" << dot << "";
    QTest::newRow("####") << 1000.0 << "####" << dot << "1000";
    // A comma between placeholders groups the integer part in threes.
    QTest::newRow("#,##0") << 12345.0 << "#,##0" << dot << "12,345";
    QTest::newRow("#,##0 zero") << 0.0 << "#,##0" << dot << "0";
    QTest::newRow("#,##0 small") << 999.0 << "#,##0" << dot << "999";
    QTest::newRow("0.0") << 0.25 << "0.0" << dot << "0.3";
    QTest::newRow("0.0 negative") << -0.25 << "0.0" << dot << "-0.3";
    QTest::newRow("optional decimals") << 1.5 << "0.0#" << dot << "1.5";
    QTest::newRow("optional decimals used") << 1.25 << "0.0#" << dot << "1.25";
    // Zeros pad from the leftmost 0 rightward, which is three positions here, so 5 becomes 005.
    QTest::newRow("leading zeros from the leftmost 0") << 5.0 << "#0##" << dot << "005";
    QTest::newRow("no integer placeholder") << 12.5 << ".00" << dot << "12.50";
    // With no digit placeholders only the separator is written, and the next row shows it follows
    // the one passed in.
    QTest::newRow("separator alone") << 0.1 << "." << dot << ".";
    QTest::newRow("locale separator alone") << 0.1 << "." << QChar(',') << ",";
    QTest::newRow("locale separator") << 2.5 << "0.00" << QChar(',') << "2,50";
    QTest::newRow("literal suffix") << 5.0 << "0 km" << dot << "5 km";
    // A backslash escapes one character and double quotes enclose literal text; neither mark is
    // written.
    QTest::newRow("escaped and quoted literals") << 5.0 << "\\#0\"h\"" << dot << "#5h";
    QTest::newRow("large") << 123456789012.0 << "#,##0" << dot << "123,456,789,012";
    // 0.000001 is far below the last decimal, so it gives 0.00.
    QTest::newRow("tiny") << 0.000001 << "0.00" << dot << "0.00";
}

void TestNumberFormat::patterns()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::format(value, pattern, separator), expected);
}

void TestNumberFormat::currencyValuesAreFormattedExactly_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // The raw value holds four implied decimals: 10050 is 1.0050, exactly half, so it rounds up to
    // 1.01.
    QTest::newRow("half up") << qint64(10050) << "0.00"
                             << "1.01";
    // 12345678 is 1,234.5678, shown as 1,234.57.
    QTest::newRow("Standard") << qint64(12345678) << "Standard"
                              << "1,234.57";
    // Every digit of the largest qint64 is kept, more digits than a double's 53-bit mantissa can
    // hold.
    QTest::newRow("largest") << qint64(9223372036854775807) << "#,##0.0000"
                             << "922,337,203,685,477.5807";
    // -25000 is -2.5, which rounds away from zero to -3.
    QTest::newRow("negative") << qint64(-25000) << "0"
                              << "-3";
}

void TestNumberFormat::currencyValuesAreFormattedExactly()
{
    QFETCH(qint64, raw);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(NumberFormat::format(Currency::fromRaw(raw), pattern), expected);
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
