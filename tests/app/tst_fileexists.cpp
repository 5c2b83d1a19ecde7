/*
 * Checks FileExists against a temporary folder holding a plain file, names with wildcard
 * characters, a folder and a link to nothing. Of these, only the plain file without wildcards
 * counts as existing.
 */
#include "app/core/FileExists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestFileExists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void paths_data();
    void paths();

private:
    void touch(const QString &name);

    // Made with the test object and removed with it, so every row of paths sees the entries that
    // initTestCase made once.
    QTemporaryDir m_dir;
};

void TestFileExists::touch(const QString &name)
{
    QFile file(m_dir.filePath(name));
    // Opening for writing creates an empty file; QFile closes it when it goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestFileExists::initTestCase()
{
    touch(QStringLiteral("data.mdb"));
    // Legal names on this file system, but never files to the program.
    touch(QStringLiteral("what?.mdb"));
    touch(QStringLiteral("*.mdb"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.mdb")));
    // QFile::link takes the target first, so "dangling" points at "gone", which is never made.
    QVERIFY(QFile::link(
        m_dir.filePath(QStringLiteral("gone")), m_dir.filePath(QStringLiteral("dangling"))));
}

void TestFileExists::paths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("file") << "data.mdb" << true;
    QTest::newRow("missing") << "other.mdb" << false;
    QTest::newRow("folder") << "folder.mdb" << false;
    QTest::newRow("question mark") << "what?.mdb" << false;
    // The entry exists on disk, yet a name holding a wildcard is reported as missing.
    QTest::newRow("asterisk") << "*.mdb" << false;
    QTest::newRow("dangling link") << "dangling" << false;
}

void TestFileExists::paths()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QCOMPARE(FileExists(m_dir.filePath(name)), exists);
    // Checked on every row: an empty path never counts as a file.
    QVERIFY(!FileExists(QString()));
}

QTEST_GUILESS_MAIN(TestFileExists)
#include "tst_fileexists.moc"
