/*
 * Appends a source workout database to a target: append opens both, the constructor inspects the
 * source once into m_offers, and run checks template names, copies workouts, then copies
 * templates. Each workout row is read in stored order and inserted under a new number, and its
 * splits or sets follow at once under that number. Writers and detail readers are made on first
 * use and kept for the whole run. Rows are committed in BatchTransaction batches, and progress is
 * shown per copied row.
 */
#include "db/core/DatabaseAppender.h"

#include "app/core/Strings.h"
#include "db/core/AppendProgress.h"
#include "db/core/BatchTransaction.h"
#include "db/core/Database.h"
#include "db/core/DeclaredType.h"
#include "db/core/DetailSource.h"
#include "db/core/TableReader.h"
#include "db/core/TableWriter.h"

#include <QSet>

namespace {

const QString Athlete = QStringLiteral("Athlete");
const QString WorkoutNo = QStringLiteral("Workout No");

// Positions in the workout reader's field list.
enum WorkoutField {
    // Values must match the positions in workoutFields: Sport to Distance (2 to 5) and Route,
    // Workout (11, 12) are read only by the loops in copyWorkout, so they need no names here.
    Number,
    Date,
    Timehour = 6,
    Timeminute,
    Timesec,
    Totaltime,
    Pace,
    Comments = 13,
    Weight,
    HeartRate
};

QStringList workoutFields()
{
    return {WorkoutNo, QStringLiteral("Date"), QStringLiteral("Sport"), QStringLiteral("Training"),
        QStringLiteral("Racing"), QStringLiteral("Distance"), QStringLiteral("Timehour"),
        QStringLiteral("Timeminute"), QStringLiteral("Timesec"), QStringLiteral("Totaltime"),
        QStringLiteral("Pace"), QStringLiteral("Route"), QStringLiteral("Workout"),
        QStringLiteral("Comments"), QStringLiteral("Weight"), QStringLiteral("Heart Rate")};
}

// What the target receives: the reader's fields but the number, weight and
// heart rate coming only when the source has them.
QStringList writtenWorkoutFields(const AppendSource &offers)
{
    // mid(1, 13) gives Date through Comments and leaves out Workout No, so the target's counter
    // numbers each row; Weight and Heart Rate are then added only when offered.
    QStringList fields = workoutFields().mid(Date, Weight - Date);
    if (offers.hasWeight)
        fields << QStringLiteral("Weight");
    if (offers.hasHeartRate)
        fields << QStringLiteral("Heart Rate");
    return fields;
}

QStringList splitFields()
{
    return {QStringLiteral("Split"), QStringLiteral("Distance"), QStringLiteral("Timehour"),
        QStringLiteral("Timeminute"), QStringLiteral("Timesec"), QStringLiteral("Totaltime"),
        QStringLiteral("Heart Rate")};
}

QStringList setFields(bool withSize)
{
    QStringList fields {QStringLiteral("Exercise"), QStringLiteral("Sets"), QStringLiteral("Reps"),
        QStringLiteral("Weight")};
    if (withSize)
        fields << QStringLiteral("Size");
    return fields;
}

QStringList templateFields()
{
    return {QStringLiteral("Frequentrecord"), QStringLiteral("Sport"), QStringLiteral("Training"),
        QStringLiteral("Racing"), QStringLiteral("Distance"), QStringLiteral("Timehour"),
        QStringLiteral("Timeminute"), QStringLiteral("Timesec"), QStringLiteral("Route"),
        QStringLiteral("Workout"), QStringLiteral("Comments")};
}

// Older files keep no total: it is the time in seconds, empty parts as 0.
QVariant computedTotal(const TableReader &row)
{
    auto part = [&](int field) {
        const QVariant v = row.value(field);
        return v.isNull() ? 0.0 : v.toDouble();
    };
    // For example 1 h, 2 min and 3 s give 3 + 120 + 3600 = 3723 seconds; a null part counts as 0.
    return float(part(Timesec) + part(Timeminute) * 60 + part(Timehour) * 3600);
}

QString tableLabel(const QString &table)
{
    return Strings::text(TextId::AppendProgressTableText) + QLatin1Char(' ') + table;
}

// Reading in rowid order gives the rows in the order they were stored.
const QString OrderStored = QStringLiteral("ORDER BY rowid");

} // namespace

DatabaseAppender::DatabaseAppender(Database &target, Database &source, AppendProgress &progress)
    : m_target(target)
    , m_source(source)
    , m_progress(progress)
    , m_offers(AppendSource::inspect(source))
{
}

DatabaseAppender::~DatabaseAppender() = default;

void DatabaseAppender::append(
    const QString &targetPath, const QString &sourcePath, AppendProgress &progress)
{
    // The target is opened for change, so a read-only target is refused before the source is
    // opened.
    std::unique_ptr<Database> target = Database::open(targetPath);
    std::unique_ptr<Database> source = Database::openForReading(sourcePath);
    DatabaseAppender(*target, *source, progress).run();
}

void DatabaseAppender::run()
{
    // Checked before the first row is copied, so that a clash never leaves
    // the workouts copied and the templates not, to be copied again on a retry.
    const bool bringsTemplates = !m_offers.hasWorkouts || rowCount(Athlete) > 0;
    if (bringsTemplates)
        m_skippedTemplates = clashingTemplates();
    if (!m_skippedTemplates.isEmpty())
        m_progress.inform(Strings::text(TextId::AppendTemplatesSkipped)
            + m_skippedTemplates.join(QLatin1String(", ")));
    if (m_offers.hasWorkouts) {
        if (!copyWorkouts())
            return; // an empty file brings nothing, templates neither
    } else {
        m_progress.inform(Strings::text(TextId::AppendIncorrectFormat));
    }
    copyTemplates();
}

// Template names compare as the target's unique index compares them: letter
// case aside, for the letters A to Z.
QString DatabaseAppender::foldedName(const QString &name)
{
    QString folded = name;
    // Only A to Z are folded: "RUN" and "run" match, but letters outside that range compare as
    // they are.
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

// The source's templates whose names the target has already, or an earlier
// template of the source has.
QStringList DatabaseAppender::clashingTemplates() const
{
    QStringList clashing;
    // Without the source's templates or the target's Frequent table, no name can clash.
    if (!m_offers.hasTemplates || !m_target.hasTable(QStringLiteral("Frequent")))
        return clashing;
    QSet<QString> taken;
    SqlStatement existing(m_target.handle(), QStringLiteral("SELECT Frequentrecord FROM Frequent"));
    while (existing.step())
        taken.insert(foldedName(existing.text(0)));
    TableReader source(
        m_source, m_offers.templateTable, {QStringLiteral("Frequentrecord")}, OrderStored);
    // Null names are skipped; they cannot be compared by name.
    while (source.next()) {
        if (source.isNull(0))
            continue;
        const QString name = source.value(0).toString();
        if (taken.contains(foldedName(name)))
            clashing << name;
        // Inserted after the check, so that a later source template with the same folded name
        // counts as clashing too.
        taken.insert(foldedName(name));
    }
    return clashing;
}

int DatabaseAppender::rowCount(const QString &table) const
{
    SqlStatement s(m_source.handle(),
        QStringLiteral("SELECT count(*) FROM %1").arg(DeclaredType::quoteName(table)));
    // count(*) always gives one row, so the first step is enough.
    s.step();
    return int(s.int64(0));
}

bool DatabaseAppender::copyWorkouts()
{
    const int rows = rowCount(Athlete);
    if (rows == 0) {
        m_progress.inform(Strings::text(TextId::AppendDatabaseEmpty));
        return false;
    }
    m_progress.showTable(tableLabel(Athlete));
    TableReader source(m_source, Athlete, workoutFields(), OrderStored);
    BatchTransaction batch(m_target, CommitInterval);
    // i counts from 0, so with 4 rows the positions shown are 0, 25, 50 and 75.
    for (int i = 0; source.next(); ++i) {
        copyWorkout(source);
        batch.rowDone();
        m_progress.showPosition(100.0 * i / rows);
        m_progress.letEventsRun();
    }
    batch.commit();
    return true;
}

void DatabaseAppender::copyWorkout(const TableReader &row)
{
    // Made on first use, with the field list that m_offers decides, and kept for every later
    // workout.
    if (!m_workoutWriter)
        m_workoutWriter
            = std::make_unique<TableWriter>(m_target, Athlete, writtenWorkoutFields(m_offers));
    TableWriter &w = *m_workoutWriter;
    // f walks the target's fields and r the reader's. Target field 0 is Date (reader field 1):
    // Date to Timesec fill 0 to 7, the total fills 8, Pace to Comments fill 9 to 12, then Weight
    // and Heart Rate as offered.
    int f = 0;
    for (int r = Date; r < Totaltime; ++r)
        w.copyValue(f++, row, r);
    if (m_offers.hasTotalTime)
        w.copyValue(f++, row, Totaltime);
    else
        w.setValue(f++, computedTotal(row));
    for (int r = Pace; r <= Comments; ++r)
        w.copyValue(f++, row, r);
    if (m_offers.hasWeight)
        w.copyValue(f++, row, Weight);
    if (m_offers.hasHeartRate)
        w.copyValue(f++, row, HeartRate);
    // insert returns the number the target gave the new row; the details are written under it.
    const QVariant newNumber = w.insert();
    // A workout without a number cannot own details.
    if ((m_offers.hasSplits || m_offers.hasSets) && !row.isNull(Number))
        copyDetails(row.integer(Number), newNumber);
}

void DatabaseAppender::copyDetails(qint64 oldNumber, const QVariant &newNumber)
{
    // A workout brings its splits, or else its sets, never both. Each table
    // is looked at only when the source has it: a file of a layout without
    // sets still appends.
    const bool hadSplits = m_offers.hasSplits && copySplits(oldNumber, newNumber);
    if (!hadSplits && m_offers.hasSets)
        copySets(oldNumber, newNumber);
}

bool DatabaseAppender::copySplits(qint64 oldNumber, const QVariant &newNumber)
{
    static const QStringList fields = splitFields();
    if (!m_splits)
        m_splits = std::make_unique<DetailSource>(m_source, QStringLiteral("Splits"), fields);
    // seek positions the ordered reader on the rows of this workout number; next then gives only
    // those rows.
    m_splits->seek(oldNumber);
    bool any = false;
    while (m_splits->next()) {
        if (!m_splitWriter)
            m_splitWriter = std::make_unique<TableWriter>(
                m_target, QStringLiteral("Splits"), QStringList {WorkoutNo} + fields);
        m_splitWriter->setValue(0, newNumber);
        // Both sides are offset by one: column 0 is the workout number, which is written as the
        // new number, and field i is at i + 1 in both.
        for (int i = 0; i < fields.size(); ++i)
            m_splitWriter->copyValue(i + 1, m_splits->row(), i + 1);
        m_splitWriter->insert();
        any = true;
    }
    return any;
}

void DatabaseAppender::copySets(qint64 oldNumber, const QVariant &newNumber)
{
    static const QStringList withSize = setFields(true), withoutSize = setFields(false);
    // The field list follows whether the source's sets have a Size field; m_sets is made with it
    // on first use.
    const QStringList &fields = m_offers.hasSize ? withSize : withoutSize;
    if (!m_sets)
        m_sets = std::make_unique<DetailSource>(m_source, QStringLiteral("SplitsW"), fields);
    m_sets->seek(oldNumber);
    while (m_sets->next()) {
        if (!m_setWriter)
            m_setWriter = std::make_unique<TableWriter>(
                m_target, QStringLiteral("SplitsW"), QStringList {WorkoutNo} + fields);
        m_setWriter->setValue(0, newNumber);
        for (int i = 0; i < fields.size(); ++i)
            m_setWriter->copyValue(i + 1, m_sets->row(), i + 1);
        m_setWriter->insert();
    }
}

void DatabaseAppender::copyTemplates()
{
    // The table label is shown even when the source brings no templates.
    m_progress.showTable(tableLabel(QStringLiteral("Frequent")));
    if (!m_offers.hasTemplates)
        return;
    const int rows = rowCount(m_offers.templateTable);
    if (rows == 0)
        return;
    const QStringList fields = templateFields();
    TableWriter target(m_target, QStringLiteral("Frequent"), fields);
    TableReader source(m_source, m_offers.templateTable, fields, OrderStored);
    BatchTransaction batch(m_target, CommitInterval);
    QSet<QString> skipped;
    for (const QString &name : m_skippedTemplates)
        skipped.insert(name);
    for (int i = 0; source.next(); ++i) {
        // remove takes the name out of the set, so only the first source row with that exact name
        // is left out; a later row of the same name is copied.
        if (!source.isNull(0) && skipped.remove(source.value(0).toString()))
            continue;
        // The reader and the writer use the same field list, so field f goes to field f,
        // Frequentrecord included.
        for (int f = 0; f < fields.size(); ++f)
            target.copyValue(f, source, f);
        target.insert();
        batch.rowDone();
        m_progress.showPosition(100.0 * i / rows);
        m_progress.letEventsRun();
    }
    batch.commit();
}
