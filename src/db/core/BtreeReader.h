#pragma once

#include <QList>
#include <QVariant>

class PageImage;

// Reads the b-tree pages of a file image as SQLite lays them out: the kind
// of a page, the children of an interior table page, and the cells of a
// table leaf page decoded into their rowid and values, their payload
// followed through its overflow pages as far as those can be read.
//
// A cell is taken only when it is whole by the format's own measure: its
// sizes lie inside the page, its record header parses to its stated end,
// and the values it declares fit in the payload. A cell whose
// overflow chain breaks keeps the values that lie before the break.
class BtreeReader
{
public:
    // A damaged table leaf names its kind but its header does not hold.
    enum class Kind { TableLeaf, DamagedTableLeaf, TableInterior, IndexLeaf, IndexInterior, Other };

    struct Cell
    {
        qint64 rowid = 0;
        int at = 0; // where the cell starts on its page
        QList<QVariant> values; // null, qint64, double, QString or QByteArray
        bool complete = true; // false when values past a broken overflow chain are null
    };

    explicit BtreeReader(const PageImage &image);

    Kind kind(quint32 page) const;
    // The child pages of an interior table page, the right-most last.
    QList<quint32> children(quint32 page) const;
    // The cells of a table leaf page that can be decoded; *unreadable counts
    // the others. Of a damaged leaf, the cells that decode are taken and
    // none is counted (its slots are not known).
    QList<Cell> cells(quint32 page, int *unreadable) const;
    // The cell that starts at that place of a table leaf page, read again.
    bool cellAt(quint32 page, int at, Cell *cell) const;

private:
    QList<Cell> cellsOfDamagedLeaf(quint32 page) const;
    bool readCell(const uchar *page, int at, Cell *cell) const;
    QByteArray payload(const uchar *page, int at, qint64 size, int local, bool *whole) const;
    bool decodeRecord(const QByteArray &payload, qint64 size, Cell *cell) const;

    const PageImage &m_image;
};
