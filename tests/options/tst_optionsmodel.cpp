/*
 * Tests OptionsModel without a window. Each test gets a TemporarySettings store with preset keys,
 * a FakeOptionsHost started from that store as the window would be, and a model loaded from both.
 * The test edits the model's values, sports and graph styles directly. apply then writes the store
 * and calls the host, whose calls log and state show which window effects happened. stored reads
 * keys back, with <absent> marking a key that was never written, to check that only changed values
 * are written and unreadable ones come back as defaults.
 */
#include "FakeOptionsHost.h"
#include "TemporarySettings.h"
#include "options/core/ColourTable.h"
#include "options/core/OptionsModel.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The working values of the options, their rules and the apply step, on a
// store of their own and a fake window.
class TestOptionsModel : public QObject
{
    Q_OBJECT

private:
    QString stored(const QString &section, const QString &key)
    {
        return m_settings->store().read(section, key, QStringLiteral("<absent>"));
    }
    // A fresh store with these values, a host started from it and a loaded model.
    void start(const QList<QStringList> &values = {})
    {
        // Model and host are dropped before the store is replaced, because the host keeps a
        // reference to the old store's Settings.
        m_model.reset();
        m_host.reset();
        m_settings = std::make_unique<TemporarySettings>();
        for (const QStringList &value : values)
            m_settings->store().write(value[0], value[1], value[2]);
        m_host = std::make_unique<FakeOptionsHost>(m_settings->store());
        m_model = std::make_unique<OptionsModel>();
        m_model->load(m_settings->store(), *m_host);
    }
    void apply() { m_model->apply(m_settings->store(), *m_host); }
    QString addUserSport(const QString &name)
    {
        const QString before = QString::number(m_model->sports.count());
        return m_model->sports.add(name) == SportOptions::AddResult::Added ? name : before;
    }

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<FakeOptionsHost> m_host;
    std::unique_ptr<OptionsModel> m_model;

private Q_SLOTS:
    void unchangedValuesAreNotStored()
    {
        start();
        apply();
        // Only the sport count of a list without user sports is written.
        const QStringList keys = QSettings(m_settings->filePath(), QSettings::IniFormat).allKeys();
        QCOMPARE(keys, QStringList {QStringLiteral("Sports/NumUserSports")});
        // No host call either: apply touches the window only for values that differ.
        QVERIFY(m_host->calls.isEmpty());
    }

    void changedValuesAreStoredAsTheirTexts()
    {
        // COver starts at 1, so setting Auto, which is stored as 0, is a change; DOver is already
        // 0 and stays 0.
        start({{"Print", "DOver", "0"}, {"Print", "COver", "1"}});
        OptionValues &values = m_model->values;
        values.options.defaultWeek = OptionValues::mondayText();
        values.clippingOverride = OptionValues::Auto;
        values.options.showToolTips = false;
        values.options.showWeight = true;
        values.showTip = false;
        values.options.metric = true;
        values.options.autoCalcMonth = false;
        apply();
        QCOMPARE(stored("StartUp", "DefaultWeek"), QStringLiteral("Monday"));
        QCOMPARE(stored("Print", "COver"), QStringLiteral("0"));
        QCOMPARE(stored("Print", "DOver"), QStringLiteral("0"));
        QCOMPARE(stored("StartUp", "ToolTips"), QStringLiteral("False"));
        // Show Tips at Startup is stored as 0 or 1, not as False or True.
        QCOMPARE(stored("StartUp", "Show Tips at Startup"), QStringLiteral("0"));
        QCOMPARE(stored("StartUp", "Metric"), QStringLiteral("True"));
        QCOMPARE(stored("StartUp", "AutoCalcMonth"), QStringLiteral("False"));
        // AutoCalcWeek was not touched, so it stays absent.
        QCOMPARE(stored("StartUp", "AutoCalcWeek"), QStringLiteral("<absent>"));
        // The host hears only about tool tips and weight; metric and the week start reach its
        // AppState directly.
        QCOMPARE(m_host->calls, (QStringList {"tooltips off", "weight on"}));
        QVERIFY(m_host->state.options().metric);
        QCOMPARE(m_host->state.options().defaultWeek, QStringLiteral("Monday"));

        // A second apply has nothing left to change in the window.
        m_host->calls.clear();
        apply();
        QVERIFY(m_host->calls.isEmpty());
    }

    void pageAmountKeepsTheLastNumber()
    {
        start({{"StartUp", "ScrollByAmount", "12"}});
        // An empty text leaves the number as it was: 12 after load here, and 3 after the second
        // empty call below.
        m_model->values.setScrollByAmountText(QString());
        QCOMPARE(m_model->values.options.scrollByAmount, 12);
        m_model->values.setScrollByAmountText(QStringLiteral("3"));
        m_model->values.setScrollByAmountText(QString());
        apply();
        QCOMPARE(stored("StartUp", "ScrollByAmount"), QStringLiteral("3"));
        QCOMPARE(m_host->state.options().scrollByAmount, 3);
    }

    void unsoundStoredTextsLoadAsDefaults_data()
    {
        // Each row stores one unreadable text and names what apply must write back, which is the
        // value the model used in its place.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("garbage");
        QTest::addColumn<QString>("sound");
        QTest::newRow("page amount") << "StartUp"
                                     << "ScrollByAmount"
                                     << "x7"
                                     << "7";
        // A number out of its range is read as the nearest end of it.
        QTest::newRow("page amount too large") << "StartUp"
                                               << "ScrollByAmount"
                                               << "500"
                                               << "99";
        QTest::newRow("week") << "StartUp"
                              << "DefaultWeek"
                              << "Funday"
                              << "Sunday";
        QTest::newRow("units") << "StartUp"
                               << "Metric"
                               << "maybe"
                               << "False";
        QTest::newRow("tooltips") << "StartUp"
                                  << "ToolTips"
                                  << "?"
                                  << "True";
        QTest::newRow("window state") << "StartUp"
                                      << "Maximize"
                                      << "big"
                                      << "False";
        QTest::newRow("tip") << "StartUp"
                             << "Show Tips at Startup"
                             << "yes!"
                             << "1";
        // An empty stored text counts as unreadable too and loads as True.
        QTest::newRow("totals") << "StartUp"
                                << "AutoCalcYear"
                                << ""
                                << "True";
        QTest::newRow("driver override") << "Print"
                                         << "DOver"
                                         << "7"
                                         << "0";
        QTest::newRow("clipping override") << "Print"
                                           << "COver"
                                           << "-1"
                                           << "0";
        QTest::newRow("colour printing") << "Print"
                                         << "Color"
                                         << "blue"
                                         << "False";
        QTest::newRow("graph period") << "StartUp"
                                      << "DefaultGraphPeriod"
                                      << "9"
                                      << "0";
        QTest::newRow("graph span") << "StartUp"
                                    << "GraphYear"
                                    << "long"
                                    << "True";
        QTest::newRow("graph colour") << "Graph"
                                      << "ObjectColor5"
                                      << "red"
                                      << "255";
        QTest::newRow("line pattern") << "Graph"
                                      << "LineStyle1"
                                      << "99"
                                      << "3";
        QTest::newRow("point shape") << "Graph"
                                     << "PointShape"
                                     << "0"
                                     << "4";
        QTest::newRow("double buffering") << "Graph"
                                          << "DoubleBuf"
                                          << "x"
                                          << "True";
    }

    void unsoundStoredTextsLoadAsDefaults()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, garbage);
        QFETCH(QString, sound);
        start({{section, key, garbage}});
        // apply writes back every key whose loaded value differs from its stored text, so the
        // unreadable text is replaced by the sound one.
        apply();
        QCOMPARE(stored(section, key), sound);
    }

    void addingChecksTheName_data()
    {
        // Names are compared with the existing sports without regard to case, may have at most 15
        // characters and may not be empty; punctuation is allowed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        using R = SportOptions::AddResult;
        QTest::newRow("duplicate in other case") << "running" << int(R::Duplicate);
        QTest::newRow("15 characters") << "Fifteen chars.." << int(R::Added);
        QTest::newRow("16 characters") << "Sixteen chars..." << int(R::TooLong);
        QTest::newRow("empty") << "" << int(R::Empty);
        QTest::newRow("special characters") << "a/b=c;'d'[e]" << int(R::Added);
    }

    void addingChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        start();
        QCOMPARE(int(m_model->sports.add(name)), result);
        // Only an Added result grows the list past its seven built-in sports.
        QCOMPARE(m_model->sports.count(), result == int(SportOptions::AddResult::Added) ? 8 : 7);
    }

    void newSportDefaultsAndSpecialNamesRoundTrip()
    {
        start();
        // Quotes, semicolon, equals and percent test that the name survives the store and the
        // reload unchanged.
        const QString name = QStringLiteral("R\"ow;i=ng'%");
        QCOMPARE(int(m_model->sports.add(name)), int(SportOptions::AddResult::Added));
        const Sport &added = m_model->sports.sport(8);
        // A new sport starts with distance kind, pace and split type all 0 and the Misc image.
        QCOMPARE(added.distanceKind(), 0);
        QCOMPARE(added.pace(), 0);
        QCOMPARE(added.splitType(), 0);
        QCOMPARE(added.image(), QStringLiteral("Misc"));
        apply();
        QCOMPARE(stored("Sports", "NumUserSports"), QStringLiteral("1"));
        // apply asks the host to reload, and the reloaded list shows the name as read back from
        // the store.
        QCOMPARE(m_host->sportList.item(8).sportName(), name);
        QVERIFY(m_host->calls.contains(QStringLiteral("reload")));
    }

    void addIsDisabledAbove32UntilBelow32()
    {
        start();
        // Positions 8 to 32 add 25 user sports, 32 sports in all.
        for (int n = 8; n <= 32; ++n)
            QCOMPARE(int(m_model->sports.add(QStringLiteral("Sport %1").arg(n))),
                int(SportOptions::AddResult::Added));
        QCOMPARE(m_model->sports.count(), 32);
        // Add stays enabled at 32 and turns off when a 33rd is added. Removing back to 32 keeps it
        // off; only dropping to 31 turns it on again.
        QVERIFY(m_model->sports.addEnabled());
        m_model->sports.add(QStringLiteral("Sport 33"));
        QVERIFY(!m_model->sports.addEnabled());
        m_model->sports.remove(33);
        QCOMPARE(m_model->sports.count(), 32);
        QVERIFY(!m_model->sports.addEnabled());
        m_model->sports.remove(32);
        QVERIFY(m_model->sports.addEnabled());
        apply();
        // Reopening with 33 stored sports starts with Add disabled.
        m_model->sports.add(QStringLiteral("Sport 32"));
        m_model->sports.add(QStringLiteral("Sport 33"));
        apply();
        m_model->load(m_settings->store(), *m_host);
        QCOMPARE(m_model->sports.count(), 33);
        QVERIFY(!m_model->sports.addEnabled());
    }

    void distanceChoiceMovesThePace()
    {
        start();
        SportOptions &sports = m_model->sports;
        sports.add(QStringLiteral("Rowing"));
        // Each change of distance resets the pace to per unit, whatever pace was set before.
        sports.chooseLength(8, DistanceKind::Long);
        QCOMPARE(sports.sport(8).pace(), int(PaceKind::PerUnit));
        sports.setPace(8, PaceKind::Speed);
        sports.chooseLength(8, DistanceKind::Short);
        QCOMPARE(sports.sport(8).pace(), int(PaceKind::PerUnit));
        sports.setPace(8, PaceKind::Per100);
        sports.chooseLength(8, DistanceKind::Long);
        QCOMPARE(sports.sport(8).pace(), int(PaceKind::PerUnit));
        // With the long distance, speed is offered but per-100 is not.
        QVERIFY(sports.paceEnabled(8, PaceKind::Speed));
        QVERIFY(!sports.paceEnabled(8, PaceKind::Per100));
        // Swimming offers its two per-distance paces only; Running none.
        QVERIFY(!sports.paceEnabled(SportOptions::Swimming, PaceKind::Speed));
        QVERIFY(sports.paceEnabled(SportOptions::Swimming, PaceKind::Per100));
        QVERIFY(!sports.paceEnabled(2, PaceKind::PerUnit));
    }

    void primarySportIsStoredAndNamed()
    {
        start();
        m_model->sports.add(QStringLiteral("Rowing"));
        m_model->sports.chooseLength(8, DistanceKind::Long);
        m_model->sports.setPrimary(8);
        apply();
        // The primary sport is stored by position. The long distance is stored as 2 and the
        // per-unit pace as 1.
        QCOMPARE(stored("StartUp", "DefaultSport"), QStringLiteral("8"));
        QCOMPARE(stored("Sports", "User8"), QStringLiteral("Rowing"));
        QCOMPARE(stored("Sports", "User8Length"), QStringLiteral("2"));
        QCOMPARE(stored("Sports", "User8Pace"), QStringLiteral("1"));
        // The graph text reaches the host through setDefaultGraphText and names the primary sport.
        QCOMPARE(m_host->defaultGraphText, QStringLiteral("Show Rowing Graph"));
        QCOMPARE(m_host->state.options().defaultSport, 8);
        QCOMPARE(int(m_host->sports().count()), 8);
    }

    void removingEveryUserSportStoresZero()
    {
        start({{"Sports", "NumUserSports", "2"}, {"Sports", "User8", "Rowing"},
            {"Sports", "User9", "Skating"}});
        QCOMPARE(m_model->sports.count(), 9);
        // Built-in positions such as 3 cannot be removed.
        QVERIFY(!m_model->sports.canRemove(3));
        m_model->sports.remove(9);
        m_model->sports.remove(8);
        apply();
        // The count is written as 0, not left at 2.
        QCOMPARE(stored("Sports", "NumUserSports"), QStringLiteral("0"));
        QCOMPARE(int(m_host->sports().count()), 7);
        QCOMPARE(m_host->sportList.count(), 7);
    }

    void iconFollowsItsSportWhenOneInFrontIsRemoved()
    {
        // The icon only has to exist as a file; its content is not checked here.
        QTemporaryDir dir;
        const QString icon = dir.filePath(QStringLiteral("skate.ico"));
        QFile file(icon);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("icon");
        file.close();
        // User8's icon path points to a file that was never created.
        start({{"Sports", "NumUserSports", "2"}, {"Sports", "User8", "Rowing"},
            {"Sports", "User9", "Skating"}, {"Sports", "User9IconPath", icon},
            {"Sports", "User8IconPath", dir.filePath(QStringLiteral("gone.ico"))}});
        // Removing 8 moves Skating into position 8, and its existing icon moves with it.
        m_model->sports.remove(8);
        apply();
        QCOMPARE(stored("Sports", "User8"), QStringLiteral("Skating"));
        QCOMPARE(stored("Sports", "User8IconPath"), icon);

        // A sport without an icon file takes over none at its new position.
        start({{"Sports", "NumUserSports", "2"}, {"Sports", "User8", "Rowing"},
            {"Sports", "User8IconPath", icon}, {"Sports", "User9", "Skating"}});
        m_model->sports.remove(8);
        apply();
        QCOMPARE(stored("Sports", "User8"), QStringLiteral("Skating"));
        // Rowing's icon is not left behind at position 8 for Skating.
        QCOMPARE(stored("Sports", "User8IconPath"), QStringLiteral("<absent>"));
    }

    void adjustableBuiltInSportsAreStored()
    {
        start();
        SportOptions &sports = m_model->sports;
        // Swimming's Per100 leaves SwimPace absent, so Per100 is what an absent key loads as. Misc
        // stores MiscLength 1 for the short distance but no MiscPace.
        sports.setPace(SportOptions::Swimming, PaceKind::Per100);
        sports.setSplitType(SportOptions::Aerobics, 1);
        sports.chooseLength(SportOptions::Misc, DistanceKind::Short);
        apply();
        QCOMPARE(stored("StartUp", "SwimPace"), QStringLiteral("<absent>"));
        QCOMPARE(stored("Sports", "AerobicsSplit"), QStringLiteral("1"));
        QCOMPARE(stored("Sports", "MiscLength"), QStringLiteral("1"));
        QCOMPARE(stored("Sports", "MiscPace"), QStringLiteral("<absent>"));
        // The host's list carries the new split type after apply.
        QCOMPARE(m_host->sportList.item(SportOptions::Aerobics).splitType(), 1);

        start({{"StartUp", "SwimPace", "True"}});
        // SwimPace True loads as per unit, so switching to Per100 is stored as False.
        QCOMPARE(m_model->sports.sport(SportOptions::Swimming).pace(), int(PaceKind::PerUnit));
        m_model->sports.setPace(SportOptions::Swimming, PaceKind::Per100);
        apply();
        QCOMPARE(stored("StartUp", "SwimPace"), QStringLiteral("False"));
        QCOMPARE(m_host->sportList.item(SportOptions::Swimming).pace(), int(PaceKind::Per100));
    }

    void colourTableHasTheX11Values_data()
    {
        // Each row pairs a name with its stored integer; indexOf maps a value to its row, or to -1
        // for a value not in the table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("Automatic") << "Automatic" << -1;
        QTest::newRow("Black") << "Black" << 0;
        QTest::newRow("Red") << "Red" << 255;
        QTest::newRow("Blue") << "Blue" << 16711680;
        QTest::newRow("Gray") << "Gray" << 12500670;
        QTest::newRow("Green") << "Green" << 65280;
        QTest::newRow("Maroon") << "Maroon" << 6303920;
        QTest::newRow("Purple") << "Purple" << 15736992;
        QTest::newRow("White") << "White" << 16777215;
        QTest::newRow("Aquarmarine") << "Aquarmarine" << 13959039;
        QTest::newRow("Navy Blue") << "Navy Blue" << 8388608;
        QTest::newRow("Yellow Green") << "Yellow Green" << 3329434;
    }

    void colourTableHasTheX11Values()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        const int index = ColourTable::indexOf(value);
        QVERIFY(index >= 0);
        QCOMPARE(ColourTable::name(index), name);
        QCOMPARE(ColourTable::indexOf(197121), -1);
        QCOMPARE(ColourTable::name(ColourTable::Count - 1), QStringLiteral("Yellow Green"));
    }

    void graphStylesAreStoredWhenChanged()
    {
        // ObjectColor3 starts at 255, so setting the mean line to Automatic is a change, stored as
        // -1.
        start({{"Graph", "ObjectColor3", "255"}});
        GraphStyles &styles = m_model->graph.styles;
        // Red taken from the table equals the data points' default, so ObjectColor5 stays absent.
        styles.colours[GraphStyles::DataPoints] = ColourTable::value(ColourTable::indexOf(255));
        styles.colours[GraphStyles::MeanLine] = GraphStyles::Automatic;
        styles.linePatterns[GraphStyles::BestFit] = 5;
        m_model->values.options.defaultGraphPeriod = 2;
        apply();
        QCOMPARE(stored("Graph", "ObjectColor5"), QStringLiteral("<absent>"));
        QCOMPARE(stored("Graph", "ObjectColor3"), QStringLiteral("-1"));
        QCOMPARE(stored("Graph", "LineStyle2"), QStringLiteral("5"));
        QCOMPARE(stored("StartUp", "DefaultGraphPeriod"), QStringLiteral("2"));
        QCOMPARE(m_host->state.options().defaultGraphPeriod, 2);

        // A value that is not in the table is stored as its number.
        styles.colours[GraphStyles::DataPoints] = 197121;
        apply();
        QCOMPARE(stored("Graph", "ObjectColor5"), QStringLiteral("197121"));
    }

    void defaultSettingsRemoveTheGraphSectionAtOnce()
    {
        start({{"Graph", "ObjectColor0", "255"}, {"Graph", "PointShape", "9"},
            {"StartUp", "GraphYear", "False"}});
        // An edit that was never applied, which useDefaults must also discard.
        m_model->graph.styles.colours[1] = 255;
        // useDefaults writes to the store at once, before any apply, and sets graphYear false in
        // the working values.
        m_model->graph.useDefaults(m_settings->store());
        QCOMPARE(stored("Graph", "ObjectColor0"), QStringLiteral("<absent>"));
        QCOMPARE(m_model->graph.styles, GraphStyles::defaults());
        QVERIFY(!m_model->values.options.graphYear);
        apply();
        // apply after useDefaults does not write PointShape back, and the stored GraphYear stays
        // False.
        QVERIFY(m_settings->store().read("Graph", "PointShape").isEmpty());
        QCOMPARE(stored("StartUp", "GraphYear"), QStringLiteral("False"));
    }
};

// No widgets are needed, so QTEST_GUILESS_MAIN runs the tests under a QCoreApplication.
QTEST_GUILESS_MAIN(TestOptionsModel)
#include "tst_optionsmodel.moc"
