#pragma once

#include <QAbstractTableModel>

class DataControl;

// The grid view's rows: one per workout of the data control's record set, in
// its order, read by position so that drawing the grid never moves the
// current record. Only the rows on screen are read, and a stored, added or
// deleted workout marks only its own rows changed.
class RecordGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        const char *field;
        int group; // index of the column group (its caption follows GridFirstGroupCaption)
        int captionText; // string-table number of the column caption; 0: the group's caption
        const char *format; // display pattern; empty for the stored text
    };
    static const QList<Column> &columns();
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
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Texts longer than this show only their start.
    static constexpr int CellTextLength = 1024;
    QString displayText(int row, int column) const;
    // True while rows are being added or removed: a view's current row moves
    // with them, and that is no choice of the user's.
    bool changingRows() const { return m_changingRows; }

public Q_SLOTS:
    void reload(); // the record set was replaced or re-read
    void currentChanged(); // the current record moved

private:
    QVariant fieldValue(int row, int column) const;
    void rowInserted(int position);
    void rowRemoved(int position);
    void rowsChanged(int first, int last);

    DataControl *m_data;
    int m_rows = 0;
    // While a view hears of an added or deleted row, the record set already
    // holds the new rows: reads are shifted to show the rows as they were.
    int m_insertedAt = -1;
    int m_removedAt = -1;
    bool m_changingRows = false;
    QChar m_separator = u'.';
};
