// Texts and errors are named: no file looks a text up by a bare number or
// raises an error with a number and a text of its own. Texts are named in
// the string table (TextId), errors by the factories of AppError and DbError.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString SourceDir = QStringLiteral(VELTRO_SOURCE_DIR);

// A text looked up by its number, or an error made from a number.
const QRegularExpression &bareNumber()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?:Strings::text|AppError)\\s*\\(\\s*[0-9-]"));
    return pattern;
}

// The text of a source file without its comments.
QString codeOf(const QString &path)
{
    static const QRegularExpression comment(
        QStringLiteral("//[^\n]*|/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).remove(comment);
}

// Each line of the code with a bare number, as "line: text".
QStringList bareNumbersIn(const QString &code)
{
    QStringList found;
    const QStringList lines = code.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (bareNumber().match(lines.at(i)).hasMatch())
            found << QString::number(i + 1) + QStringLiteral(": ") + lines.at(i).trimmed();
    return found;
}

} // namespace

class TestIdentities : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bareNumbersAreFound_data();
    void bareNumbersAreFound();
    void noTextOrErrorIsNumberedInPlace();
};

void TestIdentities::bareNumbersAreFound_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("found");
    QTest::newRow("text by number") << "return Strings::text(2603) + table;" << 1;
    QTest::newRow("spaced") << "Strings::text( 42 )" << 1;
    QTest::newRow("error by number") << "throw AppError(6, QStringLiteral(\"Overflow\"));" << 1;
    QTest::newRow("two lines") << "Strings::text(1);\nx = 2;\nAppError(5, t);" << 2;
    QTest::newRow("named text") << "Strings::text(TextId::AppendDatabaseEmpty)" << 0;
    QTest::newRow("text after a named one")
        << "Strings::text(int(TextId::GridFirstGroupCaption) + group)" << 0;
    QTest::newRow("named error") << "throw AppError::overflow();" << 0;
    QTest::newRow("error passed on") << "AppError(number, text)" << 0;
}

void TestIdentities::bareNumbersAreFound()
{
    QFETCH(QString, code);
    QFETCH(int, found);
    QCOMPARE(bareNumbersIn(code).size(), found);
}

void TestIdentities::noTextOrErrorIsNumberedInPlace()
{
    QStringList found;
    int files = 0;
    QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        const QString relative = QDir(SourceDir).relativeFilePath(path);
        for (const QString &line : bareNumbersIn(codeOf(path)))
            found << relative + u':' + line;
    }
    QVERIFY2(files > 100, qPrintable(SourceDir));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestIdentities)
#include "tst_identities.moc"
