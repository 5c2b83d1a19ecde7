#pragma once

#include "reports/core/SpoolFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

class QIODevice;

// An Excel 5.0 workbook (BIFF5): worksheets of text and number cells, each
// cell with a style (number format, bold or not, horizontal alignment), and
// column widths. Cells wait in a spool file as they come, so a long report
// never lies whole in memory; write() puts the compound file holding the
// "Book" stream on a device.
//
// BIFF5 keeps texts in one 8-bit code page for the whole workbook; the
// workbook takes the first Windows code page that holds every character
// used (Western European first), and "?" stands for a character that none
// holds. A text keeps at most 255 bytes, the format's limit. A worksheet
// holds 16384 rows at most.
//
// Records follow the published description of the BIFF5 format: the
// workbook globals (BOF, CODEPAGE, WINDOW1, FONT, FORMAT, XF, STYLE,
// BOUNDSHEET, EOF), then per worksheet BOF, COLINFO, DIMENSIONS, the LABEL
// and NUMBER cells, WINDOW2 and EOF.
class BiffWorkbook
{
public:
    static constexpr int MaxRows = 16384;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxTextBytes = 255;

    enum class Align { General = 0, Left = 1, Centre = 2, Right = 3 };

    // The XF index of a cell style; an empty format is General.
    quint16 cellStyle(const QString &numberFormat, bool bold, Align align);
    // Starts a worksheet; cells then go into it.
    void addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }
    void setColumnWidth(int column, int characters);
    void addText(int row, int column, quint16 style, const QString &text);
    void addNumber(int row, int column, quint16 style, double value);

    void write(QIODevice &device);
    // The code page write() chose.
    int codePage() const { return m_codePage; }

private:
    struct Style
    {
        quint16 format;
        bool bold;
        Align align;
        bool operator==(const Style &) const = default;
    };
    struct Sheet
    {
        QString name;
        QList<quint16> widths;
        int lastRow = -1;
        int lastColumn = -1;
        qint64 cellBytes = 0; // of its records in the spool
        qint64 labelChars = 0; // in its LABEL records
    };

    quint16 formatIndex(const QString &format);
    void chooseCodePage();
    bool multiByteCodePage() const;
    QByteArray encoded(QStringView text, int maxBytes) const;
    QByteArray globals(const std::vector<quint32> &sheetOffsets) const;
    QByteArray sheetHead(const Sheet &sheet) const;
    QByteArray sheetTail(bool first) const;
    std::vector<qint64> finalCellBytes();
    template <typename Sink> void finalCells(qint64 bytes, Sink sink);
    char *cellRecord(int row, int column, quint16 id, qsizetype size);

    std::vector<Sheet> m_sheets;
    SpoolFile m_cells; // LABEL cells hold UTF-16 text until the code page is known
    QList<Style> m_styles;
    QStringList m_formats; // custom formats, numbered from 164
    QSet<char16_t> m_nonAscii;
    int m_codePage = 1252;
    QHash<char16_t, QByteArray> m_codes; // non-ASCII characters in the chosen code page
};
