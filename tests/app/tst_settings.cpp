/*
 * Tests Settings, an INI-file store of named options, and SettingsKeys, the table that gives each
 * key its section, name, default and, for a family, its index range. Each test opens a fresh store
 * through TemporarySettings, which makes it the current store until it is destroyed. Values are
 * stored as text and read back typed. Booleans are written True or False, and integers out of
 * range are clamped or replaced by their default. Such mended values reach the file only with the
 * store's next write. A family key such as MRU or ObjectColor takes an index that becomes part of
 * its key name.
 */
#include "app/core/Settings.h"
#include "app/core/Strings.h"

#include "TemporarySettings.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using K = SettingsKey;
// Lets SettingsKey be a QTest column type that QFETCH can read.
Q_DECLARE_METATYPE(SettingsKey)

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableFollowsTheKeyOrder();
    void namesMatchTheStringTable();
    void defaultsOnAnEmptyStore_data();
    void defaultsOnAnEmptyStore();
    void windowPositionDefaultsCentreOnTheScreen();
    void booleansAreWrittenAsTrueAndFalse();
    void storedTextReadsAsBoolean_data();
    void storedTextReadsAsBoolean();
    void storedTextReadsAsInteger_data();
    void storedTextReadsAsInteger();
    void mendedValuesAreStoredWithTheNextWrite();
    void familyKeysCarryTheirNumber();
    void valuesSurviveReopening();
    void removingGraphRestoresItsDefaults();
    void defaultSportFallsBackToTheFirst_data();
    void defaultSportFallsBackToTheFirst();
    void currentStoreIsReplaceable();
};

void TestSettings::tableFollowsTheKeyOrder()
{
    const QList<SettingsKeyInfo> &table = SettingsKeys::all();
    // DetailsScale is the last key, and each entry sits at its key's number, so an entry can be
    // found by its key.
    QCOMPARE(table.size(), int(K::DetailsScale) + 1);
    for (int i = 0; i < table.size(); ++i)
        QCOMPARE(int(table[i].key), i);
}

// Section and key names given by a text of the string table must be that text
// exactly; a family's text is its prefix or its suffix, and "ToolTips" is the
// caption "&ToolTips" without its accelerator.
void TestSettings::namesMatchTheStringTable()
{
    for (const SettingsKeyInfo &entry : SettingsKeys::all()) {
        const QString name = QLatin1String(entry.name);
        // A text number of 0 means the name does not come from the string table, so there is
        // nothing to compare.
        if (entry.sectionText != 0)
            QCOMPARE(Strings::text(entry.sectionText), QLatin1String(entry.section));
        if (entry.nameText == 0)
            continue;
        QString text = Strings::text(entry.nameText);
        if (entry.key == K::ToolTips)
            text.remove(0, 1);
        const bool matches
            = text == name || (entry.isFamily() && text == QLatin1String(entry.suffix));
        // On failure the message shows the key name and the text it was compared with.
        QVERIFY2(matches, qPrintable(name + u'/' + text));
    }
}

void TestSettings::defaultsOnAnEmptyStore_data()
{
    QTest::addColumn<SettingsKey>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value"); // bool, int, double or QString

    // Each row is named section/name, so a failing row points straight at its key; index -1 marks
    // a key that is not part of a family.
    auto row = [](K key, int index, const char *section, const char *name, QVariant value) {
        QTest::addRow("%s/%s", section, name)
            << key << index << QString::fromLatin1(section) << QString::fromLatin1(name) << value;
    };
    // The tip flag is an integer key whose default is 1.
    row(K::ShowTipsAtStartup, -1, "StartUp", "Show Tips at Startup", 1);
    row(K::Maximize, -1, "StartUp", "Maximize", false);
    row(K::ToolTips, -1, "StartUp", "ToolTips", true);
    row(K::DefaultWeek, -1, "StartUp", "DefaultWeek", QStringLiteral("Sunday"));
    row(K::DefaultGraphPeriod, -1, "StartUp", "DefaultGraphPeriod", 0);
    row(K::GraphYear, -1, "StartUp", "GraphYear", true);
    row(K::ScrollByAmount, -1, "StartUp", "ScrollByAmount", 7);
    row(K::Metric, -1, "StartUp", "Metric", false);
    row(K::Weight, -1, "StartUp", "Weight", false);
    // Key names may contain spaces, as here and in "Show Tips at Startup".
    row(K::HeartRate, -1, "StartUp", "Heart Rate", false);
    row(K::AutoCalcWeek, -1, "StartUp", "AutoCalcWeek", true);
    row(K::AutoCalcMonth, -1, "StartUp", "AutoCalcMonth", true);
    row(K::AutoCalcYear, -1, "StartUp", "AutoCalcYear", true);
    row(K::AutoCalcAll, -1, "StartUp", "AutoCalcAll", true);
    row(K::DefaultSport, -1, "StartUp", "DefaultSport", 1);
    row(K::SwimPace, -1, "StartUp", "SwimPace", false);
    // Window sizes are doubles, read through number, which takes no index.
    row(K::MainWidth, -1, "Settings", "MainWidth", 9465.0);
    row(K::MainHeight, -1, "Settings", "MainHeight", 6825.0);
    row(K::Autoload, -1, "Database", "Autoload", true);
    // Text keys with no default read as empty text.
    row(K::LastDataName, -1, "Database", "LastDataName", QString());
    row(K::NumMRUs, -1, "Database", "NumMRUs", 0);
    row(K::MRU, 1, "Database", "MRU1", QString());
    row(K::MRU, 4, "Database", "MRU4", QString());
    row(K::NumUserSports, -1, "Sports", "NumUserSports", 0);
    row(K::UserName, 8, "Sports", "User8", QString());
    // A family name puts the index after its prefix, and before its suffix where there is one, as
    // in User9IconPath.
    row(K::UserIconPath, 9, "Sports", "User9IconPath", QString());
    row(K::UserLength, 8, "Sports", "User8Length", 0);
    row(K::UserPace, 8, "Sports", "User8Pace", 0);
    row(K::UserSplit, 12, "Sports", "User12Split", 0);
    row(K::AerobicsSplit, -1, "Sports", "AerobicsSplit", 0);
    row(K::MiscLength, -1, "Sports", "MiscLength", 0);
    row(K::MiscPace, -1, "Sports", "MiscPace", 1);
    row(K::MiscSplit, -1, "Sports", "MiscSplit", 0);
    // Defaults for ObjectColor0 to ObjectColor8, in index order.
    const int colours[] = {13959039, 0, 8894686, 16711680, 2763429, 255, -1, 14150650, 14150650};
    for (int i = 0; i <= 8; ++i) {
        const QByteArray name = "ObjectColor" + QByteArray::number(i);
        row(K::ObjectColor, i, "Graph", name.constData(), colours[i]);
    }
    row(K::LineStyle, 0, "Graph", "LineStyle0", 2);
    row(K::LineStyle, 1, "Graph", "LineStyle1", 3);
    row(K::LineStyle, 2, "Graph", "LineStyle2", 1);
    row(K::PointShape, -1, "Graph", "PointShape", 4);
    row(K::DoubleBuf, -1, "Graph", "DoubleBuf", true);
    row(K::IsHole, -1, "Graph", "IsHole", false);
    row(K::DOver, -1, "Print", "DOver", 0);
    row(K::COver, -1, "Print", "COver", 0);
    row(K::Color, -1, "Print", "Color", false);
    row(K::SystemInfoPath, -1, "System", "SystemInfoPath", QStringLiteral("/usr/bin/hardinfo"));
    row(K::HomePage, -1, "Web", "HomePage", QStringLiteral("https://veltro.example.org/"));
    row(K::SupportPage, -1, "Web", "SupportPage",
        QStringLiteral("https://veltro.example.org/support/"));
}

void TestSettings::defaultsOnAnEmptyStore()
{
    QFETCH(SettingsKey, key);
    QFETCH(int, index);
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    TemporarySettings temp;
    const Settings &s = temp.store();
    QCOMPARE(SettingsKeys::section(key), section);
    QCOMPARE(SettingsKeys::keyName(key, index), name);
    // A fresh store holds none of the keys, so every value read comes from the table's default.
    QVERIFY(!s.contains(key, index));
    // The QVariant's own type picks the reader, so rows given 1 or 0 are read as integers and rows
    // given true or false as booleans.
    switch (value.typeId()) {
    case QMetaType::Bool:
        QCOMPARE(s.boolean(key, index), value.toBool());
        break;
    case QMetaType::Int:
        QCOMPARE(s.integer(key, index), value.toInt());
        break;
    case QMetaType::Double:
        QCOMPARE(s.number(key), value.toDouble());
        break;
    default:
        QCOMPARE(s.text(key, index), value.toString());
    }
}

void TestSettings::windowPositionDefaultsCentreOnTheScreen()
{
    TemporarySettings temp;
    Settings &s = temp.store();
    // When unset, left and top are centred with the default size: (19200 − 9465) / 2 = 4867.5 and
    // (14400 − 6825) / 2 = 3787.5.
    QCOMPARE(s.mainLeft(19200), 4867.5);
    QCOMPARE(s.mainTop(14400), 3787.5);
    s.setNumber(K::MainLeft, 120);
    s.setNumber(K::MainTop, 345.5);
    // A whole number is stored without a decimal part, while 345.5 keeps its fraction.
    QCOMPARE(s.text(K::MainLeft), QStringLiteral("120"));
    QCOMPARE(s.mainLeft(19200), 120.0);
    QCOMPARE(s.mainTop(14400), 345.5);
}

void TestSettings::booleansAreWrittenAsTrueAndFalse()
{
    TemporarySettings temp;
    Settings &s = temp.store();
    s.setBoolean(K::Metric, true);
    s.setBoolean(K::Maximize, false);
    // The tip flag is a check box's state.
    s.setBoolean(K::ShowTipsAtStartup, false);
    // read returns the stored text as it is, looked up by section and key name.
    QCOMPARE(s.read("StartUp", "Metric"), QStringLiteral("True"));
    QCOMPARE(s.read("StartUp", "Maximize"), QStringLiteral("False"));
    // Written through setBoolean, the tip flag is stored as "0" rather than False.
    QCOMPARE(s.read("StartUp", "Show Tips at Startup"), QStringLiteral("0"));
    QVERIFY(s.boolean(K::Metric));
    QVERIFY(!s.boolean(K::ShowTipsAtStartup));
    // Written as the integer 1, it reads back as true.
    s.setInteger(K::ShowTipsAtStartup, 1);
    QCOMPARE(s.read("StartUp", "Show Tips at Startup"), QStringLiteral("1"));
    QVERIFY(s.boolean(K::ShowTipsAtStartup));
}

void TestSettings::storedTextReadsAsBoolean_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asMaximize"); // default False
    QTest::addColumn<bool>("asToolTips"); // default True

    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("true") << "true" << true << true;
    QTest::newRow("TRUE") << "TRUE" << true << true;
    QTest::newRow("False") << "False" << false << false;
    QTest::newRow("false") << "false" << false << false;
    QTest::newRow("1") << "1" << true << true;
    // Any nonzero number reads as true, negative ones included.
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("2") << "2" << true << true;
    QTest::newRow("0") << "0" << false << false;
    // Text that is neither a boolean word nor a number gives each key its own default, so the two
    // columns differ only here and on empty text.
    QTest::newRow("garbage gives the default") << "yes" << false << true;
    QTest::newRow("empty gives the default") << "" << false << true;
}

void TestSettings::storedTextReadsAsBoolean()
{
    QFETCH(QString, stored);
    QFETCH(bool, asMaximize);
    QFETCH(bool, asToolTips);

    TemporarySettings temp;
    Settings &s = temp.store();
    // The same text goes under both keys, so only their defaults can make the results differ.
    s.write("StartUp", "Maximize", stored);
    s.write("StartUp", "ToolTips", stored);
    QCOMPARE(s.boolean(K::Maximize), asMaximize);
    QCOMPARE(s.boolean(K::ToolTips), asToolTips);
}

void TestSettings::storedTextReadsAsInteger_data()
{
    QTest::addColumn<SettingsKey>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("integer") << K::ScrollByAmount << -1 << "12" << 12;
    // Spaces around the number are ignored.
    QTest::newRow("spaces") << K::ScrollByAmount << -1 << " 12 " << 12;
    // 7 is the default of ScrollByAmount.
    QTest::newRow("not a number") << K::ScrollByAmount << -1 << "many" << 7;
    QTest::newRow("byte") << K::DefaultGraphPeriod << -1 << "2" << 2;
    // A byte key out of 0 to 255 falls back to its default: 0 for DefaultGraphPeriod, and 1 for
    // MiscPace given -1.
    QTest::newRow("byte too large") << K::DefaultGraphPeriod << -1 << "256" << 0;
    QTest::newRow("byte negative") << K::MiscPace << -1 << "-1" << 1;
    // ObjectColor accepts -1, and any value up to 16777215.
    QTest::newRow("automatic colour") << K::ObjectColor << 0 << "-1" << -1;
    QTest::newRow("colour") << K::ObjectColor << 6 << "16777215" << 16777215;
    // Fractional text rounds to even: 2.5 becomes 2.
    QTest::newRow("rounded to even") << K::PointShape << -1 << "2.5" << 2;
    // NumMRUs is clamped to 4, even from a value beyond 32 bits.
    QTest::newRow("recent files above four") << K::NumMRUs << -1 << "2147483647" << 4;
    QTest::newRow("recent files beyond 32 bits") << K::NumMRUs << -1 << "99999999999" << 4;
    // ScrollByAmount is clamped into 0 to 99, and NumUserSports into 0 to 26.
    QTest::newRow("negative page amount") << K::ScrollByAmount << -1 << "-5" << 0;
    QTest::newRow("page amount of three digits") << K::ScrollByAmount << -1 << "100" << 99;
    QTest::newRow("more user sports than fit") << K::NumUserSports << -1 << "300" << 26;
    QTest::newRow("negative user sports") << K::NumUserSports << -1 << "-1" << 0;
}

// A value read out of its range is stored mended with the next write to the
// store, whatever that write is; reading alone writes nothing.
void TestSettings::mendedValuesAreStoredWithTheNextWrite()
{
    TemporarySettings temp;
    Settings &store = temp.store();
    store.write(
        QStringLiteral("Database"), QStringLiteral("NumMRUs"), QStringLiteral("2147483647"));
    store.write(QStringLiteral("StartUp"), QStringLiteral("ScrollByAmount"), QStringLiteral("-5"));
    store.write(QStringLiteral("Sports"), QStringLiteral("NumUserSports"), QStringLiteral("300"));
    // Flushed so that the raw texts are on disk before any read.
    store.sync();
    QCOMPARE(store.integer(K::NumMRUs), 4);
    QCOMPARE(store.integer(K::ScrollByAmount), 0);
    QCOMPARE(store.integer(K::NumUserSports), 26);
    store.sync();
    // A separate QSettings on the same file shows what is on disk, apart from the store's own
    // state.
    QSettings file(temp.filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("StartUp/ScrollByAmount")).toString(), QStringLiteral("-5"));

    // A later write of the key itself wins over its mended value.
    store.setInteger(K::NumUserSports, 3);
    store.sync();
    // The second QSettings reloads the file so that it sees what the store just wrote.
    file.sync();
    QCOMPARE(file.value(QStringLiteral("Database/NumMRUs")).toString(), QStringLiteral("4"));
    QCOMPARE(file.value(QStringLiteral("StartUp/ScrollByAmount")).toString(), QStringLiteral("0"));
    QCOMPARE(file.value(QStringLiteral("Sports/NumUserSports")).toString(), QStringLiteral("3"));
}

void TestSettings::storedTextReadsAsInteger()
{
    QFETCH(SettingsKey, key);
    QFETCH(int, index);
    QFETCH(QString, stored);
    QFETCH(int, expected);

    TemporarySettings temp;
    Settings &s = temp.store();
    // The raw text goes in under the key's own section and name, with the index for a family key.
    s.write(SettingsKeys::section(key), SettingsKeys::keyName(key, index), stored);
    QCOMPARE(s.integer(key, index), expected);
}

void TestSettings::familyKeysCarryTheirNumber()
{
    TemporarySettings temp;
    Settings &s = temp.store();
    // A value containing a comma must come back as one whole text.
    s.setMru(2, QStringLiteral("/data/run, bike.mdb"));
    s.setText(K::UserName, 8, QStringLiteral("Rowing"));
    s.setText(K::UserIconPath, 8, QStringLiteral("/icons/row.ico"));
    s.setInteger(K::UserLength, 8, 1);
    s.setInteger(K::UserPace, 8, 2);
    s.setInteger(K::UserSplit, 8, 1);
    s.setObjectColor(3, 255);
    s.setLineStyle(2, 5);

    QCOMPARE(s.read("Database", "MRU2"), QStringLiteral("/data/run, bike.mdb"));
    QCOMPARE(s.mru(2), QStringLiteral("/data/run, bike.mdb"));
    // Unset family members read as empty text or their default, as mru(1), userSportPace(9) and
    // objectColor(4) show.
    QCOMPARE(s.mru(1), QString());
    QCOMPARE(s.read("Sports", "User8"), QStringLiteral("Rowing"));
    QCOMPARE(s.read("Sports", "User8IconPath"), QStringLiteral("/icons/row.ico"));
    QCOMPARE(s.read("Sports", "User8Length"), QStringLiteral("1"));
    QCOMPARE(s.read("Sports", "User8Pace"), QStringLiteral("2"));
    QCOMPARE(s.read("Sports", "User8Split"), QStringLiteral("1"));
    QCOMPARE(s.userSportName(8), QStringLiteral("Rowing"));
    QCOMPARE(s.userSportPace(8), 2);
    QCOMPARE(s.userSportPace(9), 0);
    QCOMPARE(s.read("Graph", "ObjectColor3"), QStringLiteral("255"));
    QCOMPARE(s.objectColor(3), 255);
    QCOMPARE(s.objectColor(4), 2763429);
    QCOMPARE(s.read("Graph", "LineStyle2"), QStringLiteral("5"));
    QCOMPARE(s.lineStyle(2), 5);
}

void TestSettings::valuesSurviveReopening()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Veltro.ini"));
    {
        // The store closes at the end of this scope, so its values must be in the file by then.
        Settings s(file);
        s.setBoolean(K::ShowTipsAtStartup, false);
        s.setBoolean(K::HeartRate, true);
        s.setText(K::LastDataName, QStringLiteral("/home/me/Training Log.mdb"));
        s.write(QStringLiteral("Graph"), QStringLiteral("PointShape"), QStringLiteral("6"));
    }
    Settings reopened(file);
    QVERIFY(!reopened.boolean(K::ShowTipsAtStartup));
    QVERIFY(reopened.boolean(K::HeartRate));
    QCOMPARE(reopened.text(K::LastDataName), QStringLiteral("/home/me/Training Log.mdb"));
    QCOMPARE(reopened.integer(K::PointShape), 6);

    // One group per section, the values as plain text.
    QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.value("StartUp/Heart Rate").toString(), QStringLiteral("True"));
    QCOMPARE(raw.value("StartUp/Show Tips at Startup").toString(), QStringLiteral("0"));
}

void TestSettings::removingGraphRestoresItsDefaults()
{
    TemporarySettings temp;
    Settings &s = temp.store();
    for (int i = 0; i <= 8; ++i)
        s.setObjectColor(i, 123);
    for (int i = 0; i <= 2; ++i)
        s.setLineStyle(i, 7);
    s.setInteger(K::PointShape, 9);
    s.setBoolean(K::DoubleBuf, false);
    s.setBoolean(K::IsHole, true);
    s.setBoolean(K::Metric, true);

    // Removes every key of the Graph section at once; Metric, in StartUp, must survive.
    s.removeSection(QStringLiteral("Graph"));

    for (const SettingsKeyInfo &entry : SettingsKeys::all()) {
        if (QLatin1String(entry.section) != QLatin1String("Graph"))
            continue;
        // A single key gives the range -1 to -1, so the loop checks it once; a family is checked
        // at each of its indexes.
        const int first = entry.isFamily() ? entry.firstIndex : -1;
        const int last = entry.isFamily() ? entry.lastIndex : -1;
        for (int i = first; i <= last; ++i)
            QVERIFY2(!s.contains(entry.key, i), qPrintable(SettingsKeys::keyName(entry.key, i)));
    }
    // With the section gone, reads give the table defaults again.
    QCOMPARE(s.objectColor(0), 13959039);
    QCOMPARE(s.objectColor(6), -1);
    QCOMPARE(s.lineStyle(1), 3);
    QCOMPARE(s.integer(K::PointShape), 4);
    QVERIFY(s.boolean(K::DoubleBuf));
    QVERIFY(!s.boolean(K::IsHole));
    QVERIFY(s.boolean(K::Metric));
}

void TestSettings::defaultSportFallsBackToTheFirst_data()
{
    QTest::addColumn<QString>("stored"); // empty: not stored
    QTest::addColumn<int>("sportCount");
    QTest::addColumn<int>("expected");

    QTest::newRow("missing") << "" << 7 << 1;
    QTest::newRow("zero") << "0" << 7 << 1;
    QTest::newRow("first") << "1" << 7 << 1;
    QTest::newRow("last built-in") << "7" << 7 << 7;
    // The default sport must lie between 1 and the sport count; anything else, or nothing stored,
    // gives 1.
    QTest::newRow("above the count") << "8" << 7 << 1;
    QTest::newRow("nine of eight") << "9" << 8 << 1;
    QTest::newRow("user sport") << "8" << 8 << 8;
}

void TestSettings::defaultSportFallsBackToTheFirst()
{
    QFETCH(QString, stored);
    QFETCH(int, sportCount);
    QFETCH(int, expected);

    TemporarySettings temp;
    Settings &s = temp.store();
    if (!stored.isEmpty())
        s.write(QStringLiteral("StartUp"), QStringLiteral("DefaultSport"), stored);
    // The sport count comes from the caller, since the check depends on it.
    QCOMPARE(s.defaultSport(sportCount), expected);
}

void TestSettings::currentStoreIsReplaceable()
{
    // The TemporarySettings of the earlier tests have all been destroyed, so no store is current.
    QVERIFY(!Settings::hasCurrent());
    {
        TemporarySettings outer;
        QCOMPARE(&Settings::current(), &outer.store());
        {
            TemporarySettings inner;
            // The inner store takes over, and once it is destroyed the outer one is current again.
            QCOMPARE(&Settings::current(), &inner.store());
        }
        QCOMPARE(&Settings::current(), &outer.store());
    }
    QVERIFY(!Settings::hasCurrent());

    QTemporaryDir dir;
    auto store = std::make_unique<Settings>(dir.filePath(QStringLiteral("a.ini")));
    Settings::setCurrent(store.get());
    // A store set as current by hand stops being current when it is destroyed, so no pointer to it
    // is left behind.
    store.reset();
    QVERIFY(!Settings::hasCurrent());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
