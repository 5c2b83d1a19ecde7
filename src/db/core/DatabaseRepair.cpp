#include "db/core/Database.h"

#include "app/core/FileName.h"
#include "app/core/Strings.h"
#include "db/core/DamageCheck.h"
#include "db/core/DateSerial.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/FittedValue.h"
#include "db/core/PageSalvage.h"
#include "db/core/RowSalvage.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkingFile.h"
#include "db/core/WorkoutLayout.h"
#include "db/core/WorkoutSchema.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <set>
#include <sqlite3.h>
#include <unistd.h>

// Repair rebuilds a file from what can still be read. A sound file whose
// layout indexes and relations are in place is only compacted. Any other is
// rebuilt in a working file beside it: the tables as the file defines them,
// the layout's indexes (before the rows, so that rows meet the same rules as
// before), every row that can still be read (see RowSalvage), a workout for
// the details of each workout that was lost, the counters, and last the
// relations. The working file then takes the original's place, and the
// original is kept beside it under a name of its own.

namespace {

constexpr char WorkingSuffix[] = ".repairing";
constexpr char KeptSuffix[] = ".damaged";

// Failed reads the row search of one table may spend: enough to search
// every key of a densely numbered file several times over.
constexpr qint64 BudgetPerPage = 64;
constexpr qint64 MinimumBudget = 20000;

// Schema entries looked for one by one, at least; a workout database has about twenty.
constexpr qint64 SchemaKeysSearched = 200;

const QString WorkoutTable = QStringLiteral("Athlete");
const QString WorkoutNo = QStringLiteral("Workout No");

struct Definition
{
    QString type;
    QString name;
    QString table;
    QString sql;
};

bool passesIntegrityCheck(sqlite3 *db)
{
    try {
        SqlStatement check(db, QStringLiteral("PRAGMA integrity_check"));
        return check.step() && check.text(0) == QLatin1String("ok") && !check.step();
    } catch (const AppError &) {
        return false;
    }
}

bool tryExecute(sqlite3 *db, const QString &sql)
{
    try {
        SqlStatement::execute(db, sql);
        return true;
    } catch (const AppError &) {
        return false;
    }
}

bool hasSoundHeader(const QString &path)
{
    try {
        DamageCheck::requireDatabaseHeader(path);
        return true;
    } catch (const AppError &) {
        return false;
    }
}

// Intact as opening sees it: the schema read strictly, so that a damaged
// definition counts.
bool isIntact(Database &db)
{
    bool intact = false;
    try {
        SqlStatement::execute(db.handle(), QStringLiteral("PRAGMA writable_schema = OFF"));
        intact = passesIntegrityCheck(db.handle()) && WorkoutLayout::isIntact(db);
    } catch (const AppError &) {
    }
    tryExecute(db.handle(), QStringLiteral("PRAGMA writable_schema = ON"));
    return intact;
}

// The definitions the file holds, as far as they can be read: each entry of
// the schema is read on its own, so that a damaged one costs only itself.
// Without any, nothing can be found in the file.
QList<Definition> definitionsOf(sqlite3 *db)
{
    QList<Definition> definitions;
    if (!db)
        return definitions;
    qint64 highest = 0;
    try {
        SqlStatement last(db, QStringLiteral("SELECT max(rowid) FROM sqlite_master"));
        highest = last.step() ? last.int64(0) : 0;
    } catch (const AppError &) {
        // the last entries are in the damage; the search below finds the others
    }
    try {
        SqlStatement entry(db,
            QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                           "WHERE rowid = ?1 AND sql IS NOT NULL"));
        for (qint64 key = 1; key <= std::max<qint64>(highest, SchemaKeysSearched); ++key) {
            try {
                entry.reset();
                entry.bindInt64(1, key);
                if (entry.step()
                    && !entry.text(1).startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
                    definitions.append(
                        {entry.text(0), entry.text(1), entry.text(2), entry.text(3)});
            } catch (const AppError &) {
                // this entry is lost
            }
        }
    } catch (const AppError &) {
    }
    return definitions;
}

bool isLayoutTable(const QString &name);

// What SQLite read of the schema, then what the pages hold that it could not
// read; a layout table the file has rows of, or that a workout file must
// have, is defined by the layout where its definition is lost.
QList<Definition> allDefinitions(sqlite3 *db, const PageSalvage &pages, const QString &path)
{
    QList<Definition> definitions = definitionsOf(db);
    const auto defined = [&](const QString &name) {
        for (const Definition &d : definitions) {
            if (d.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    for (const PageSalvage::SchemaEntry &e : pages.schema()) {
        if (!defined(e.name) && !e.sql.isEmpty()
            && !e.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            definitions.append({e.type, e.name, e.table, e.sql});
    }
    bool workoutFile = false;
    for (const Definition &d : definitions)
        workoutFile = workoutFile || (d.type == QLatin1String("table") && isLayoutTable(d.name));
    for (const QString &table : pages.tablesWithRows())
        workoutFile = workoutFile || isLayoutTable(table);
    if (workoutFile) {
        for (const TableDef &t : {WorkoutSchema::athlete(), WorkoutSchema::frequent(),
                 WorkoutSchema::splits(), WorkoutSchema::splitsW()}) {
            if (!defined(t.name))
                definitions.append({QStringLiteral("table"), t.name, t.name, QString()});
        }
    }
    if (definitions.isEmpty())
        DbError::raise(DbError::CorruptDatabase, {path});
    return definitions;
}

// Whether rows can be written to a table as created: a damaged definition
// may name a function or field that does not exist.
bool takesRows(sqlite3 *db, const QString &table)
{
    try {
        SqlStatement insert(db,
            QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(DeclaredType::quoteName(table)));
        return true;
    } catch (const AppError &) {
        return false;
    }
}

// Whether a table as created has every field the layout gives it, by name.
bool hasFieldsOf(sqlite3 *db, const TableDef &layout)
{
    QStringList names;
    SqlStatement info(db, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    info.bindText(1, layout.name);
    while (info.step())
        names << info.text(0);
    for (const FieldDef &f : layout.fields) {
        if (!names.contains(f.name, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool isLayoutTable(const QString &name)
{
    return WorkoutLayout::layoutTable(name).has_value();
}

// Tables as the file defines them (a layout table whose definition is lost
// as the layout defines it); the layout's indexes on layout tables, and the
// file's own on the others.
QStringList createTables(Database &target, const QList<Definition> &definitions)
{
    QStringList tables;
    for (const Definition &d : definitions) {
        if (d.type != QLatin1String("table"))
            continue;
        std::optional<TableDef> layout = WorkoutLayout::layoutTable(d.name);
        if (!d.sql.isEmpty() && tryExecute(target.handle(), d.sql)) {
            const bool usable = takesRows(target.handle(), d.name);
            if (usable && (!layout || hasFieldsOf(target.handle(), *layout))) {
                tables << d.name;
                continue;
            }
            // A damaged definition: the layout's takes its place.
            tryExecute(target.handle(),
                QStringLiteral("DROP TABLE %1").arg(DeclaredType::quoteName(d.name)));
        }
        if (layout) {
            layout->indexes.clear();
            target.createTable(*layout);
            tables << layout->name;
        }
    }
    for (const QString &table : tables) {
        if (!isLayoutTable(table))
            continue;
        for (const IndexDef &index : WorkoutLayout::indexesFor(target.tableDef(table)))
            target.createIndex(table, index);
    }
    for (const Definition &d : definitions) {
        if (d.type == QLatin1String("index") && !isLayoutTable(d.table))
            tryExecute(target.handle(), d.sql);
    }
    return tables;
}

// The layout's relations, and the file's other triggers and views.
void createRules(Database &target, const QStringList &tables, const QList<Definition> &definitions)
{
    const QList<RelationDef> relations = WorkoutLayout::relationsFor(tables);
    for (const RelationDef &relation : relations)
        target.createRelation(relation);
    for (const Definition &d : definitions) {
        bool ofRelation = false;
        for (const RelationDef &relation : WorkoutLayout::relationsFor(
                 {WorkoutTable, QStringLiteral("Splits"), QStringLiteral("SplitsW")}))
            ofRelation = ofRelation
                || d.name.startsWith(relation.name + QLatin1Char('.'), Qt::CaseInsensitive);
        if ((d.type == QLatin1String("trigger") && !ofRelation) || d.type == QLatin1String("view"))
            tryExecute(target.handle(), d.sql);
    }
}

std::vector<qint64> detailNumbers(Database &target, const QStringList &tables)
{
    std::vector<qint64> numbers;
    for (const RelationDef &relation : WorkoutLayout::relationsFor(tables)) {
        SqlStatement s(target.handle(),
            QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL")
                .arg(DeclaredType::quoteName(relation.foreignField),
                    DeclaredType::quoteName(relation.foreignTable)));
        while (s.step())
            numbers.push_back(s.int64(0));
    }
    return numbers;
}

// A workout that holds the details of a lost one: under its number, dated
// like the workout before it (or else after it), with a workout text that
// says what it is.
void addHoldingWorkout(Database &target, qint64 number)
{
    const TableDef athlete = target.tableDef(WorkoutTable);
    SqlStatement neighbour(target.handle(),
        QStringLiteral(
            "SELECT coalesce((SELECT Date FROM Athlete WHERE \"Workout No\" < ?1 AND Date IS "
            "NOT NULL ORDER BY \"Workout No\" DESC LIMIT 1), (SELECT Date FROM Athlete "
            "WHERE \"Workout No\" > ?1 AND Date IS NOT NULL ORDER BY \"Workout No\" LIMIT 1))"));
    neighbour.bindInt64(1, number);
    QVariant date = neighbour.step() ? neighbour.value(0) : QVariant();
    if (date.isNull())
        date = DateSerial::fromDate(QDate::currentDate());
    QStringList columns {WorkoutNo};
    QVariantList values {number};
    if (athlete.field(QStringLiteral("Date"))) {
        columns << QStringLiteral("Date");
        values << date;
    }
    if (const FieldDef *workout = athlete.field(QStringLiteral("Workout"))) {
        columns << QStringLiteral("Workout");
        values << FittedValue::fit(*workout, Strings::text(TextId::RepairMadeWorkoutText));
    }
    QStringList quoted, marks;
    for (const QString &c : columns) {
        quoted << DeclaredType::quoteName(c);
        marks << QLatin1Char('?') + QString::number(marks.size() + 1);
    }
    SqlStatement insert(target.handle(),
        QStringLiteral("INSERT INTO Athlete (%1) VALUES (%2)")
            .arg(quoted.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    for (int i = 0; i < values.size(); ++i)
        insert.bind(i + 1, values.at(i));
    insert.exec();
}

// No detail is left without its workout: each lost number gets a workout
// that holds its details, and details without a number get one together.
int holdLostWorkouts(Database &target, const QStringList &tables, QList<qint64> &lost)
{
    const QList<RelationDef> relations = WorkoutLayout::relationsFor(tables);
    if (relations.isEmpty() || !target.tableDef(WorkoutTable).field(WorkoutNo))
        return 0;
    std::set<qint64> missing;
    for (qint64 number : detailNumbers(target, tables)) {
        SqlStatement s(
            target.handle(), QStringLiteral("SELECT 1 FROM Athlete WHERE \"Workout No\" = ?1"));
        s.bindInt64(1, number);
        if (!s.step())
            missing.insert(number);
    }
    for (qint64 number : missing) {
        addHoldingWorkout(target, number);
        if (!lost.contains(number))
            lost << number;
    }
    int made = int(missing.size());
    bool unnumbered = false;
    for (const RelationDef &relation : relations) {
        SqlStatement s(target.handle(),
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1")
                .arg(DeclaredType::quoteName(relation.foreignTable),
                    DeclaredType::quoteName(relation.foreignField)));
        unnumbered = unnumbered || s.step();
    }
    if (unnumbered) {
        SqlStatement next(target.handle(),
            QStringLiteral(
                "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'Athlete'), 0), "
                "coalesce((SELECT max(\"Workout No\") FROM Athlete), 0)) + 1"));
        next.step();
        const qint64 number = next.int64(0);
        addHoldingWorkout(target, number);
        for (const RelationDef &relation : relations)
            SqlStatement::execute(target.handle(),
                QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL")
                    .arg(DeclaredType::quoteName(relation.foreignTable),
                        DeclaredType::quoteName(relation.foreignField))
                    .arg(number));
        ++made;
    }
    return made;
}

// Counters go on from where they were, even past rows that were lost.
void raiseCounter(sqlite3 *to, const QString &table, qint64 seq)
{
    SqlStatement raise(
        to, QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1"));
    raise.bindText(1, table);
    raise.bindInt64(2, seq);
    raise.exec();
}

void keepCounters(sqlite3 *from, const PageSalvage &pages, sqlite3 *to)
{
    for (auto it = pages.counters().constBegin(); it != pages.counters().constEnd(); ++it)
        raiseCounter(to, it.key(), it.value());
    if (!from)
        return;
    try {
        SqlStatement old(from, QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
        while (old.step())
            raiseCounter(to, old.text(0), old.int64(1));
    } catch (const AppError &) {
        // The counters were in the damage: the highest salvaged numbers stand.
    }
}

qint64 searchBudget(sqlite3 *db)
{
    if (!db)
        return MinimumBudget;
    try {
        SqlStatement pages(db, QStringLiteral("PRAGMA page_count"));
        return std::max(MinimumBudget, (pages.step() ? pages.int64(0) : 0) * BudgetPerPage);
    } catch (const AppError &) {
        return MinimumBudget;
    }
}

void count(RepairReport &report, const QString &table, const RowSalvage::Outcome &o, int lost)
{
    if (table.compare(QLatin1String("Frequent"), Qt::CaseInsensitive) == 0) {
        report.templates += o.rows;
        report.lostTemplates += lost;
    } else if (table.compare(QLatin1String("Splits"), Qt::CaseInsensitive) == 0) {
        report.splits += o.rows;
        report.lostDetails += lost;
    } else if (table.compare(QLatin1String("SplitsW"), Qt::CaseInsensitive) == 0) {
        report.sets += o.rows;
        report.lostDetails += lost;
    } else if (table.compare(WorkoutTable, Qt::CaseInsensitive) != 0) {
        report.otherRows += o.rows;
    }
    report.fittedRows += o.fitted;
    report.partialRows += o.partial;
    report.droppedRows += o.dropped;
    report.unreadableKeys += o.unreadableKeys;
    report.searchCut = report.searchCut || o.searchCut;
}

// Salvages one table; returns the keys listed for it that were not recovered.
// A table the damaged file no longer knows gives no rows.
// The rows the pages hold that SQLite could not read, the live copies first;
// the counter field takes the rowid, as SQLite gives it.
void offerPageRows(RowSalvage &salvage, const TableDef &table, const PageSalvage &pages)
{
    int counter = -1;
    for (int i = 0; i < table.fields.size(); ++i) {
        if (table.fields.at(i).autoIncrement)
            counter = i;
    }
    const std::map<qint64, PageSalvage::Row> &found = pages.rows(table.name);
    for (const bool live : {true, false}) {
        for (const auto &[key, row] : found) {
            if (row.live != live || !salvage.takes(key, !row.complete))
                continue;
            QList<QVariant> values = pages.values(row);
            if (counter >= 0 && counter < values.size() && values.at(counter).isNull())
                values[counter] = key;
            salvage.offer(key, values, !row.complete);
        }
    }
}

std::vector<qint64> salvageTable(sqlite3 *source, Database &target, const QString &table,
    qint64 budget, const std::vector<qint64> &alsoListed, const PageSalvage &pages,
    RepairReport &report, int *rows)
{
    std::vector<qint64> listed = RowSalvage::knownKeys(source, table);
    listed.insert(listed.end(), alsoListed.begin(), alsoListed.end());
    std::unique_ptr<RowSalvage> salvage;
    try {
        salvage = std::make_unique<RowSalvage>(source, target, table, budget);
    } catch (const AppError &) {
        // SQLite cannot read the table at all: its pages may still hold rows.
        try {
            salvage = std::make_unique<RowSalvage>(nullptr, target, table, budget);
        } catch (const AppError &) {
        }
    }
    if (salvage) {
        salvage->addKnownKeys(listed);
        salvage->run();
        offerPageRows(*salvage, target.tableDef(table), pages);
    }
    std::set<qint64> lost;
    for (qint64 key : listed) {
        if (!salvage || !salvage->keysWritten().count(key))
            lost.insert(key);
    }
    const RowSalvage::Outcome outcome = salvage ? salvage->outcome() : RowSalvage::Outcome();
    count(report, table, outcome, int(lost.size()));
    *rows = outcome.rows;
    return {lost.begin(), lost.end()};
}

void rebuild(Database *source, const PageSalvage &pages, Database &target, const QString &path,
    RepairReport &report)
{
    sqlite3 *from = source ? source->handle() : nullptr;
    const QList<Definition> definitions = allDefinitions(from, pages, path);
    SqlStatement::execute(target.handle(), QStringLiteral("PRAGMA journal_mode = OFF"));
    SqlStatement::execute(target.handle(), QStringLiteral("PRAGMA synchronous = OFF"));
    const QStringList tables = createTables(target, definitions);
    const qint64 budget = searchBudget(from);
    target.beginTransaction();
    // Workouts come last: the details tell which workout numbers to look for.
    QStringList order = tables;
    std::stable_partition(order.begin(), order.end(),
        [](const QString &t) { return t.compare(WorkoutTable, Qt::CaseInsensitive) != 0; });
    for (const QString &table : order) {
        const bool workouts = table.compare(WorkoutTable, Qt::CaseInsensitive) == 0;
        const std::vector<qint64> referenced
            = workouts ? detailNumbers(target, tables) : std::vector<qint64>();
        int rows = 0;
        const std::vector<qint64> lost
            = salvageTable(from, target, table, budget, referenced, pages, report, &rows);
        if (workouts) {
            report.workouts = rows;
            report.lostWorkouts = QList<qint64>(lost.begin(), lost.end());
        }
    }
    report.workoutsMade = holdLostWorkouts(target, tables, report.lostWorkouts);
    std::sort(report.lostWorkouts.begin(), report.lostWorkouts.end());
    keepCounters(from, pages, target.handle());
    report.unreadableCells = pages.unreadableCells();
    report.unplacedRows = pages.unplacedRows();
    target.commitTransaction();
    createRules(target, tables, definitions);
    report.rebuilt = true;
}

QString freeName(const QString &base)
{
    QString name = base;
    for (int n = 2; FileName::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

// The original stays under a name of its own: a second link to it where
// the file system allows that, a copy otherwise.
QString keepOriginal(const QString &path)
{
    const QString kept = freeName(path + QLatin1String(KeptSuffix));
    if (::link(FileName::encode(path).constData(), FileName::encode(kept).constData()) != 0
        && !QFile::copy(path, kept))
        DbError::raise(DbError::Generic, {QStringLiteral("copy ") + kept});
    return kept;
}

std::unique_ptr<Database> openIfSound(const QString &path)
{
    try {
        return Database::open(path);
    } catch (const AppError &e) {
        if (e.number() != DbError::DatabaseDamaged)
            throw;
        return nullptr;
    }
}

} // namespace

RepairReport Database::repair(const QString &path)
{
    RepairReport report;
    const bool soundHeader = hasSoundHeader(path);
    std::unique_ptr<Database> source = openToSalvage(path);
    if (source && soundHeader && isIntact(*source)) {
        // Intact unless opening finds more (a definition that cannot be used).
        source->close();
        if (std::unique_ptr<Database> sound = openIfSound(path)) {
            SqlStatement::execute(sound->handle(), QStringLiteral("VACUUM"));
            return report;
        }
    }
    // The pages are read while SQLite does not hold the file: closing a file
    // drops every lock the process holds on it.
    if (source)
        source->close();
    const PageSalvage pages(path);
    source = openToSalvage(path);
    if (!source && !pages.foundPages())
        DbError::raise(DbError::UnrecognizedFormat, {path});
    WorkingFile working(path + QLatin1String(WorkingSuffix));
    {
        std::unique_ptr<Database> target = create(working.path());
        rebuild(source.get(), pages, *target, path, report);
        target->close();
    }
    if (source)
        source->close();
    report.keptAs = keepOriginal(path);
    working.moveTo(path, true);
    return report;
}

// A file SQLite cannot read at all (a header it refuses, a schema it cannot
// reach) is salvaged from its pages alone.
std::unique_ptr<Database> Database::openToSalvage(const QString &path)
{
    try {
        return openFile(path, Opening::Salvage);
    } catch (const AppError &e) {
        if (e.number() != DbError::UnrecognizedFormat && e.number() != DbError::CorruptDatabase)
            throw;
        return nullptr;
    }
}
