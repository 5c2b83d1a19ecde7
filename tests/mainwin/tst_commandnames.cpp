// Tool and band names are defined once, as constants of CommandName (the
// sport menus' names in SportMenus, which fills them) and, for the graph
// window, of GraphCommandName; every name written anywhere in src/ names a
// tool of a command table or a band of a designed layout, so that a misspelt
// name fails here instead of finding no tool at run time.
#include "analysis/core/GraphCommandLayout.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainCommandLayout.h"
#include "sports/core/SportMenuEntry.h"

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
const QStringList DefiningFiles {QStringLiteral("mainwin/core/CommandName.h"),
    QStringLiteral("sports/core/SportMenuEntry.h"),
    QStringLiteral("analysis/core/GraphCommandName.h")};

// What a tool or band name looks like: its prefix, or a name of the recent-file list.
const QRegularExpression &commandLike()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(?:ab|mnu|sb|bd|stb)[A-Z][A-Za-z0-9]*|MRUFile[0-9])$"));
    return pattern;
}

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

// Every tool and band of both designed layouts, and the all-sports graph
// tool that the sport menus add.
QSet<QString> knownNames()
{
    QSet<QString> names {QLatin1String(SportMenus::AllSportsGraph)};
    for (const CommandLayout &layout :
        {MainCommandLayout::designed(), GraphCommandLayout::designed()}) {
        for (const ToolDef &tool : layout.tools)
            names.insert(tool.name);
        for (const BandDef &band : layout.bands)
            names.insert(band.name);
    }
    return names;
}

// The quoted words of some code that are, or look like, tool or band names.
QStringList namesIn(const QString &code, const QSet<QString> &known)
{
    static const QRegularExpression quoted(QStringLiteral("\"([A-Za-z][A-Za-z0-9]*)\""));
    QStringList found;
    for (const auto &match : quoted.globalMatch(code)) {
        const QString word = match.captured(1);
        if (commandLike().match(word).hasMatch() || known.contains(word))
            found << word;
    }
    return found;
}

// Each name found in the quoted strings of src/.
QList<NameUse> namesUsed()
{
    const QSet<QString> known = knownNames();
    QList<NameUse> found;
    QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(SourceDir).relativeFilePath(path);
        for (const QString &name : namesIn(codeOf(path), known))
            found.append({relative, name});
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
    void quotedNamesAreFound_data();
    void quotedNamesAreFound();
};

void TestCommandNames::everyNameUsedIsInTheTable()
{
    const QList<NameUse> used = namesUsed();
    QSet<QString> files;
    for (const NameUse &use : used)
        files.insert(use.file);
    QVERIFY2(files.contains(DefiningFiles.first()), qPrintable(SourceDir));
    const QSet<QString> known = knownNames();
    QList<NameUse> unknown;
    for (const NameUse &use : used)
        if (commandLike().match(use.name).hasMatch() && !CommandTable::find(use.name)
            && !known.contains(use.name) && !NotCommands.contains(use.name))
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
    for (const CommandLayout &layout :
        {MainCommandLayout::designed(), GraphCommandLayout::designed()}) {
        for (const ToolDef &tool : layout.tools)
            if (!defined.contains(tool.name))
                undefined << tool.name;
        // Bands named as commands; the main bars (mnubanMain, SToolbar ...) are not.
        for (const BandDef &band : layout.bands)
            if (commandLike().match(band.name).hasMatch() && !defined.contains(band.name))
                undefined << band.name;
    }
    QVERIFY2(undefined.isEmpty(), qPrintable(undefined.join(u'\n')));
}

// The scan itself: names of both windows, with or without a prefix, are
// found in quoted strings; other words are not.
void TestCommandNames::quotedNamesAreFound_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("main tool") << "tool(\"abInsert\")" << QStringList {"abInsert"};
    QTest::newRow("graph tool") << "name == \"mnuExit\"" << QStringList {"mnuExit"};
    QTest::newRow("graph toolbar") << "\"bdGraphPace\"" << QStringList {"bdGraphPace"};
    QTest::newRow("no prefix") << "\"gAllsports\", \"SToolbar\""
                               << QStringList {"gAllsports", "SToolbar"};
    QTest::newRow("misspelt") << "\"abInsrt\"" << QStringList {"abInsrt"};
    QTest::newRow("plain words") << "\"File\", \"about\", \"Sport\"" << QStringList {};
}

void TestCommandNames::quotedNamesAreFound()
{
    QFETCH(QString, code);
    QFETCH(QStringList, found);
    QCOMPARE(namesIn(code, knownNames()), found);
}

QTEST_GUILESS_MAIN(TestCommandNames)
#include "tst_commandnames.moc"
