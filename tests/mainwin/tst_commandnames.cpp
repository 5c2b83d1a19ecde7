// Main-window tool and band names are defined once, as constants of
// CommandName (the sport menus' names in SportMenus, which fills them), and
// every name written anywhere in src/ names a tool of the command table or a
// band of the designed layout, so that a misspelt name fails here instead of
// finding no tool at run time. The graph window (src/analysis) has a command
// table of its own and is left out.
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainCommandLayout.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString SourceDir = QStringLiteral(VELTRO_SOURCE_DIR);

// Names of a tool or band that are neither: the bar's own object name.
const QStringList NotCommands {QStringLiteral("abVelt")};

// The files that define the names.
const QStringList DefiningFiles {
    QStringLiteral("mainwin/core/CommandName.h"), QStringLiteral("sports/core/SportMenuEntry.h")};

struct NameUse
{
    QString file; // relative to src/
    QString name;
};

// The text of a source file without its line comments, where names are
// quoted as examples.
QString codeOf(const QString &path)
{
    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).remove(comment);
}

// Each name the pattern finds in the quoted strings of src/.
QList<NameUse> namesUsed()
{
    static const QRegularExpression quoted(
        QStringLiteral("\"((?:ab|mnu|sb)[A-Z][A-Za-z0-9]*|MRUFile[0-9])\""));
    QList<NameUse> found;
    QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(SourceDir).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("analysis/")))
            continue;
        for (const auto &match : quoted.globalMatch(codeOf(path)))
            found.append({relative, match.captured(1)});
    }
    return found;
}

QString listed(const QList<NameUse> &uses)
{
    QStringList lines;
    for (const NameUse &use : uses)
        lines << use.file + QStringLiteral(": ") + use.name;
    return lines.join(u'\n');
}

} // namespace

class TestCommandNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyNameUsedIsInTheTable();
    void namesAreWrittenOnlyWhereDefined();
    void everyToolAndBandHasADefinedName();
};

void TestCommandNames::everyNameUsedIsInTheTable()
{
    const CommandLayout designed = MainCommandLayout::designed();
    const QList<NameUse> used = namesUsed();
    QSet<QString> files;
    for (const NameUse &use : used)
        files.insert(use.file);
    QVERIFY2(files.contains(DefiningFiles.first()), qPrintable(SourceDir));
    QList<NameUse> unknown;
    for (const NameUse &use : used)
        if (!CommandTable::find(use.name) && !designed.band(use.name)
            && !NotCommands.contains(use.name))
            unknown << use;
    QVERIFY2(unknown.isEmpty(), qPrintable(listed(unknown)));
    // The check itself: a misspelt name is found.
    QVERIFY(!CommandTable::find(QStringLiteral("abInsrt")));
}

void TestCommandNames::namesAreWrittenOnlyWhereDefined()
{
    QList<NameUse> elsewhere;
    for (const NameUse &use : namesUsed())
        if (!DefiningFiles.contains(use.file) && !NotCommands.contains(use.name))
            elsewhere << use;
    QVERIFY2(elsewhere.isEmpty(), qPrintable(listed(elsewhere)));
}

void TestCommandNames::everyToolAndBandHasADefinedName()
{
    QSet<QString> defined;
    for (const NameUse &use : namesUsed())
        if (DefiningFiles.contains(use.file))
            defined.insert(use.name);
    QStringList undefined;
    const CommandLayout designed = MainCommandLayout::designed();
    for (const ToolDef &tool : designed.tools)
        if (!defined.contains(tool.name))
            undefined << tool.name;
    // Bands named as commands; the main bars (mnubanMain, SToolbar ...) are not.
    static const QRegularExpression commandLike(QStringLiteral("^(?:ab|mnu|sb)[A-Z]"));
    for (const BandDef &band : designed.bands)
        if (commandLike.match(band.name).hasMatch() && !defined.contains(band.name))
            undefined << band.name;
    QVERIFY2(undefined.isEmpty(), qPrintable(undefined.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCommandNames)
#include "tst_commandnames.moc"
