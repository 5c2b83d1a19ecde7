/*
 * Tests the parts of the desktop platform that need no window: turning a pipe-separated filter
 * text into Qt name filters, and taking over the platform instance while alive. A ScriptedPlatform
 * is installed first, so the desktop platform has an earlier instance to hand back when it is
 * destroyed.
 */
#include "app/ui/DesktopPlatform.h"

#include "ScriptedPlatform.h"

#include <QtTest>

// The desktop platform opens real modal windows, so only what needs no
// window is tested here.
class TestDesktopPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameFilters_data();
    void nameFilters();
    void installsItselfAndRestoresThePrevious();
};

void TestDesktopPlatform::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    // The text holds description and pattern pairs; "*.*" comes out as "*", and each description
    // is rebuilt from its own pattern part.
    QTest::newRow("database files") << "Veltro Files (*.MDB)|*.MDB|All Files (*.*)|*.*"
                                    << QStringList {"Veltro Files (*.MDB)", "All Files (*)"};
    QTest::newRow("one pair") << "HTML 3.0 (*.htm)|*.htm" << QStringList {"HTML 3.0 (*.htm)"};
    // Semicolons between patterns become spaces inside the rebuilt parentheses.
    QTest::newRow("description without patterns")
        << "Pictures|*.jpg;*.png" << QStringList {"Pictures (*.jpg *.png)"};
    // The pattern part wins, and the parentheses written in the description are replaced.
    QTest::newRow("patterns in the description disagree")
        << "Icons (*.bmp)|*.ICO" << QStringList {"Icons (*.ICO)"};
    // A last description with no pattern part after it is dropped, not turned into an empty
    // filter.
    QTest::newRow("dangling description")
        << "Text (*.txt)|*.txt|Other" << QStringList {"Text (*.txt)"};
    QTest::newRow("empty") << "" << QStringList {};
}

void TestDesktopPlatform::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(DesktopPlatform::nameFilters(filter), expected);
}

void TestDesktopPlatform::installsItselfAndRestoresThePrevious()
{
    ScriptedPlatform scripted;
    {
        DesktopPlatform desktop;
        // While it is alive, the desktop platform is the instance every caller of
        // Platform::instance gets.
        QCOMPARE(&Platform::instance(), static_cast<Platform *>(&desktop));
    }
    // Leaving the scope gives the scripted platform back, so instances nest like a stack.
    QCOMPARE(&Platform::instance(), static_cast<Platform *>(&scripted));
}

QTEST_MAIN(TestDesktopPlatform)
#include "tst_desktopplatform.moc"
