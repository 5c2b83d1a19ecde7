/*
 * Shows the data control's record set as a flat table, one row per record, read by position rather
 * than by moving the current record. The constructor wires the data control's signals to a full
 * reset, a count check, the one-row insert and remove handlers and a changed-range handler, then
 * takes the row count once. m_rows is the count the views know. The insert and remove handlers
 * change it by one between the begin and end calls, while m_insertedAt and m_removedAt shift reads
 * so that views still see the rows as they were. displayText formats each cell from fieldValue,
 * and data adds check boxes and alignment by column group.
 */
#include "mainwin/core/RecordGridModel.h"

#include "app/core/AppError.h"
#include "app/core/NumberFormat.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"

const QList<RecordGridModel::Column> &RecordGridModel::columns()
{
    // Training and Racing share group 3, and the three time fields share group 4, so each carries
    // its own caption number; every other column takes its group's caption.
    static const QList<Column> list = {
        {"Date", 0, 0, ""},
        {"Sport", 1, 0, ""},
        {"Distance", 2, 0, "#####.##"},
        {"Training", 3, 2121, ""},
        {"Racing", 3, 2122, ""},
        {"Timehour", 4, 2123, ""},
        {"Timeminute", 4, 2124, "00"},
        {"Timesec", 4, 2125, "00.00"},
        {"Pace", 5, 0, ""},
        {"Route", 6, 0, ""},
        {"Workout", 7, 0, ""},
        {"Comments", 8, 0, ""},
        {"Weight", 9, 0, "####.##"},
        {"Heart Rate", 10, 0, ""},
    };
    return list;
}

QString RecordGridModel::groupCaption(int group)
{
    // Group captions are consecutive string numbers: group 2 reads the string at
    // GridFirstGroupCaption + 2.
    return Strings::text(int(TextId::GridFirstGroupCaption) + group);
}

RecordGridModel::RecordGridModel(DataControl *data, QObject *parent)
    : QAbstractTableModel(parent)
    , m_data(data)
{
    connect(m_data, &DataControl::recordsetChanged, this, &RecordGridModel::reload);
    connect(m_data, &DataControl::reposition, this, &RecordGridModel::currentChanged);
    connect(m_data, &DataControl::rowInserted, this, &RecordGridModel::rowInserted);
    connect(m_data, &DataControl::rowRemoved, this, &RecordGridModel::rowRemoved);
    connect(m_data, &DataControl::rowsChanged, this, &RecordGridModel::rowsChanged);
    reload();
}

RecordGridModel::~RecordGridModel() = default;

void RecordGridModel::reload()
{
    beginResetModel();
    // Without a record set the grid has no rows.
    m_rows = m_data->recordset() ? m_data->recordset()->recordCount() : 0;
    endResetModel();
}

void RecordGridModel::currentChanged()
{
    // Rows stored or deleted straight on the record set come unannounced.
    const Recordset *rs = m_data->recordset();
    // A count that differs from the one the views know can only be brought in line by a full
    // reset.
    if ((rs ? rs->recordCount() : 0) != m_rows)
        reload();
}

void RecordGridModel::rowInserted(int position)
{
    // Position m_rows appends after the last row; anything outside 0 … m_rows (say 5 with 3 rows)
    // cannot be one added row, so the whole grid is re-read.
    if (position < 0 || position > m_rows)
        return reload();
    m_changingRows = true;
    // The shift applies only while beginInsertRows notifies the views, because the record set
    // already holds the new row by then.
    m_insertedAt = position;
    beginInsertRows(QModelIndex(), position, position);
    m_insertedAt = -1;
    ++m_rows;
    endInsertRows();
    m_changingRows = false;
}

void RecordGridModel::rowRemoved(int position)
{
    // Only an existing row (0 … m_rows - 1) can be removed one at a time; otherwise the whole grid
    // is re-read.
    if (position < 0 || position >= m_rows)
        return reload();
    m_changingRows = true;
    // While beginRemoveRows runs, the removed row reads empty and the rows after it read one
    // position earlier.
    m_removedAt = position;
    beginRemoveRows(QModelIndex(), position, position);
    m_removedAt = -1;
    --m_rows;
    endRemoveRows();
    m_changingRows = false;
}

void RecordGridModel::rowsChanged(int first, int last)
{
    // The range is clamped to existing rows: 3 … 10 with 5 rows becomes 3 … 4, and an empty range
    // emits nothing.
    first = qMax(first, 0);
    last = qMin(last, m_rows - 1);
    if (first <= last)
        Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1));
}

int RecordGridModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children; only the invisible root holds rows.
    return parent.isValid() ? 0 : m_rows;
}

int RecordGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns().size());
}

QVariant RecordGridModel::fieldValue(int row, int column) const
{
    const Recordset *rs = m_data->recordset();
    if (!rs || row < 0 || row >= m_rows)
        return QVariant();
    if (row == m_removedAt)
        return QVariant();
    // With an insert at 2, row 2 reads position 3. With a removal at 2, row 4 reads position 3 and
    // rows 0 and 1 are unshifted.
    const int position = row + (m_insertedAt >= 0 && row >= m_insertedAt)
        - (m_removedAt >= 0 && row > m_removedAt);
    try {
        return rs->valueAt(position, QString::fromLatin1(columns().at(column).field));
    } catch (const AppError &) {
        return QVariant(); // a row deleted meanwhile shows empty until the next reload
    }
}

QString RecordGridModel::displayText(int row, int column) const
{
    const QVariant v = fieldValue(row, column);
    if (v.isNull())
        return QString();
    const Column &c = columns().at(column);
    const QString field = QString::fromLatin1(c.field);
    if (field == QLatin1String("Date"))
        return DateSerial::toDate(v.toDouble()).toString(QStringLiteral("M/d/yyyy"));
    if (v.typeId() == QMetaType::Bool)
        return QString();
    if (*c.format) {
        // The pictures' optional decimals leave no bare separator behind.
        QString text
            = NumberFormat::format(v.toDouble(), QString::fromLatin1(c.format), m_separator);
        if (text.endsWith(m_separator))
            text.chop(1);
        return text;
    }
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        // Unformatted floating values keep seven significant digits, and the point is replaced by
        // the user's separator.
        QString text = QString::number(v.toDouble(), 'g', 7);
        return m_separator == u'.' ? text : text.replace(u'.', m_separator);
    }
    // A cell shows no more than the start of a long text: laying out all of
    // a text of megabytes would hold up every repaint.
    return v.toString().left(CellTextLength);
}

QVariant RecordGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Column &c = columns().at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case Qt::CheckStateRole:
        // Group 3 columns are check boxes that follow the stored truth value.
        if (c.group == 3)
            return fieldValue(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole:
        // Weight and heart rate are centred; distance and time are right-aligned; other columns
        // take the view's default.
        if (c.group == weightGroup() || c.group == heartRateGroup())
            return int(Qt::AlignCenter);
        if (c.group == 2 || c.group == 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class, as does a section outside the
    // column list.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column &c = columns().at(section);
    // A column's own caption number wins over its group's caption.
    return c.captionText ? Strings::text(c.captionText) : groupCaption(c.group);
}
