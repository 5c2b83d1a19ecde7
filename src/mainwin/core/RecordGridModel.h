#pragma once

#include <QAbstractTableModel>
#include <memory>

class DataControl;
class Recordset;

// The grid view's rows: one per workout of the data control's record set, in
// its order, read through a clone so that drawing the grid never moves the
// current record. Only the rows on screen are read.
class RecordGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        const char *field;
        int group;         // index of the column group (captions 2110 + group)
        int captionText;   // string-table number of the column caption; 0: the group's caption
        const char *format; // display pattern; empty for the stored text
    };
    static const QList<Column> &columns();
    static int groupCount() { return 11; }
    static QString groupCaption(int group);
    // The column groups Weight and Heart Rate show only when their settings are on.
    static int weightGroup() { return 9; }
    static int heartRateGroup() { return 10; }

    explicit RecordGridModel(DataControl *data, QObject *parent = nullptr);
    ~RecordGridModel() override;

    void setDecimalSeparator(QChar separator) { m_separator = separator; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Texts longer than this show only their start.
    static constexpr int CellTextLength = 1024;
    QString displayText(int row, int column) const;

public Q_SLOTS:
    void reload();           // the record set was replaced or re-read
    void currentChanged();   // the current record moved or was stored

private:
    QVariant fieldValue(int row, int column) const;

    DataControl *m_data;
    std::unique_ptr<Recordset> m_reader;
    int m_rows = 0;
    QChar m_separator = u'.';
};
