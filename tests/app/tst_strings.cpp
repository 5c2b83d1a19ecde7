/*
 * Checks the numbered text table behind Strings. It confirms exact texts, including blanks, bars,
 * ampersands and backslashes, and the difference between a number that is present with an empty
 * text and one that is absent. It also checks that a typed name reads the same text as its number,
 * that ranges other code walks by arithmetic have no holes, and how several texts are joined. Each
 * *_data function feeds rows to the test of the same name, and QtTest runs that test once per row.
 */
#include "app/core/Strings.h"

#include <QtTest>

class TestStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Supplies number/text pairs that are compared character for character, so a lost leading or
    // trailing blank, or a collapsed double blank, fails the row.
    void exactTexts_data();
    void exactTexts();
    void missingNumberIsEmpty();
    void namedTextReadsAsItsNumber();
    void tableIsComplete_data();
    void tableIsComplete();
    void joined();
    void longTipKeepsItsQuotes();
};

void TestStrings::exactTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("save title") << 2283 << "Save As";
    QTest::newRow("file exists") << 2284 << "File already exist please select a different name";
    QTest::newRow("filter keeps its bars")
        << 2163 << "Veltro Files (*.MDB)|*.MDB|All Files (*.*)|*.*";
    QTest::newRow("KPH leading blank") << 2950 << " KPH";
    QTest::newRow("MPH") << 2951 << " MPH";
    QTest::newRow("MPK") << 2952 << " MPK";
    QTest::newRow("MPM") << 2953 << " MPM";
    QTest::newRow("MPHM") << 2954 << " MPHM";
    QTest::newRow("MPHY") << 2955 << " MPHY";
    // Twelve four-character slots, 48 characters in all, so month m starts at (m - 1) * 4; for
    // example, June fills positions 20 to 23.
    QTest::newRow("months, four characters each")
        << 2985 << "Jan Feb Mar Apr May JuneJulyAug SeptOct Nov Dec ";
    // Seven one-letter slots, one per weekday.
    QTest::newRow("weekdays") << 2986 << "SMTWTFS";
    QTest::newRow("accelerator") << 449 << "&ToolTips";
    QTest::newRow("trailing blank") << 2276 << "If this database was created with a previous ";
    QTest::newRow("no trailing blank") << 2289 << "If this database was created with a previous";
    QTest::newRow("leading blank") << 2285 << " creation complete.";
    // Each doubled backslash in the C++ literal is a single backslash in the expected text.
    QTest::newRow("backslashes unescaped") << 2573 << "SOFTWARE\\Microsoft\\Shared Tools\\MSInfo";
    QTest::newRow("odd spelling kept") << 712 << "&Use Reptitions for Details";
    QTest::newRow("double blank kept") << 405 << "Please enter a name for the frequent  record.";
    QTest::newRow("first colour") << 576 << "Alice Blue";
    QTest::newRow("last colour") << 702 << "Yellow Green";
    QTest::newRow("automatic colour") << 575 << "Automatic";
    QTest::newRow("equals operator") << 760 << "=";
    QTest::newRow("find valid date") << 354 << "Please enter a valid date.";
    QTest::newRow("first grid group") << 2110 << "Date";
    QTest::newRow("last grid column") << 2125 << "Sec(s)";
    QTest::newRow("sport phrase") << 3269 << "Make the current record a ";
}

// The contains check comes first, so a number missing from the table fails there and not as a
// mismatch against an empty text.
void TestStrings::exactTexts()
{
    QFETCH(int, number);
    QFETCH(QString, expected);
    QVERIFY(Strings::contains(number));
    QCOMPARE(Strings::text(number), expected);
}

// Out-of-range numbers such as -5 and 65535 give an empty text rather than failing, just like an
// absent number.
void TestStrings::missingNumberIsEmpty()
{
    // A number present with an empty text is not the same as a missing one.
    QVERIFY(Strings::contains(3163));
    QVERIFY(Strings::text(3163).isEmpty());
    QVERIFY(!Strings::contains(1));
    QVERIFY(Strings::text(1).isEmpty());
    QVERIFY(Strings::text(-5).isEmpty());
    QVERIFY(Strings::text(65535).isEmpty());
}

// The enum value must equal the table number, so both overloads of text() reach the same entry.
void TestStrings::namedTextReadsAsItsNumber()
{
    // A name column leaves the text as it stands.
    QCOMPARE(static_cast<int>(TextId::FileAlreadyExists), 2284);
    QCOMPARE(Strings::text(TextId::FileAlreadyExists),
        QStringLiteral("File already exist please select a different name"));
}

// Whole ranges that other windows index into by arithmetic must have no gaps.
void TestStrings::tableIsComplete_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("tips") << 101 << 118;
    QTest::newRow("colours") << 575 << 702;
    QTest::newRow("line patterns and shapes") << 557 << 574;
    QTest::newRow("graph elements") << 703 << 711;
    QTest::newRow("menu captions") << 2001 << 2065;
    QTest::newRow("command names") << 3001 << 3065;
    QTest::newRow("command descriptions") << 3101 << 3162;
    QTest::newRow("grid headers") << 2110 << 2125;
    QTest::newRow("unit codes") << 2950 << 2955;
}

// Walks the range inclusively; for example, tips 101 to 118 checks 18 numbers. QVERIFY2 names the
// first empty number in its message.
void TestStrings::tableIsComplete()
{
    QFETCH(int, first);
    QFETCH(int, last);
    for (int n = first; n <= last; ++n)
        QVERIFY2(!Strings::text(n).isEmpty(), qPrintable(QString::number(n)));
}

// The separator goes only between texts, never at the ends. An absent number (1) adds an empty
// text, which leaves two adjacent separators, and an empty list gives a null QString.
void TestStrings::joined()
{
    QCOMPARE(Strings::joined({2285, 2286}, QStringLiteral("\n")),
        QStringLiteral(" creation complete.\nClick OK to Open."));
    QCOMPARE(Strings::joined({2980, 2981}, QStringLiteral("\r\n")),
        QStringLiteral("This database was created in a previous version\r\n"
                       "of Veltro. You can damage your database"));
    QCOMPARE(Strings::joined({2287, 1, 2274}, QStringLiteral("|")),
        QStringLiteral("Unable to create new table.||Unable to load Database."));
    QCOMPARE(Strings::joined({}, QStringLiteral("\n")), QString());
}

// Checks the start, an embedded pair of double quotes and the end rather than the whole long text.
void TestStrings::longTipKeepsItsQuotes()
{
    const QString tip = Strings::text(101);
    QVERIFY(tip.startsWith(QStringLiteral("To get started using Veltro you must first create")));
    QVERIFY(tip.contains(QStringLiteral("\"File/New Database...\" menu item")));
    QVERIFY(tip.endsWith(QStringLiteral("in the workout fields.")));
}

// Strings needs no GUI, so the test runs without a QApplication.
QTEST_GUILESS_MAIN(TestStrings)
#include "tst_strings.moc"
