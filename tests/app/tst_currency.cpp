/*
 * Tests Currency, a fixed-point value stored as a qint64 raw count of 0.0001 steps, so 1.0 is raw
 * 10000. Conversion from double, multiplication, division, rounding to an integer and parsing are
 * all expected to round half to even. Leaving the qint64 range raises AppError number 6 with
 * description "Overflow", and dividing by zero raises number 11. Text conversion is checked both
 * ways with a caller-given decimal separator, and parsing returns an empty optional for malformed
 * text but throws on overflow.
 */
#include "app/core/AppError.h"
#include "app/core/Currency.h"

#include <QTest>
#include <limits>

class TestCurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromDoubleRoundsTiesToEven_data();
    void fromDoubleRoundsTiesToEven();
    void fromDoubleOutOfRangeOverflows_data();
    void fromDoubleOutOfRangeOverflows();
    void arithmetic_data();
    void arithmetic();
    void arithmeticErrors();
    void roundedToInteger_data();
    void roundedToInteger();
    void parse_data();
    void parse();
    void parseOutOfRange();
    void toText_data();
    void toText();
};

void TestCurrency::fromDoubleRoundsTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");

    // Binary fractions that land exactly halfway between two 0.0001 steps.
    QTest::newRow("1/32 down to even") << 0.03125 << qint64(312);
    QTest::newRow("3/32 up to even") << 0.09375 << qint64(938);
    QTest::newRow("5/32 down to even") << 0.15625 << qint64(1562);
    QTest::newRow("negative tie") << -0.03125 << qint64(-312);
    QTest::newRow("whole") << 2730.0 << qint64(27300000);
    // Widening 59.9999f to double does not give exactly 59.9999, yet it still rounds to raw
    // 599999.
    QTest::newRow("float seconds") << double(59.9999f) << qint64(599999);
    QTest::newRow("above half") << 0.00006 << qint64(1);
    QTest::newRow("below half") << 0.00004 << qint64(0);
}

void TestCurrency::fromDoubleRoundsTiesToEven()
{
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Currency::fromDouble(value).raw(), raw);
}

void TestCurrency::fromDoubleOutOfRangeOverflows_data()
{
    QTest::addColumn<double>("value");
    // 1e15 times 10000 is 1e19 raw, which is above the qint64 maximum of about 9.22e18.
    QTest::newRow("too large") << 1e15;
    QTest::newRow("too small") << -1e15;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestCurrency::fromDoubleOutOfRangeOverflows()
{
    QFETCH(double, value);
    try {
        Currency::fromDouble(value);
        QFAIL("no overflow");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), 6);
        QCOMPARE(e.description(), QStringLiteral("Overflow"));
    }
}

void TestCurrency::arithmetic_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<QChar>("op");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("result");

    // Products are rescaled by 10000. 10001*10001 = 100020001 gives 10002.0001 and rounds to
    // 10002. 5*5000 gives 2.5, which goes to even 2, and 15*5000 gives 7.5, which goes to 8.
    QTest::newRow("add") << qint64(15000) << QChar('+') << qint64(1) << qint64(15001);
    QTest::newRow("subtract") << qint64(15000) << QChar('-') << qint64(25000) << qint64(-10000);
    QTest::newRow("multiply exact")
        << qint64(15000) << QChar('*') << qint64(20000) << qint64(30000);
    QTest::newRow("multiply rounds")
        << qint64(10001) << QChar('*') << qint64(10001) << qint64(10002);
    QTest::newRow("multiply tie down") << qint64(5) << QChar('*') << qint64(5000) << qint64(2);
    QTest::newRow("multiply tie up") << qint64(15) << QChar('*') << qint64(5000) << qint64(8);
    QTest::newRow("multiply negative tie")
        << qint64(-5) << QChar('*') << qint64(5000) << qint64(-2);
    // Quotients scale the dividend by 10000 first. 10000*10000/30000 = 3333.33 gives 3333,
    // 20000*10000/30000 gives 6666.67 and rounds to 6667, and 3*10000/20000 = 1.5 ties to 2.
    QTest::newRow("divide third") << qint64(10000) << QChar('/') << qint64(30000) << qint64(3333);
    QTest::newRow("divide two thirds")
        << qint64(20000) << QChar('/') << qint64(30000) << qint64(6667);
    QTest::newRow("divide tie down") << qint64(1) << QChar('/') << qint64(20000) << qint64(0);
    QTest::newRow("divide tie up") << qint64(3) << QChar('/') << qint64(20000) << qint64(2);
    QTest::newRow("divide negative")
        << qint64(-10000) << QChar('/') << qint64(30000) << qint64(-3333);
    // The raw product 8.1e20 overflows qint64 before rescaling, but the result 8.1e16 fits.
    // Multiplication therefore needs a wider intermediate.
    QTest::newRow("large product")
        << qint64(900000000000) << QChar('*') << qint64(900000000) << qint64(81000000000000000);
}

void TestCurrency::arithmetic()
{
    QFETCH(qint64, a);
    QFETCH(QChar, op);
    QFETCH(qint64, b);
    QFETCH(qint64, result);

    const Currency x = Currency::fromRaw(a);
    const Currency y = Currency::fromRaw(b);
    Currency r;
    switch (op.toLatin1()) {
    case '+':
        r = x + y;
        break;
    case '-':
        r = x - y;
        break;
    case '*':
        r = x * y;
        break;
    default:
        r = x / y;
    }
    QCOMPARE(r.raw(), result);
}

void TestCurrency::arithmeticErrors()
{
    const Currency max = Currency::fromRaw(std::numeric_limits<qint64>::max());
    const Currency tick = Currency::fromRaw(1);
    QVERIFY(tick < max);
    QVERIFY(max > -max);
    QVERIFY(Currency::fromInteger(2) == Currency::fromRaw(20000));

    // Returns 0 when the operation throws no AppError, so a missing error fails the comparison.
    auto errorNumber = [](auto operation) {
        try {
            operation();
        } catch (const AppError &e) {
            return e.number();
        }
        return 0;
    };
    QCOMPARE(errorNumber([&] { return max + tick; }), 6);
    // -max - tick is exactly the qint64 minimum, so only the second subtraction overflows.
    QCOMPARE(errorNumber([&] { return -max - tick - tick; }), 6);
    QCOMPARE(errorNumber([&] { return max * Currency::fromInteger(2); }), 6);
    // Dividing by 0.5 doubles max, which overflows.
    QCOMPARE(errorNumber([&] { return max / Currency::fromRaw(5000); }), 6);
    QCOMPARE(errorNumber([&] { return Currency::fromInteger(1000000000000000); }), 6);
    // A default-constructed Currency is zero, giving error 11 rather than 6.
    QCOMPARE(errorNumber([&] { return tick / Currency(); }), 11);
}

void TestCurrency::roundedToInteger_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<qint64>("expected");
    // 1.5 and 2.5 both give 2 under round-half-to-even, while 2.5001 is above the tie and gives 3.
    QTest::newRow("1.5") << qint64(15000) << qint64(2);
    QTest::newRow("2.5") << qint64(25000) << qint64(2);
    QTest::newRow("2.5001") << qint64(25001) << qint64(3);
    QTest::newRow("-1.5") << qint64(-15000) << qint64(-2);
    QTest::newRow("0.4999") << qint64(4999) << qint64(0);
}

void TestCurrency::roundedToInteger()
{
    QFETCH(qint64, raw);
    QFETCH(qint64, expected);
    QCOMPARE(Currency::fromRaw(raw).roundedToInteger(), expected);
}

void TestCurrency::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");

    const QChar dot('.');
    const QChar comma(',');
    // A dot is accepted as the decimal point even when the separator passed is a comma, but a
    // comma is accepted only when it is the separator passed.
    QTest::newRow("decimal") << "12.5" << dot << true << qint64(125000);
    QTest::newRow("locale separator") << "12,5" << comma << true << qint64(125000);
    QTest::newRow("dot with a comma locale") << "12.5" << comma << true << qint64(125000);
    QTest::newRow("comma is no separator by default") << "12,5" << dot << false << qint64(0);
    QTest::newRow("whole") << "2730" << dot << true << qint64(27300000);
    QTest::newRow("spaces") << " 7 " << dot << true << qint64(70000);
    QTest::newRow("negative") << "-3.25" << dot << true << qint64(-32500);
    QTest::newRow("plus") << "+3" << dot << true << qint64(30000);
    QTest::newRow("leading separator") << ".5" << dot << true << qint64(5000);
    QTest::newRow("trailing separator") << "5." << dot << true << qint64(50000);
    // Ties are decided at the fifth decimal. 1.00005 is raw 10000.5 and goes to even 10000,
    // 1.00015 goes to 10002, and 1.000051 is above half and goes to 10001.
    QTest::newRow("fifth decimal tie down") << "1.00005" << dot << true << qint64(10000);
    QTest::newRow("fifth decimal tie up") << "1.00015" << dot << true << qint64(10002);
    QTest::newRow("above the tie") << "1.000051" << dot << true << qint64(10001);
    QTest::newRow("largest") << "922337203685477.5807" << dot << true
                             << std::numeric_limits<qint64>::max();
    QTest::newRow("empty") << "" << dot << false << qint64(0);
    QTest::newRow("letters") << "abc" << dot << false << qint64(0);
    QTest::newRow("sign alone") << "-" << dot << false << qint64(0);
    QTest::newRow("separator alone") << "." << dot << false << qint64(0);
    QTest::newRow("two separators") << "1.2.3" << dot << false << qint64(0);
    QTest::newRow("exponent") << "1e3" << dot << false << qint64(0);
    QTest::newRow("trailing letters") << "12km" << dot << false << qint64(0);
}

void TestCurrency::parse()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);

    const std::optional<Currency> value = Currency::fromText(text, separator);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(value->raw(), raw);
}

void TestCurrency::parseOutOfRange()
{
    // One step above max, a number with too many digits and a whole part below min each throw
    // error 6.
    for (const char *text :
        {"922337203685477.5808", "99999999999999999999999", "-922337203685478"}) {
        try {
            Currency::fromText(QString::fromLatin1(text));
            QFAIL(text);
        } catch (const AppError &e) {
            QCOMPARE(e.number(), 6);
        }
    }
    // The negative range is one step larger, so exactly min still parses.
    QCOMPARE(
        Currency::fromText("-922337203685477.5808")->raw(), std::numeric_limits<qint64>::min());
}

void TestCurrency::toText_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    // Trailing fraction zeros are dropped, and so is the separator when the fraction is zero. Min
    // prints in full even though it has no positive counterpart.
    QTest::newRow("whole") << qint64(27300000) << QChar('.') << "2730";
    QTest::newRow("trailing zeros dropped") << qint64(125000) << QChar('.') << "12.5";
    QTest::newRow("small negative") << qint64(-1) << QChar('.') << "-0.0001";
    QTest::newRow("locale separator") << qint64(125000) << QChar(',') << "12,5";
    QTest::newRow("zero") << qint64(0) << QChar('.') << "0";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << QChar('.')
                              << "-922337203685477.5808";
}

void TestCurrency::toText()
{
    QFETCH(qint64, raw);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QCOMPARE(Currency::fromRaw(raw).toText(separator), text);
}

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
