// The source tree's layers, read from the include lines of src/:
//  - every file of a subsystem lies in its core/ folder (compiled into
//    veltro_core, no widgets) or in its ui/ folder (veltro_ui);
//  - core files include no window header, neither ours nor one of Qt's window
//    modules (only Qt Core and Qt Gui);
//  - a subsystem includes only its own units and those of lower subsystems;
//  - the units (a header and its source) of a subsystem include each other
//    without a cycle.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Root of the scanned tree, from a build-time macro. Every path is made relative to it, so a
// path's first section names the subsystem and its second section names the layer.
const QString SourceDir = QStringLiteral(VELTRO_SOURCE_DIR);
// Qt's installed header folder. It lets a bare header such as <QString> be looked up under QtCore
// or QtGui. initTestCase probes it, so a wrong folder fails there instead of turning every Qt
// header into window code.
const QString QtHeaderDir = QStringLiteral(VELTRO_QT_HEADERS);

// Lower numbers are lower layers; a subsystem may include those below it and
// others of its own rank, as long as the subsystems of one rank include each
// other without a cycle. The feature windows share one rank below the main
// window.
const QHash<QString, int> &subsystemRanks()
{
    // A function-local static, so the table is built once, on first use. For example, db (2) may
    // include sports (1) but not details (3). details and query, both 3, may include each other,
    // and subsystemsHaveNoIncludeCycle checks that such includes form no cycle. A subsystem
    // missing here makes its files fail everyFileHasALayer.
    static const QHash<QString, int> ranks {
        {QStringLiteral("app"), 0},
        {QStringLiteral("sports"), 1},
        {QStringLiteral("winutil"), 1},
        {QStringLiteral("help"), 1},
        {QStringLiteral("db"), 2},
        {QStringLiteral("details"), 3},
        {QStringLiteral("analysis"), 3},
        {QStringLiteral("query"), 3},
        {QStringLiteral("reports"), 3},
        {QStringLiteral("options"), 3},
        {QStringLiteral("misc"), 3},
        {QStringLiteral("import"), 3},
        {QStringLiteral("insight"), 3},
        {QStringLiteral("mainwin"), 4},
    };
    return ranks;
}

// One scanned file and the targets of its include lines, split by quote style. Local targets go
// through the same path helpers as the file's own path, so they are read as paths relative to the
// source root.
struct SourceFile
{
    QString path; // relative to src/, e.g. "mainwin/ui/MainWindow.cpp"
    QStringList localIncludes; // "db/core/Recordset.h"
    QStringList systemIncludes; // "QWidget", "memory"
};

// Collects the include targets of each .h and .cpp file under the root, searching subfolders too,
// and silently skips files that cannot be opened. The result is sorted by path, so failure
// messages come out in a fixed order whatever order the directory is walked in.
QList<SourceFile> readSources()
{
    // MultilineOption makes ^ match at each line start, so a match needs a line that begins with
    // optional spaces, then #, optional spaces and include. The text between the quotes is
    // captured.
    static const QRegularExpression local(
        QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""), QRegularExpression::MultilineOption);
    static const QRegularExpression system(
        QStringLiteral("^\\s*#\\s*include\\s+<([^>]+)>"), QRegularExpression::MultilineOption);
    QList<SourceFile> files;
    QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString full = it.next();
        QFile file(full);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        SourceFile source {QDir(SourceDir).relativeFilePath(full), {}, {}};
        // The whole file text is matched, so include lines inside disabled #if blocks are
        // collected as well.
        for (const auto &match : local.globalMatch(text))
            source.localIncludes << match.captured(1);
        for (const auto &match : system.globalMatch(text))
            source.systemIncludes << match.captured(1);
        files << source;
    }
    // Sorting gives each check a fixed order over the files.
    std::sort(files.begin(), files.end(),
        [](const SourceFile &a, const SourceFile &b) { return a.path < b.path; });
    return files;
}

// Returns the first path section: "db/core/Recordset.h" gives "db". A path without a slash, such
// as "main.cpp" or "TextId.h", is returned whole.
QString subsystemOf(const QString &path)
{
    return path.section(u'/', 0, 0);
}

QString layerOf(const QString &path)
{
    // Only a path of exactly three sections has a layer: "db/core/Recordset.h" gives "core". Both
    // "main.cpp" and "db/core/x/y.h" give an empty string, which no check accepts as core or ui.
    return path.count(u'/') == 2 ? path.section(u'/', 1, 1) : QString();
}

// "mainwin/ui/MainWindow.cpp" and "mainwin/ui/MainWindow.h" are one unit.
QString unitOf(const QString &path)
{
    // Cuts at the last dot. If there is no dot, lastIndexOf gives -1 and left(-1) returns the
    // whole path.
    return path.left(path.lastIndexOf(u'.'));
}

// Headers the build generates from the resources; they hold data only.
bool isGenerated(const QString &header)
{
    // Compared by bare name, so these headers are exempt only when they are included without a
    // folder.
    return header == QLatin1String("TextId.h") || header == QLatin1String("StringTable.inc");
}

// Judged by where a header lives, not by its name. A header that does not start with Q, such as
// <memory>, is never a window header. <QtWidgets/QWidget> is judged by its folder. A bare
// <QWidget> counts as a window header unless a file of that name exists in QtCore or QtGui.
bool isQtWindowHeader(const QString &header)
{
    if (!header.startsWith(u'Q'))
        return false;
    const QString module = header.contains(u'/') ? header.section(u'/', 0, 0) : QString();
    if (!module.isEmpty())
        return module != QLatin1String("QtCore") && module != QLatin1String("QtGui");
    return !QFileInfo::exists(QtHeaderDir + QStringLiteral("/QtCore/") + header)
        && !QFileInfo::exists(QtHeaderDir + QStringLiteral("/QtGui/") + header);
}

// The units of one subsystem that take part in an include cycle, each cycle
// as the sorted list of its units (Tarjan's strongly connected components).
QStringList cyclesAmong(const QHash<QString, QSet<QString>> &edges)
{
    // index is the order in which a unit was first visited. low is the smallest index the unit
    // reaches through its descendants, or through edges to units still on the stack. A unit whose
    // low equals its index is the root of a component, and that component is then popped off the
    // stack.
    QHash<QString, int> index, low;
    QStringList stack;
    QSet<QString> onStack;
    QStringList cycles;
    int next = 0;
    // A std::function, so the lambda can call itself. The recursion goes as deep as the longest
    // include chain.
    std::function<void(const QString &)> visit = [&](const QString &unit) {
        index[unit] = low[unit] = next++;
        stack << unit;
        onStack << unit;
        // value() gives an empty set for a unit that is only ever included. Such a unit is still
        // visited and forms a component of its own.
        for (const QString &to : edges.value(unit)) {
            if (!index.contains(to)) {
                visit(to);
                low[unit] = qMin(low[unit], low[to]);
            } else if (onStack.contains(to)) {
                low[unit] = qMin(low[unit], index[to]);
            }
        }
        if (low[unit] != index[unit])
            return;
        QStringList component;
        QString member;
        do {
            member = stack.takeLast();
            onStack.remove(member);
            component << member;
        } while (member != unit);
        // A component of one unit is not reported. The callers already leave out edges from a unit
        // or subsystem to itself. Example: edges a>b and b>a give "a <-> b".
        if (component.size() > 1) {
            component.sort();
            cycles << component.join(QStringLiteral(" <-> "));
        }
    };
    // QHash keys come in no fixed order. Starting from sorted units keeps both the visit order and
    // the report order the same on every run.
    QStringList units = edges.keys();
    units.sort();
    for (const QString &unit : units) {
        if (!index.contains(unit))
            visit(unit);
    }
    return cycles;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyFileHasALayer();
    void coreIncludesNoWindowCode();
    void subsystemsIncludeOnlyLowerOnes();
    void subsystemsHaveNoIncludeCycle();
    void unitsHaveNoIncludeCycle_data();
    void unitsHaveNoIncludeCycle();
    void cycleSearchFindsCycles_data();
    void cycleSearchFindsCycles();

private:
    QList<SourceFile> m_files;
};

// Runs once, before the other slots, and fills m_files for all of them. Requiring more than 100
// files catches a wrong source root, which would otherwise pass every check on an empty list. The
// QtCore/QString probe checks the Qt header folder.
void TestLayers::initTestCase()
{
    m_files = readSources();
    QVERIFY2(m_files.size() > 100, qPrintable(SourceDir));
    QVERIFY2(QFileInfo::exists(QtHeaderDir + QStringLiteral("/QtCore/QString")),
        qPrintable(QtHeaderDir));
}

// Only main.cpp may sit at the root. Every other file needs the form subsystem/core/file or
// subsystem/ui/file, with the subsystem listed in the rank table. For example, "db/Recordset.h"
// fails because layerOf gives an empty string.
void TestLayers::everyFileHasALayer()
{
    QStringList misplaced;
    for (const SourceFile &file : m_files) {
        const bool top = !file.path.contains(u'/');
        const QString layer = layerOf(file.path);
        if (top ? file.path != QLatin1String("main.cpp")
                : layer != QLatin1String("core") && layer != QLatin1String("ui"))
            misplaced << file.path;
        else if (!top && !subsystemRanks().contains(subsystemOf(file.path)))
            misplaced << file.path;
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u'\n')));
}

// A core file may include local headers only from a core folder, of any subsystem, plus the
// generated headers. For example, a core file including "winutil/ui/CommandBar.h" is reported.
void TestLayers::coreIncludesNoWindowCode()
{
    QStringList wrong;
    for (const SourceFile &file : m_files) {
        if (layerOf(file.path) != QLatin1String("core"))
            continue;
        for (const QString &header : file.localIncludes) {
            if (!isGenerated(header) && layerOf(header) != QLatin1String("core"))
                wrong << file.path + QStringLiteral(" includes ") + header;
        }
        for (const QString &header : file.systemIncludes) {
            if (isQtWindowHeader(header))
                wrong << file.path + QStringLiteral(" includes <") + header + u'>';
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// main.cpp and includes within one subsystem are skipped; the core/ui split inside a subsystem is
// checked by coreIncludesNoWindowCode. A target outside the table is reported, and so is one
// ranked higher. For example, a db file (2) including "details/core/X.h" (3) is reported.
void TestLayers::subsystemsIncludeOnlyLowerOnes()
{
    QStringList wrong;
    for (const SourceFile &file : m_files) {
        const QString from = subsystemOf(file.path);
        for (const QString &header : file.localIncludes) {
            const QString to = subsystemOf(header);
            if (file.path == QLatin1String("main.cpp") || from == to || isGenerated(header))
                continue;
            if (!subsystemRanks().contains(to)
                || subsystemRanks().value(to) > subsystemRanks().value(from))
                wrong << file.path + QStringLiteral(" includes ") + header;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Builds a graph of subsystems from the includes that cross subsystems. Subsystems of one rank may
// include each other, so only this check keeps those includes from forming a loop. edges[...]
// gives every subsystem a key, even one that includes nothing else.
void TestLayers::subsystemsHaveNoIncludeCycle()
{
    QHash<QString, QSet<QString>> edges;
    for (const SourceFile &file : m_files) {
        if (!file.path.contains(u'/'))
            continue;
        QSet<QString> &targets = edges[subsystemOf(file.path)];
        for (const QString &header : file.localIncludes)
            if (header.contains(u'/') && subsystemOf(header) != subsystemOf(file.path))
                targets << subsystemOf(header);
    }
    const QStringList cycles = cyclesAmong(edges);
    QVERIFY2(cycles.isEmpty(), qPrintable(cycles.join(u'\n')));
}

// One row per subsystem in the table, sorted so the rows appear in a fixed order.
void TestLayers::unitsHaveNoIncludeCycle_data()
{
    QTest::addColumn<QString>("subsystem");
    QStringList names = subsystemRanks().keys();
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// A header and its source count as one unit, so a .cpp including its own .h adds no edge. Includes
// into other subsystems are left out; only loops inside the subsystem named by the row are
// searched.
void TestLayers::unitsHaveNoIncludeCycle()
{
    QFETCH(QString, subsystem);
    QHash<QString, QSet<QString>> edges;
    for (const SourceFile &file : m_files) {
        if (subsystemOf(file.path) != subsystem || !file.path.contains(u'/'))
            continue;
        QSet<QString> &targets = edges[unitOf(file.path)];
        for (const QString &header : file.localIncludes) {
            if (subsystemOf(header) == subsystem && unitOf(header) != unitOf(file.path))
                targets << unitOf(header);
        }
    }
    const QStringList cycles = cyclesAmong(edges);
    QVERIFY2(cycles.isEmpty(), qPrintable(cycles.join(u'\n')));
}

// The search itself, on small graphs of units: "a>b" is an include of b by a.
void TestLayers::cycleSearchFindsCycles_data()
{
    // Each expected cycle lists its members sorted, and the list itself is sorted, matching how
    // cyclesAmong and cycleSearchFindsCycles order them.
    QTest::addColumn<QStringList>("includes");
    QTest::addColumn<QStringList>("cycles");
    QTest::newRow("chain") << QStringList {"a>b", "b>c"} << QStringList {};
    QTest::newRow("diamond") << QStringList {"a>b", "a>c", "b>d", "c>d"} << QStringList {};
    QTest::newRow("pair") << QStringList {"a>b", "b>a"} << QStringList {"a <-> b"};
    // window>files>editor>window closes one loop, and window>editor adds a second path inside the
    // same component, so a single three-unit cycle is expected.
    QTest::newRow("through a window and its helpers")
        << QStringList {"window>files", "window>editor", "files>editor", "editor>window"}
        << QStringList {"editor <-> files <-> window"};
    // a>c links the two cycles in one direction only, so they remain two separate components.
    QTest::newRow("two apart") << QStringList {"a>b", "b>a", "c>d", "d>e", "e>c", "a>c"}
                               << QStringList {"a <-> b", "c <-> d <-> e"};
}

void TestLayers::cycleSearchFindsCycles()
{
    QFETCH(QStringList, includes);
    QFETCH(QStringList, cycles);
    QHash<QString, QSet<QString>> edges;
    for (const QString &include : includes) {
        // The key made for the target gives every unit an entry even if it includes nothing, as
        // the real graphs do.
        edges[include.section(u'>', 0, 0)] << include.section(u'>', 1, 1);
        edges[include.section(u'>', 1, 1)];
    }
    QStringList found = cyclesAmong(edges);
    found.sort();
    QCOMPARE(found, cycles);
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
