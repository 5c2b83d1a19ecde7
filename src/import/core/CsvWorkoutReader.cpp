/*
 * Turns CSV bytes into imported workouts. The text is decoded, CsvParser splits it into rows, the
 * first row's captions are matched to known columns, and each later row becomes one
 * ImportedWorkout that the ActivityConverter completes. A reader object exists only inside read,
 * because its decimal separator depends on the separator the parser detected. Columns are looked
 * up through m_columns, so a column missing from the header reads as an empty field everywhere.
 * Any unreadable value ends the whole import with an ImportError carrying the row's line and, for
 * field errors, the column's caption as the file spells it.
 */
#include "import/core/CsvWorkoutReader.h"

#include "import/core/ActivityConverter.h"
#include "import/core/CsvParser.h"
#include "import/core/ImportError.h"
#include "sports/core/SportList.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// One accepted caption for a column; several captions may share a column.
struct ColumnName
{
    const char *name;
    // The numbers follow the order of the Column enum (Date is 0, HeartRate is 14), so reordering
    // that enum breaks this table.
    int column; // CsvWorkoutReader::Column
};

// The names a column goes by: our report's captions and the stored field
// names, lower case.
constexpr ColumnName ColumnNames[] = {
    {"date", 0},
    {"sport", 1},
    {"workout type", 2},
    {"type", 2},
    {"training", 3},
    {"racing", 4},
    {"competition", 4},
    {"distance", 5},
    {"time", 6},
    {"timehour", 7},
    {"hr(s)", 7},
    {"hours", 7},
    {"timeminute", 8},
    {"min(s)", 8},
    {"minutes", 8},
    {"timesec", 9},
    {"sec(s)", 9},
    {"seconds", 9},
    {"location", 10},
    {"route", 10},
    {"workout", 11},
    {"comments", 12},
    {"weight", 13},
    {"heart rate", 14},
    {"heartrate", 14},
};

// Seconds: what the converter keeps of a duration (about 115 days).
constexpr double LongestWorkout = 1e7;

// Decodes the whole text as UTF-8. If any byte sequence is invalid, it decodes everything again as
// Latin-1, which maps every byte to a character and so cannot fail.
QString decodedText(QByteArrayView data)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data.data(), data.size());
    return text;
}

// Tries each format in turn and returns the first date that parses, or an invalid QDate for empty
// or unknown text, which readRow rejects. A date-and-time format yields only its date. For
// example, "5/1/2024" matches "M/d/yyyy" and gives 1 May 2024.
QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *format : {"yyyy-MM-dd", "M/d/yyyy", "yyyy-MM-ddTHH:mm:ss",
             "yyyy-MM-dd HH:mm:ss", "M/d/yyyy H:mm:ss", "d.M.yyyy"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt.date();
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

// Returns nullopt only for text that is neither a known true nor a known false word. An empty
// field counts as false.
std::optional<bool> parseTruth(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("-1")
        || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0")
        || t.isEmpty())
        return false;
    return std::nullopt;
}

} // namespace

// The reader keeps a reference to the converter, so the converter must outlive it; read guarantees
// this by keeping the reader local.
CsvWorkoutReader::CsvWorkoutReader(const ActivityConverter &converter, QChar separator)
    : m_converter(converter)
    // A comma cannot be the decimal separator of a comma-separated file
    // unless quoted; with other separators it is taken as one.
    , m_decimalSeparator(separator == u',' ? converter.decimalSeparator() : QChar(u','))
{
}

QList<ImportedWorkout> CsvWorkoutReader::read(
    QByteArrayView data, const ActivityConverter &converter)
{
    // rows() throws ImportError for input beyond the parser's limits or for an unclosed quote,
    // before any workout is read.
    CsvParser parser(decodedText(data));
    const QList<CsvParser::Row> rows = parser.rows();
    if (rows.isEmpty())
        throw ImportError(TextId::ImportEmptyFile);
    // Built only after parsing, because the decimal separator depends on the separator the parser
    // detected.
    CsvWorkoutReader reader(converter, parser.separator());
    reader.readHeader(rows.first().fields);
    QList<ImportedWorkout> workouts;
    // Row 0 is the header. Each data row carries its own start line, so messages point at the
    // right place even after quoted line breaks or dropped empty rows.
    for (qsizetype i = 1; i < rows.size(); ++i)
        workouts.append(reader.readRow(rows.at(i).line, rows.at(i).fields));
    // A file with a header but no data rows ends up here.
    if (workouts.isEmpty())
        throw ImportError(TextId::ImportNoActivity);
    return workouts;
}

// The outer loop walks the file's columns, so when two captions map to the same column, the
// earliest one in the file wins. For example, with "Type" in column 2 and "Workout Type" in column
// 5, column 2 is used. Captions are compared after collapsing whitespace and lowering case;
// m_headers keeps the original spelling for messages.
void CsvWorkoutReader::readHeader(const QStringList &names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).simplified().toLower();
        for (const ColumnName &known : ColumnNames) {
            const Column column = Column(known.column);
            if (name == QLatin1String(known.name) && !m_columns.contains(column)) {
                m_columns.insert(column, int(i));
                m_headers.insert(column, names.at(i).simplified());
            }
        }
    }
    if (!has(Column::Date))
        throw ImportError(TextId::CsvNoDateColumn);
}

// Returns an empty string when the column is not in the header, or when this row has fewer fields
// than the column's index.
QString CsvWorkoutReader::field(const QStringList &fields, Column column) const
{
    const int index = m_columns.value(column, -1);
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

// Empty text reads as zero. A value in range is returned; otherwise it throws CsvBadNumber for
// text Currency cannot read, or CsvOutOfRange for a negative value or one above largest. Messages
// quote at most 40 characters of the field.
Currency CsvWorkoutReader::number(
    int line, const QStringList &fields, Column column, double largest) const
{
    const QString text = field(fields, column).trimmed();
    if (text.isEmpty())
        return Currency();
    std::optional<Currency> value;
    try {
        value = Currency::fromText(text, m_decimalSeparator);
    } catch (const AppError &) {
        // out of the fixed-point range: reported below like any too large value
        value = Currency::fromInteger(qint64(largest) + 1);
    }
    // fromText signals unreadable text with nullopt, as distinct from the AppError thrown for a
    // value too large for the fixed-point range.
    if (!value)
        throw ImportError(
            TextId::CsvBadNumber, {QString::number(line), m_headers.value(column), text.left(40)});
    if (*value < Currency() || value->toDouble() > largest)
        throw ImportError(
            TextId::CsvOutOfRange, {QString::number(line), m_headers.value(column), text.left(40)});
    return *value;
}

// Fields are read in a fixed order, so the first bad value in a row decides which error is
// reported. The converter's complete runs last, once every field is set.
ImportedWorkout CsvWorkoutReader::readRow(int line, const QStringList &fields) const
{
    ImportedWorkout w;
    const QString dateText = field(fields, Column::Date);
    w.date = parseDate(dateText);
    if (!w.date.isValid())
        throw ImportError(TextId::CsvBadDate, {QString::number(line), dateText.left(40)});
    const SportList &sports = m_converter.sports();
    const int position
        = m_converter.mapping().position({field(fields, Column::Sport).trimmed()}, sports, true);
    const Sport &sport = sports.item(position);
    readType(w, line, fields);
    w.distance = number(line, fields, Column::Distance, 1e9);
    readDuration(w, line, fields);
    w.route = field(fields, Column::Location).trimmed();
    w.workout = field(fields, Column::Workout).trimmed();
    w.comments = field(fields, Column::Comments);
    // Weight and heart rate are assigned only when their field holds text, so an empty field
    // leaves the workout's default value in place.
    if (!field(fields, Column::Weight).trimmed().isEmpty())
        w.weight = float(number(line, fields, Column::Weight, 1e6).toDouble());
    if (!field(fields, Column::HeartRate).trimmed().isEmpty())
        w.heartRate = int(number(line, fields, Column::HeartRate, 32767).roundedToInteger());
    m_converter.complete(w, sport);
    return w;
}

// A Type column takes precedence over Racing, and Racing over Training. Any Type text other than
// the three racing words counts as training. With none of these columns, w.racing keeps its
// default.
void CsvWorkoutReader::readType(ImportedWorkout &w, int line, const QStringList &fields) const
{
    if (has(Column::Type)) {
        const QString type = field(fields, Column::Type).trimmed().toLower();
        w.racing = type == QLatin1String("competition") || type == QLatin1String("racing")
            || type == QLatin1String("race");
        return;
    }
    if (has(Column::Racing)) {
        const std::optional<bool> racing = parseTruth(field(fields, Column::Racing));
        if (!racing)
            throw ImportError(TextId::CsvBadNumber,
                {QString::number(line), m_headers.value(Column::Racing),
                    field(fields, Column::Racing).left(40)});
        w.racing = *racing;
    } else if (has(Column::Training)) {
        const std::optional<bool> training = parseTruth(field(fields, Column::Training));
        // An unreadable Training value does not throw; it leaves the workout not racing. For
        // example, "maybe" gives nullopt, and so racing is false.
        w.racing = training && !*training;
    }
}

// A non-empty Time field takes precedence over the separate hour, minute and second columns.
void CsvWorkoutReader::readDuration(ImportedWorkout &w, int line, const QStringList &fields) const
{
    const QString time = field(fields, Column::Time).trimmed();
    if (!time.isEmpty()) {
        // h:mm:ss, mm:ss or h:mm:ss.ff; the first part may be as large as it likes.
        static const QRegularExpression form(
            QStringLiteral(R"(^(?:(\d{1,5}):)?(\d{1,2}):(\d{1,2}(?:[.,]\d{1,4})?)$)"));
        // For example, "1:05:30.5" gives hours 1, minutes 5 and seconds 30.5, while "45:10" has no
        // hour group, so hours reads as 0 from the empty capture.
        const QRegularExpressionMatch m = form.match(time);
        const std::optional<Currency> seconds
            = m.hasMatch() ? Currency::fromText(m.captured(3).replace(u',', u'.')) : std::nullopt;
        const int minutes = m.captured(2).toInt();
        const int hours = m.captured(1).toInt();
        // The pattern limits minutes and seconds to two digits but not to 59; these checks enforce
        // that range and cap hours at 32767.
        if (!seconds || minutes > 59 || *seconds >= Currency::fromInteger(60) || hours > 32767)
            throw ImportError(TextId::CsvBadTime, {QString::number(line), time.left(40)});
        w.hours = hours;
        w.minutes = minutes;
        w.seconds = *seconds;
        return;
    }
    // A missing or empty column reads as zero here, through number.
    const Currency hours = number(line, fields, Column::Hours, 32767);
    const Currency minutes = number(line, fields, Column::Minutes, 32767);
    const Currency seconds = number(line, fields, Column::Seconds, 1e7);
    // Whole hours, whole minutes below 60 and seconds below 60 are stored as they are.
    if (hours.raw() % Currency::Scale == 0 && minutes.raw() % Currency::Scale == 0
        && minutes < Currency::fromInteger(60) && seconds < Currency::fromInteger(60)) {
        w.hours = int(hours.roundedToInteger());
        w.minutes = int(minutes.roundedToInteger());
        w.seconds = seconds;
        return;
    }
    // Parts beyond their range are carried into the larger ones.
    const double total = hours.toDouble() * 3600 + minutes.toDouble() * 60 + seconds.toDouble();
    // Otherwise everything is summed into seconds, for example 90 minutes giving 5400. Totals
    // above LongestWorkout are refused with the Hours column's caption and value.
    if (total > LongestWorkout)
        throw ImportError(TextId::CsvOutOfRange,
            {QString::number(line), m_headers.value(Column::Hours), hours.toText()});
    // setDuration splits the total back into hours, minutes and seconds for the workout.
    ActivityConverter::setDuration(w, total);
}
