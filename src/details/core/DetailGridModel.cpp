/*
 * Copies the data control's detail rows into memory on each reload and serves them to a grid view
 * as display text and alignment. Each row keeps one value per layout column, with an empty value
 * in the pace column. displayText formats a stored value by the column's number format or the
 * decimal separator, and works the pace out from the same row's Distance and Totaltime.
 */
#include "details/core/DetailGridModel.h"

#include "app/core/NumberFormat.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/Recordset.h"

DetailGridModel::DetailGridModel(
    DataControl *data, DetailLayout layout, DetailPace pace, QObject *parent)
    : QAbstractTableModel(parent)
    , m_data(data)
    , m_layout(std::move(layout))
    , m_pace(std::move(pace))
{
    reload();
}

void DetailGridModel::reload()
{
    beginResetModel();
    m_rows.clear();
    Recordset *records = m_data->recordset();
    if (records && !records->isEmpty()) {
        // Reads through a clone, so the stepping from first to last is done on the clone and not
        // on the data control's record set.
        std::unique_ptr<Recordset> reader = records->clone();
        for (reader->moveFirst(); !reader->eof(); reader->moveNext()) {
            std::vector<QVariant> row;
            for (const DetailColumn &column : m_layout.columns)
                row.push_back(column.isPace() ? QVariant() : reader->value(column.field));
            m_rows.push_back(std::move(row));
        }
    }
    endResetModel();
}

int DetailGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DetailGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_layout.columns.size());
}

QVariant DetailGridModel::stored(int row, int column) const
{
    return m_rows.at(size_t(row)).at(size_t(column));
}

QString DetailGridModel::displayText(int row, int column) const
{
    // Out-of-range cells give an empty text instead of throwing from at().
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QString();
    const DetailColumn &c = m_layout.columns.at(column);
    const QChar separator = m_pace.decimalSeparator;
    if (c.isPace()) {
        QVariant distance, total;
        // The Distance and Totaltime columns are found by field name, so they are used even when
        // hidden.
        for (int i = 0; i < columnCount(); ++i) {
            if (m_layout.columns.at(i).field == QLatin1String("Distance"))
                distance = stored(row, i);
            else if (m_layout.columns.at(i).field == QLatin1String("Totaltime"))
                total = stored(row, i);
        }
        return m_pace.ofRow(distance, total);
    }
    const QVariant value = stored(row, column);
    if (!value.isValid() || value.isNull())
        return QString();
    // The thousands separator is whichever of comma and point the decimal separator is not: with
    // ',' the pair is ',' and '.'.
    if (!c.format.isEmpty())
        return NumberFormat::format(
            value.toDouble(), c.format, separator, separator == u',' ? u'.' : u',');
    // Floats print to 7 significant digits and doubles to 15, then the point becomes the decimal
    // separator, so 12.5 with ',' reads 12,5.
    if (value.typeId() == QMetaType::Float)
        return QString::number(value.toFloat(), 'g', 7).replace(u'.', separator);
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15).replace(u'.', separator);
    return value.toString();
}

QVariant DetailGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return displayText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool centred = m_layout.columns.at(index.column()).centred;
        return int((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return QVariant();
}

QVariant DetailGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const DetailColumn &c = m_layout.columns.at(section);
    return c.caption ? Strings::text(c.caption) : c.field;
}

int DetailGridModel::currentRow() const
{
    const Recordset *records = m_data->recordset();
    // No grid row matches while a new record is being added or when there is no current record.
    if (!records || m_data->editMode() == EditMode::Adding || !records->hasCurrent())
        return -1;
    return records->absolutePosition();
}
