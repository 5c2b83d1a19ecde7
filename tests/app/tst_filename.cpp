/*
 * Checks that FileName turns the raw bytes of a path into a QString and back without loss, and
 * marks names that are not valid UTF-8. It also checks that such a name can still be found, tested
 * and opened. The second test covers recover, which maps the lossy text that QFile::decodeName
 * gives back to the path of the stored file.
 */
#include "app/core/FileName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

// File names keep their bytes on the way through the program's texts.
class TestFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytesSurviveTheRoundTrip_data();
    void bytesSurviveTheRoundTrip();
    void fileWithSuchANameIsReached();
};

void TestFileName::bytesSurviveTheRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // raw: the bytes are not valid UTF-8, so decode must keep them in a form that only encode
    // turns back into the same bytes.
    QTest::addColumn<bool>("raw");

    QTest::newRow("ASCII") << QByteArray("/home/ann/log.mdb") << false;
    QTest::newRow("UTF-8") << QByteArray("/home/ann/L\xc3\xa4ufe \xf0\x9f\x8f\x83.mdb") << false;
    QTest::newRow("not UTF-8") << QByteArray("/tmp/bad\xff\xfename.mdb") << true;
    QTest::newRow("Latin-1") << QByteArray("/tmp/L\xe4ufe.mdb") << true;
    // By their row names, the raw rows hold bytes a strict UTF-8 reader rejects: stray bytes, a
    // cut sequence, an overlong form or an encoded surrogate.
    QTest::newRow("cut sequence at the end") << QByteArray("log\xe2\x82") << true;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                  "b")
                                    << true;
    QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80"
                                                     "b")
                                       << true;
}

void TestFileName::bytesSurviveTheRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, raw);
    const QString name = FileName::decode(bytes);
    QCOMPARE(FileName::encode(name), bytes);
    QCOMPARE(FileName::hasRawBytes(name), raw);
    // Only valid UTF-8 is checked to read exactly as Qt's own decoding reads it.
    if (!raw)
        QCOMPARE(name, QString::fromUtf8(bytes));
}

// Made by the system call itself, found by its bytes, by the name a lossy
// reader (a file dialog) shows, and read.
void TestFileName::fileWithSuchANameIsReached()
{
    QTemporaryDir dir;
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/bad\xff\xfename.mdb";
    // The file is made by the system call on the exact bytes, because going through QFile would
    // re-encode the name.
    const int fd = ::open(bytes.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "SQLite", 6), ssize_t(6));
    ::close(fd);

    const QString path = FileName::decode(bytes);
    QVERIFY(FileName::exists(path) && FileName::isFile(path) && !FileName::isFolder(path));
    // Qt's own encoding of the decoded name does not give back the stored bytes, so only
    // FileName's functions reach the file.
    QVERIFY(!QFile::exists(path)); // what Qt alone would make of it
    QFile file;
    QVERIFY(FileName::openForReading(file, path));
    QCOMPARE(file.readAll(), QByteArray("SQLite"));

    const QString shown = QFile::decodeName(bytes);
    // The lossy reader puts replacement characters where the bad bytes were.
    QVERIFY(shown.contains(QChar(0xFFFD)));
    QCOMPARE(FileName::recover(shown), path);
    const QString missing = dir.path() + QStringLiteral("/other\uFFFD.mdb");
    // A lossy name that matches no file comes back unchanged.
    QCOMPARE(FileName::recover(missing), missing);
}

QTEST_GUILESS_MAIN(TestFileName)
#include "tst_filename.moc"
