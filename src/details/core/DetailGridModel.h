#pragma once

#include "details/core/DetailLayout.h"
#include "details/core/DetailPace.h"

#include <QAbstractTableModel>
#include <QVariant>
#include <vector>

class DataControl;

// The grid of the details window: the stored detail rows of the data
// control's record set, in its order, with the columns of the mode. The
// pace column is worked out from each row's Distance and Totaltime. A
// workout has few details, so the rows are read whole each time the record
// set changes.
class DetailGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    DetailGridModel(
        DataControl *data, DetailLayout layout, DetailPace pace, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const DetailLayout &layout() const { return m_layout; }
    QString displayText(int row, int column) const;
    // The row of the data control's current record, or -1.
    int currentRow() const;

public Q_SLOTS:
    void reload();

private:
    QVariant stored(int row, int column) const;

    DataControl *m_data;
    DetailLayout m_layout;
    DetailPace m_pace;
    std::vector<std::vector<QVariant>> m_rows; // the fields of the columns, pace excluded
};
