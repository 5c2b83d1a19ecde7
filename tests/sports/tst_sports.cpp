/*
 * Tests how SportLoader builds the sport list and its menu entries from stored settings, along
 * with the SportList, SportChoice and distanceUnitText helpers. init gives each slot a fresh
 * TemporarySettings store and cleanup drops it, so whatever storeUserSports or store().write put
 * there never reaches another slot. Loaded sports are numbered from 1: seven built-ins come first,
 * then user sports keyed by their stored index as text. Each user sport adds a sport entry and a
 * graph entry to the menu, and an all-sports graph entry ends the list in every case shown.
 */
#include "TemporarySettings.h"
#include "app/core/AppError.h"
#include "app/core/Settings.h"
#include "sports/core/DistanceUnit.h"
#include "sports/core/SportChoice.h"
#include "sports/core/SportList.h"
#include "sports/core/SportLoader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One user sport as storeUserSports writes it. n is the settings index, which the loader turns
// into the sport's key and position. length, pace and split fill UserLength, UserPace and
// UserSplit.
struct UserSport
{
    UserSport(int n, const QString &name, int length = 0, int pace = 0, int split = 0,
        const QString &iconPath = QString())
        : n(n)
        , name(name)
        , length(length)
        , pace(pace)
        , split(split)
        , iconPath(iconPath)
    {
    }

    int n;
    QString name;
    int length;
    int pace;
    int split;
    QString iconPath; // null: not stored
};

// NumUserSports is set to the number of sports given, not to the highest n. Each sport's values
// are then written under its own index n. Only a null iconPath skips the icon key; an empty but
// non-null path is still written.
void storeUserSports(Settings &store, const QList<UserSport> &sports)
{
    store.setInteger(SettingsKey::NumUserSports, int(sports.size()));
    for (const UserSport &sport : sports) {
        store.setText(SettingsKey::UserName, sport.n, sport.name);
        store.setInteger(SettingsKey::UserLength, sport.n, sport.length);
        store.setInteger(SettingsKey::UserPace, sport.n, sport.pace);
        store.setInteger(SettingsKey::UserSplit, sport.n, sport.split);
        if (!sport.iconPath.isNull())
            store.setText(SettingsKey::UserIconPath, sport.n, sport.iconPath);
    }
}

// The pointer points into loaded.menuEntries and is only valid while loaded exists. It is nullptr
// when no entry has that name.
const SportMenuEntry *findEntry(const LoadedSports &loaded, const QString &name)
{
    for (const SportMenuEntry &entry : loaded.menuEntries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Lists the entry names in order so that a whole sequence can be compared at once.
QStringList entryNames(const LoadedSports &loaded)
{
    QStringList names;
    for (const SportMenuEntry &entry : loaded.menuEntries)
        names.append(entry.name);
    return names;
}

} // namespace

class TestSports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void builtInSportsWithoutUserSports();
    void builtInKindsFollowSettings_data();
    void builtInKindsFollowSettings();
    void userSportsAndTheirMenuEntries();
    void userIconKeysAreNeverReused();
    void defaultSport_data();
    void defaultSport();
    void userSportCountLimits_data();
    void userSportCountLimits();

    void collectionByPositionAndKey();
    void collectionErrors();

    void sportChoiceInTheList_data();
    void sportChoiceInTheList();
    void sportChoiceOfListEntry_data();
    void sportChoiceOfListEntry();

    void distanceUnitText_data();
    void distanceUnitText();

private:
    // Writes a file into m_files and returns its path. A write failure ends the whole run through
    // qFatal rather than failing one slot.
    QString makeIconFile(const QString &name);

    // Held by pointer so that init and cleanup can create and destroy a store around every slot.
    std::unique_ptr<TemporarySettings> m_settings;
    QTemporaryDir m_files;
};

void TestSports::init()
{
    // Every slot starts from an empty store, which the built-in test relies on.
    m_settings = std::make_unique<TemporarySettings>();
}

// The store goes before the next test makes its own, so that the one current
// before it comes back in order.
void TestSports::cleanup()
{
    m_settings.reset();
}

QString TestSports::makeIconFile(const QString &name)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("not even a picture: the loader only checks that the file exists");
    return path;
}

// With nothing stored, the seven built-ins come in a fixed order, each keyed and pictured by its
// own name. Distance kind 2 means a long unit and 1 a short one (see distanceUnitText).
void TestSports::builtInSportsWithoutUserSports()
{
    SportLoader loader;
    const LoadedSports loaded = loader.loadSports(m_settings->store());

    struct Expected
    {
        const char *name;
        int length, pace, split;
    };
    const Expected expected[] = {
        {"Cycling", 2, 0, 0},
        {"Running", 2, 1, 0},
        {"Swimming", 1, 2, 0},
        {"Walking", 2, 1, 0},
        {"Weights", 0, 0, 1},
        {"Aerobics", 0, 0, 0},
        {"Misc", 0, 1, 0},
    };
    QCOMPARE(loaded.sports.count(), 7);
    int position = 1;
    for (const Sport &sport : loaded.sports) {
        const Expected &e = expected[position - 1];
        const QString name = QLatin1String(e.name);
        QCOMPARE(sport.sportName(), name);
        QCOMPARE(sport.distanceKind(), e.length);
        QCOMPARE(sport.pace(), e.pace);
        QCOMPARE(sport.splitType(), e.split);
        QCOMPARE(sport.image(), name);
        // Built-in sports are keyed by their names.
        QCOMPARE(&loaded.sports.item(name), &loaded.sports.item(position));
        ++position;
    }

    // Only the all-sports graph is generated, right after the seven designed entries.
    QCOMPARE(loaded.menuEntries.size(), 1);
    const SportMenuEntry &all = loaded.menuEntries.first();
    QCOMPARE(all.name, QStringLiteral("gAllsports"));
    // Id 1700 and position 7 hold when there are no user sports. With three user sports, the
    // position moves to 10 (see userSportsAndTheirMenuEntries).
    QCOMPARE(all.id, 1700);
    QCOMPARE(all.band, QStringLiteral("mnuGraph"));
    QCOMPARE(all.position, 7);
    QCOMPARE(all.caption, QStringLiteral("&All Sports"));
    QCOMPARE(all.description, QStringLiteral("Graph all sports records."));
    QCOMPARE(all.category, QStringLiteral("Graph"));
    QVERIFY(!all.checked);

    // With no stored DefaultSport, position 1 (Cycling) is the default and names the graph
    // tooltip. No user icon was loaded, so the counter stays at 0.
    QCOMPARE(loaded.defaultSport, 1);
    QCOMPARE(loaded.defaultGraphToolTip, QStringLiteral("Show Cycling Graph"));
    QVERIFY(loaded.userIcons.isEmpty());
    QCOMPARE(loader.userImageCounter(), 0);
}

// Each row writes one raw value under section/key and expects the built-in at that position to
// change. Swimming's pace follows StartUp/SwimPace: True gives 1 and False gives 2. Aerobics and
// Misc follow Sports/<Name>Length, Pace and Split. Values that are not written keep their
// defaults, so "misc sets" still expects Misc's default pace of 1.
void TestSports::builtInKindsFollowSettings_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pace");
    QTest::addColumn<int>("split");

    QTest::newRow("swim pace per km") << 3 << "StartUp"
                                      << "SwimPace"
                                      << "True" << 1 << 1 << 0;
    QTest::newRow("swim pace per 100") << 3 << "StartUp"
                                       << "SwimPace"
                                       << "False" << 1 << 2 << 0;
    QTest::newRow("aerobics sets") << 6 << "Sports"
                                   << "AerobicsSplit"
                                   << "1" << 0 << 0 << 1;
    QTest::newRow("misc length") << 7 << "Sports"
                                 << "MiscLength"
                                 << "2" << 2 << 1 << 0;
    QTest::newRow("misc speed") << 7 << "Sports"
                                << "MiscPace"
                                << "0" << 0 << 0 << 0;
    QTest::newRow("misc sets") << 7 << "Sports"
                               << "MiscSplit"
                               << "1" << 0 << 1 << 1;
}

void TestSports::builtInKindsFollowSettings()
{
    QFETCH(int, position);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, length);
    QFETCH(int, pace);
    QFETCH(int, split);

    // Writing raw text past the typed setters means the loader's own reading of "True" or "2" is
    // what gets tested.
    m_settings->store().write(section, key, stored);
    const LoadedSports loaded = SportLoader().loadSports(m_settings->store());
    const Sport &sport = loaded.sports.item(position);
    QCOMPARE(sport.distanceKind(), length);
    QCOMPARE(sport.pace(), pace);
    QCOMPARE(sport.splitType(), split);
}

void TestSports::userSportsAndTheirMenuEntries()
{
    const QString icon = makeIconFile(QStringLiteral("rowing.ico"));
    // Index 8 has an icon file that exists, index 9 names a file that does not exist, and index 10
    // has no name and no icon path.
    storeUserSports(m_settings->store(),
        {{8, QStringLiteral("Rowing"), 2, 0, 0, icon},
            {9, QStringLiteral("Yoga"), 0, 1, 1, m_files.filePath(QStringLiteral("gone.ico"))},
            {10, QString(), 1, 2, 0, QString()}});

    SportLoader loader;
    const LoadedSports loaded = loader.loadSports(m_settings->store());

    QCOMPARE(loaded.sports.count(), 10);
    // A user sport's key is its index as text, and it reaches the same element as position 8. Its
    // picture key User0 comes from the loader's counter.
    const Sport &rowing = loaded.sports.item(QStringLiteral("8"));
    QCOMPARE(&rowing, &loaded.sports.item(8));
    QCOMPARE(rowing, Sport(QStringLiteral("Rowing"), 2, 0, 0, QStringLiteral("User0")));
    // A missing icon file gives the Misc picture; a missing name an empty one.
    QCOMPARE(loaded.sports.item(QStringLiteral("9")),
        Sport(QStringLiteral("Yoga"), 0, 1, 1, QStringLiteral("Misc")));
    QCOMPARE(loaded.sports.item(QStringLiteral("10")),
        Sport(QString(), 1, 2, 0, QStringLiteral("Misc")));
    // Only the file that exists yields a user icon.
    QCOMPARE(loaded.userIcons, (QList<UserSportIcon> {{QStringLiteral("User0"), icon}}));

    // Each user sport gives a pair of entries, sN then gN, and gAllsports comes last.
    QCOMPARE(entryNames(loaded), QStringList({"s8", "g8", "s9", "g9", "s10", "g10", "gAllsports"}));
    // Sport entries take id 1500 + n and graph entries 1600 + n, with tag n and position n - 1 on
    // their band. So s8 gets 1508 and position 7, and g9 gets 1609 and position 8. Only the sport
    // entry carries a tooltip. The all-sports entry keeps id 1700 and takes the sport count as its
    // position, 10 here.
    SportMenuEntry sport;
    sport.band = QStringLiteral("mnuSport");
    sport.id = 1508;
    sport.name = QStringLiteral("s8");
    sport.caption = QStringLiteral("Rowing");
    sport.toolTip = QStringLiteral("Rowing");
    sport.description = QStringLiteral("Make the current record a Rowing workout.");
    sport.category = QStringLiteral("Sport");
    sport.tag = 8;
    sport.position = 7;
    QCOMPARE(*findEntry(loaded, QStringLiteral("s8")), sport);

    SportMenuEntry graph;
    graph.band = QStringLiteral("mnuGraph");
    graph.id = 1609;
    graph.name = QStringLiteral("g9");
    graph.caption = QStringLiteral("Yoga");
    graph.description = QStringLiteral("Graph Yoga records.");
    graph.category = QStringLiteral("Graph");
    graph.tag = 9;
    graph.position = 8;
    QCOMPARE(*findEntry(loaded, QStringLiteral("g9")), graph);

    QCOMPARE(findEntry(loaded, QStringLiteral("s10"))->id, 1510);
    QCOMPARE(findEntry(loaded, QStringLiteral("s10"))->position, 9);
    QCOMPARE(findEntry(loaded, QStringLiteral("gAllsports"))->position, 10);
}

// One SportLoader keeps counting user icons across calls. Loading the same settings twice gives
// User0 and then User1, and the counter ends at 2.
void TestSports::userIconKeysAreNeverReused()
{
    storeUserSports(m_settings->store(),
        {{8, QStringLiteral("Rowing"), 2, 0, 0, makeIconFile(QStringLiteral("r.ico"))}});
    SportLoader loader;
    QCOMPARE(
        loader.loadSports(m_settings->store()).sports.item(8).image(), QStringLiteral("User0"));
    const LoadedSports second = loader.loadSports(m_settings->store());
    QCOMPARE(second.sports.item(8).image(), QStringLiteral("User1"));
    QCOMPARE(second.userIcons.first().key, QStringLiteral("User1"));
    QCOMPARE(loader.userImageCounter(), 2);
    // Another run starts counting again.
    QCOMPARE(SportLoader().loadSports(m_settings->store()).sports.item(8).image(),
        QStringLiteral("User0"));
}

// StartUp/DefaultSport is kept only when it names a position in the loaded list. With eight
// sports, "0", "9" and "x" all fall back to 1, Cycling. The tooltip names the graph of the chosen
// sport.
void TestSports::defaultSport_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("beyond the list") << "9" << 1 << "Show Cycling Graph";
    QTest::newRow("zero") << "0" << 1 << "Show Cycling Graph";
    QTest::newRow("built-in") << "3" << 3 << "Show Swimming Graph";
    QTest::newRow("user sport") << "8" << 8 << "Show Rowing Graph";
    QTest::newRow("not a number") << "x" << 1 << "Show Cycling Graph";
}

void TestSports::defaultSport()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QFETCH(QString, toolTip);

    // Rowing at index 8 makes eight sports, so 8 is valid and 9 lies beyond the list.
    storeUserSports(m_settings->store(), {{8, QStringLiteral("Rowing")}});
    m_settings->store().write(QStringLiteral("StartUp"), QStringLiteral("DefaultSport"), stored);
    const LoadedSports loaded = SportLoader().loadSports(m_settings->store());
    QCOMPARE(loaded.defaultSport, expected);
    QCOMPARE(loaded.defaultGraphToolTip, toolTip);
}

// A count of 1 loads index 8 only, and a negative count loads no user sports. A count larger than
// the list is cut to 33 sports in all (7 built-in and 26 user), even though only three are stored,
// so indexes with nothing stored still yield sports.
void TestSports::userSportCountLimits_data()
{
    QTest::addColumn<QString>("numUserSports");
    QTest::addColumn<int>("count");

    // Sports removed in the options keep their keys beyond the count.
    QTest::newRow("keys beyond the count") << "1" << 8;
    QTest::newRow("negative") << "-3" << 7;
    // The list holds at most 33 sports.
    QTest::newRow("more than the list holds") << "300" << 33;
    QTest::newRow("more than can be stored") << "1000" << 33;
}

void TestSports::userSportCountLimits()
{
    QFETCH(QString, numUserSports);
    QFETCH(int, count);

    storeUserSports(m_settings->store(),
        {{8, QStringLiteral("Rowing")}, {9, QStringLiteral("Yoga")}, {10, QStringLiteral("Golf")}});
    m_settings->store().write(
        QStringLiteral("Sports"), QStringLiteral("NumUserSports"), numUserSports);
    const LoadedSports loaded = SportLoader().loadSports(m_settings->store());
    QCOMPARE(loaded.sports.count(), count);
    // Two entries per user sport plus the all-sports entry: for 33 sports that is 2 × 26 + 1 = 53,
    // and the last entry's position equals the sport count.
    QCOMPARE(loaded.menuEntries.size(), 2 * (count - 7) + 1);
    QCOMPARE(loaded.menuEntries.last().position, count);
}

// Keys match without regard to case, so "cycling" finds the Cycling key. positionOf searches by
// sport name and returns 0 when the name is absent. item returns a reference that can be changed
// in place. Removing by position shifts the later sports down while they keep their keys. The
// unkeyed sport can be reached only by position.
void TestSports::collectionByPositionAndKey()
{
    SportList sports;
    sports.add(
        QStringLiteral("Cycling"), 2, 0, 0, QStringLiteral("Cycling"), QStringLiteral("Cycling"));
    sports.add(QStringLiteral("Unkeyed"), 0, 0, 0, QStringLiteral("Misc"));
    sports.add(QStringLiteral("Rowing"), 2, 0, 0, QStringLiteral("User0"), QStringLiteral("8"));
    QCOMPARE(sports.count(), 3);
    QCOMPARE(sports.item(QStringLiteral("cycling")).sportName(), QStringLiteral("Cycling"));
    QCOMPARE(sports.positionOf(QStringLiteral("Rowing")), 3);
    QCOMPARE(sports.positionOf(QStringLiteral("Golf")), 0);

    sports.item(QStringLiteral("8")).setPace(1);
    QCOMPARE(sports.item(3).pace(), 1);

    sports.remove(1);
    QCOMPARE(sports.item(1).sportName(), QStringLiteral("Unkeyed"));
    QCOMPARE(sports.item(QStringLiteral("8")).sportName(), QStringLiteral("Rowing"));
    QVERIFY(!sports.containsKey(QStringLiteral("Cycling")));
    sports.remove(QStringLiteral("8"));
    QStringList names;
    for (const Sport &sport : sports)
        names.append(sport.sportName());
    QCOMPARE(names, QStringList {QStringLiteral("Unkeyed")});
}

// Failed lookups throw AppError. A missing or empty key gives 5, a position outside 1 to count
// gives 9, and adding a key already there in another case gives 457 and adds nothing. find is
// item's non-throwing form and returns nullptr out of range. The lambda returns 0 when nothing is
// thrown.
void TestSports::collectionErrors()
{
    SportList sports;
    sports.add(
        QStringLiteral("Cycling"), 2, 0, 0, QStringLiteral("Cycling"), QStringLiteral("Cycling"));
    const auto number = [](const std::function<void()> &action) {
        try {
            action();
        } catch (const AppError &error) {
            return error.number();
        }
        return 0;
    };
    QCOMPARE(number([&] { sports.item(QStringLiteral("8")); }), 5);
    QCOMPARE(number([&] { sports.item(QString()); }), 5);
    QCOMPARE(number([&] { sports.item(0); }), 9);
    QCOMPARE(number([&] { sports.item(2); }), 9);
    QCOMPARE(sports.find(1), &sports.item(1));
    QCOMPARE(sports.find(0), nullptr);
    QCOMPARE(sports.find(2), nullptr);
    QCOMPARE(number([&] { sports.remove(QStringLiteral("Running")); }), 5);
    QCOMPARE(number([&] {
        sports.add(QStringLiteral("Again"), 0, 0, 0, QString(), QStringLiteral("CYCLING"));
    }),
        457);
    QCOMPARE(sports.count(), 1);
}

namespace {

// Three unkeyed sports at positions 1 to 3, so choices reach them only by position.
SportList threeSports()
{
    SportList sports;
    sports.add(QStringLiteral("Running"), 2, 1, 0, {});
    sports.add(QStringLiteral("Swimming"), 1, 2, 0, {});
    sports.add(QStringLiteral("Weights"), 0, 0, 1, {});
    return sports;
}

} // namespace

// In three sports, positions 1 to 3 are held and map to list indexes 0 to 2. The all-sports choice
// is held as the entry after them, index 3. Positions 0 and 4 are not held and give no sport.
void TestSports::sportChoiceInTheList_data()
{
    QTest::addColumn<SportChoice>("choice");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("sport"); // empty: no one sport
    QTest::addColumn<int>("listIndex"); // of a held choice
    QTest::newRow("first") << SportChoice::at(1) << true << "Running" << 0;
    QTest::newRow("last") << SportChoice::at(3) << true << "Weights" << 2;
    QTest::newRow("all sports") << SportChoice::allSports() << true << "" << 3;
    QTest::newRow("past the list") << SportChoice::at(4) << false << "" << 0;
    QTest::newRow("position 0") << SportChoice::at(0) << false << "" << 0;
}

void TestSports::sportChoiceInTheList()
{
    QFETCH(SportChoice, choice);
    QFETCH(bool, held);
    QFETCH(QString, sport);
    QFETCH(int, listIndex);
    const SportList sports = threeSports();
    QCOMPARE(choice.isIn(sports), held);
    const Sport *chosen = choice.in(sports);
    QCOMPARE(chosen ? chosen->sportName() : QString(), sport);
    if (held) {
        // For every held choice, ofListIndex gives back the choice that listIndex came from.
        QCOMPARE(choice.listIndex(sports), listIndex);
        QCOMPARE(SportChoice::ofListIndex(listIndex, sports), choice);
    }
}

// Index 1 gives position 2. The index equal to the sport count, and any index outside 0 to count -
// 1, such as -1 or 7, gives the all-sports choice.
void TestSports::sportChoiceOfListEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<SportChoice>("choice");
    QTest::newRow("a sport") << 1 << SportChoice::at(2);
    QTest::newRow("the last entry") << 3 << SportChoice::allSports();
    QTest::newRow("none chosen") << -1 << SportChoice::allSports();
    QTest::newRow("past the entries") << 7 << SportChoice::allSports();
}

void TestSports::sportChoiceOfListEntry()
{
    QFETCH(int, index);
    QFETCH(SportChoice, choice);
    QCOMPARE(SportChoice::ofListIndex(index, threeSports()), choice);
}

// Kind 2 is a long unit and 1 a short one, each with a metric and an English name. Kind 0 and
// unknown kinds such as 7 give empty text.
void TestSports::distanceUnitText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("text");

    QTest::newRow("long metric") << 2 << true << "Kilometers";
    QTest::newRow("long English") << 2 << false << "Miles";
    QTest::newRow("short metric") << 1 << true << "Meters";
    QTest::newRow("short English") << 1 << false << "Yards";
    QTest::newRow("no distance") << 0 << true << "";
    QTest::newRow("unknown kind") << 7 << false << "";
}

void TestSports::distanceUnitText()
{
    QFETCH(int, kind);
    QFETCH(bool, metric);
    QFETCH(QString, text);
    // The :: prefix calls the free function rather than this slot of the same name.
    QCOMPARE(::distanceUnitText(kind, metric), text);
}

QTEST_GUILESS_MAIN(TestSports)
#include "tst_sports.moc"
