// Every main-window tool or band name written anywhere in src/ names a tool
// of the command table or a band of the designed layout, so that a misspelt
// name fails here instead of finding no tool at run time. The graph window
// (src/analysis) has a command table of its own and is left out.
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainCommandLayout.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString SourceDir = QStringLiteral(VELTRO_SOURCE_DIR);

// Names of a tool or band that are neither: the bar's own object name.
const QStringList NotCommands {QStringLiteral("abVelt")};

// "file: name" for each name the pattern finds in the quoted strings of src/.
QStringList namesUsed()
{
    static const QRegularExpression quoted(
        QStringLiteral("\"((?:ab|mnu|sb)[A-Z][A-Za-z0-9]*|MRUFile[0-9])\""));
    QStringList found;
    QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(SourceDir).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("analysis/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto &match : quoted.globalMatch(text))
            found << relative + QStringLiteral(": ") + match.captured(1);
    }
    return found;
}

} // namespace

class TestCommandNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyNameUsedIsInTheTable();
};

void TestCommandNames::everyNameUsedIsInTheTable()
{
    const CommandLayout designed = MainCommandLayout::designed();
    const QStringList used = namesUsed();
    QVERIFY2(used.size() > 100, qPrintable(SourceDir));
    QStringList unknown;
    for (const QString &entry : used) {
        const QString name = entry.section(QStringLiteral(": "), 1);
        if (!CommandTable::find(name) && !designed.band(name) && !NotCommands.contains(name))
            unknown << entry;
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
    // The check itself: a misspelt name is found.
    QVERIFY(!CommandTable::find(QStringLiteral("abInsrt")));
}

QTEST_GUILESS_MAIN(TestCommandNames)
#include "tst_commandnames.moc"
