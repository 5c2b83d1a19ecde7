/*
 * Builds an old-style BIFF5 workbook (the Excel 5.0 binary format) and writes it as the "Book"
 * stream of a compound file. Cells are spooled into m_cells as finished records as they are added;
 * only LABEL text is kept in UTF-16 under a private marker id, because the single code page it
 * must be encoded in is not known until every text has been seen. Sheet names, number formats and
 * label text all feed m_nonAscii for that choice. A sheet must be added before its widths and
 * cells, since those calls act on the last sheet, and each sheet's cells must be added before the
 * next sheet starts, so the spool holds the sheets one after another. write() picks the code page,
 * works out each sheet's final size and offset, and then streams the globals, then each sheet's
 * head, converted cells and tail.
 */
#include "reports/core/BiffWorkbook.h"

#include "reports/core/CompoundFileWriter.h"
#include "reports/core/ReportWriter.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <cstring>

namespace {

enum RecordId : quint16 {
    Dimensions = 0x0200,
    Eof = 0x000A,
    CodePage = 0x0042,
    Window1 = 0x003D,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Font = 0x0031,
    Xf = 0x00E0,
    Number = 0x0203,
    Label = 0x0204,
    Window2 = 0x023E,
    Bof = 0x0809,
    Format = 0x041E,
    StyleRecord = 0x0293,
    // Our own marker for a LABEL whose text is still UTF-16; never written out.
    PendingLabel = 0xFFFF,
};

// Custom number formats are numbered from here: the n-th distinct format string gets 164 + n.
constexpr quint16 FirstCustomFormat = 164;
constexpr quint16 FirstCellStyle = 16; // after the 15 style XFs and the default cell XF
constexpr quint16 BiffVersion = 0x0500;
constexpr quint16 BuildId = 0x0DBB;
// Excel 5.0 files carry a build year before 1994 (later ones are Excel 95 files).

constexpr quint16 BuildYear = 1993;

// Code pages tried in turn for the texts of a workbook, with their names.
struct CodePageName
{
    int number;
    const char *name;
};
// Order is preference: the first page that carries every non-ASCII character used wins, and the
// first entry is the fallback when none does.
constexpr CodePageName CodePages[] = {
    {1252, "windows-1252"},
    {1250, "windows-1250"},
    {1251, "windows-1251"},
    {1253, "windows-1253"},
    {1254, "windows-1254"},
    {1257, "windows-1257"},
    {1255, "windows-1255"},
    {1256, "windows-1256"},
    {1258, "windows-1258"},
    {874, "windows-874"},
    {932, "Shift_JIS"},
    {936, "GBK"},
    {949, "windows-949"},
    {950, "Big5"},
};

// Every BIFF field is little-endian.
void add16(QByteArray &b, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

void add32(QByteArray &b, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

// A record is a 2-byte id, a 2-byte body length and then the body.
void addRecord(QByteArray &out, quint16 id, const QByteArray &data)
{
    add16(out, id);
    add16(out, quint16(data.size()));
    out += data;
}

// An 8-bit string with its length in one byte.
QByteArray shortString(const QByteArray &bytes)
{
    // Cutting to 255 bytes keeps the length within its single byte.
    const QByteArray text = bytes.left(255);
    return char(text.size()) + text;
}

// The records differ only in the bold flag and the weight, 700 against 400.
QByteArray fontRecord(bool bold)
{
    QByteArray d;
    add16(d, 200); // 10 points, in twips
    add16(d, bold ? 0x0001 : 0x0000);
    add16(d, 0x7FFF); // the window text colour
    add16(d, bold ? 700 : 400);
    add16(d, 0); // no escapement
    d += char(0); // no underline
    d += char(2); // family: swiss
    d += char(0); // character set
    d += char(0);
    d += shortString("Arial");
    return d;
}

// align sits in the low bits of its byte next to the bottom flag, and usedAttributes is shifted
// into the upper six bits of the following byte.
QByteArray xfRecord(quint16 font, quint16 format, bool styleXf, quint8 align, quint8 usedAttributes)
{
    QByteArray d;
    add16(d, font);
    add16(d, format);
    // Locked; a style XF has the style bit and no parent (0xFFF), a cell XF
    // has the Normal style (0) as parent.
    add16(d, styleXf ? 0xFFF5 : 0x0001);
    d += char(align | 0x20); // vertical alignment: bottom
    d += char(usedAttributes << 2);
    add32(d, 0x000020C0); // pattern colours: window text on window background, no fill
    add32(d, 0); // no borders
    return d;
}

// The type is 0x0005 for the workbook globals and 0x0010 for a worksheet, as the callers pass it.
QByteArray bofRecord(quint16 type)
{
    QByteArray d;
    add16(d, BiffVersion);
    add16(d, type);
    add16(d, BuildId);
    add16(d, BuildYear);
    return d;
}

} // namespace

// An empty format gives 0, the built-in General format; a repeated string reuses its index. For
// example, "0.00" gives 164, then "hh:mm" gives 165, and "0.00" again gives 164.
quint16 BiffWorkbook::formatIndex(const QString &format)
{
    if (format.isEmpty())
        return 0;
    qsizetype i = m_formats.indexOf(format);
    if (i < 0) {
        m_formats.append(format);
        i = m_formats.size() - 1;
    }
    return quint16(FirstCustomFormat + i);
}

// Styles are deduplicated on format, bold and alignment, and style i becomes XF 16 + i to match
// the XF order in globals(). The format's non-ASCII characters are noted so that the chosen code
// page can carry the FORMAT record.
quint16 BiffWorkbook::cellStyle(const QString &numberFormat, bool bold, Align align)
{
    const Style style {formatIndex(numberFormat), bold, align};
    qsizetype i = m_styles.indexOf(style);
    if (i < 0) {
        m_styles.append(style);
        i = m_styles.size() - 1;
    }
    for (QChar c : numberFormat) {
        if (c.unicode() >= 0x80)
            m_nonAscii.insert(c.unicode());
    }
    return quint16(FirstCellStyle + i);
}

// The name's characters count too, since BOUNDSHEET names are written in the code page.
void BiffWorkbook::addSheet(const QString &name)
{
    Sheet sheet;
    sheet.name = name;
    for (QChar c : name) {
        if (c.unicode() >= 0x80)
            m_nonAscii.insert(c.unicode());
    }
    m_sheets.push_back(std::move(sheet));
}

// The width is in 1/256ths of a character, with one character of padding, clamped to 1–255
// characters: 10 gives 11 × 256 = 2816. Columns left at 0 get no COLINFO record.
void BiffWorkbook::setColumnWidth(int column, int characters)
{
    Sheet &sheet = m_sheets.back();
    if (column >= MaxColumns)
        return;
    while (sheet.widths.size() <= column)
        sheet.widths.append(0);
    sheet.widths[column] = quint16(qBound(1, characters + 1, 255) * 256);
}

// Appends a record with the given body size to the spool, fills in the id, the size, the row and
// the column, and returns the place after them; the caller fills the remaining size − 4 bytes. It
// also widens the sheet's extent for DIMENSIONS and adds to cellBytes, which is used for offsets
// and for reading the spool back.
char *BiffWorkbook::cellRecord(int row, int column, quint16 id, qsizetype size)
{
    Sheet &sheet = m_sheets.back();
    sheet.lastRow = qMax(sheet.lastRow, row);
    sheet.lastColumn = qMax(sheet.lastColumn, column);
    sheet.cellBytes += 4 + size;
    char *at = m_cells.extend(4 + size);
    qToLittleEndian(id, at);
    qToLittleEndian(quint16(size), at + 2);
    qToLittleEndian(quint16(row), at + 4);
    qToLittleEndian(quint16(column), at + 6);
    return at + 8;
}

// Out-of-range cells and empty text are dropped. The body is row, column, XF, a 16-bit length and
// 2 bytes per UTF-16 unit. labelChars lets a one-byte code page's size be worked out without
// converting anything.
void BiffWorkbook::addText(int row, int column, quint16 style, const QString &text)
{
    if (row >= MaxRows || column >= MaxColumns || text.isEmpty())
        return;
    // This caps characters; finalCells caps again by encoded bytes.
    const qsizetype length = qMin<qsizetype>(text.size(), MaxTextBytes);
    char *at = cellRecord(row, column, PendingLabel, 6 + 2 + length * 2);
    qToLittleEndian(style, at);
    qToLittleEndian(quint16(length), at + 2);
    qToLittleEndian<quint16>(text.constData(), length, at + 4);
    m_sheets.back().labelChars += length;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            m_nonAscii.insert(c);
    }
}

void BiffWorkbook::addNumber(int row, int column, quint16 style, double value)
{
    if (row >= MaxRows || column >= MaxColumns)
        return;
    char *at = cellRecord(row, column, Number, 14);
    qToLittleEndian(style, at);
    quint64 bits;
    // memcpy takes the double's IEEE bits without aliasing problems.
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at + 2);
}

// All the non-ASCII characters are tried together against each page: a page is taken only if
// encoding reports no error and decoding gives back the same string. Pages that Qt cannot open are
// skipped. If none fits, 1252 stays. The map is then built one character at a time, and a
// character that does not survive the round trip on its own maps to "?".
void BiffWorkbook::chooseCodePage()
{
    m_codes.clear();
    m_codePage = 1252;
    QString used;
    for (char16_t c : m_nonAscii)
        used += QChar(c);
    const char *chosen = CodePages[0].name;
    for (const CodePageName &page : CodePages) {
        QStringEncoder encoder(page.name);
        QStringDecoder decoder(page.name);
        if (!encoder.isValid() || !decoder.isValid())
            continue;
        const QByteArray bytes = encoder.encode(used);
        if (!encoder.hasError() && QString(decoder.decode(bytes)) == used) {
            m_codePage = page.number;
            chosen = page.name;
            break;
        }
    }
    // Each character on its own: the code pages have no shift states.
    QStringEncoder encoder(chosen);
    QStringDecoder decoder(chosen);
    for (char16_t c : m_nonAscii) {
        const QString one(QChar {c});
        const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(one)) : QByteArray();
        const bool kept
            = !bytes.isEmpty() && decoder.isValid() && QString(decoder.decode(bytes)) == one;
        m_codes.insert(c, kept ? bytes : QByteArray("?"));
    }
}

// ASCII passes through as one byte. The loop stops before any character whose bytes would pass
// maxBytes, so a double-byte character is never split: with 30 bytes used and maxBytes 31, a
// 2-byte character ends the text at 30.
QByteArray BiffWorkbook::encoded(QStringView text, int maxBytes) const
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const QByteArray code = c.unicode() < 0x80 ? QByteArray(1, char(c.unicode()))
                                                   : m_codes.value(c.unicode(), QByteArray("?"));
        if (out.size() + code.size() > maxBytes)
            break;
        out += code;
    }
    return out;
}

// These are the double-byte pages in the list; in them a character takes one or two bytes, so
// sizes cannot be worked out from character counts.
bool BiffWorkbook::multiByteCodePage() const
{
    return m_codePage == 932 || m_codePage == 936 || m_codePage == 949 || m_codePage == 950;
}

// Reads the next bytes of cell records from the spool and hands them to
// sink(data, size) as they go into the file: LABEL texts in the code page.
template <typename Sink> void BiffWorkbook::finalCells(qint64 bytes, Sink sink)
{
    // The method reads exactly one sheet's bytes from the spool's current position, so callers
    // must rewind first and go through the sheets in order. A spool that ends early throws
    // ReportWriteFailure. Records other than labels pass through unchanged. Each label is rebuilt
    // in this scratch buffer as a 4-byte header, the 6 bytes of row, column and XF, the length at
    // offset 10, and the text from offset 12.
    QByteArray record(12 + MaxTextBytes, Qt::Uninitialized);
    while (bytes >= 4) {
        const char *head = m_cells.read(4);
        if (!head)
            throw ReportWriteFailure {QStringLiteral("cell records cut short")};
        char header[4];
        std::memcpy(header, head, 4);
        const quint16 id = qFromLittleEndian<quint16>(header);
        const quint16 size = qFromLittleEndian<quint16>(header + 2);
        const char *body = m_cells.read(size);
        if (!body)
            throw ReportWriteFailure {QStringLiteral("cell records cut short")};
        bytes -= 4 + size;
        if (id != PendingLabel) {
            sink(header, 4);
            sink(body, size);
            continue;
        }
        const quint16 length = qFromLittleEndian<quint16>(body + 6);
        char *out = record.data();
        // Row, column and XF are copied as they are; the UTF-16 length at body + 6 is replaced by
        // the byte count below.
        std::memcpy(out + 4, body, 6);
        const char *text = body + 8;
        qsizetype textBytes = 0;
        for (int i = 0; i < length; ++i) {
            const char16_t c = qFromLittleEndian<quint16>(text + i * 2);
            if (c < 0x80) {
                if (textBytes + 1 > MaxTextBytes)
                    break;
                out[12 + textBytes++] = char(c);
                continue;
            }
            const auto code = m_codes.constFind(c);
            const QByteArray bytes = code == m_codes.constEnd() ? QByteArray("?") : *code;
            if (textBytes + bytes.size() > MaxTextBytes)
                break;
            std::memcpy(out + 12 + textBytes, bytes.constData(), size_t(bytes.size()));
            textBytes += bytes.size();
        }
        qToLittleEndian(quint16(Label), out);
        // The body is the 8 bytes of row, column, XF and length, followed by the encoded text.
        qToLittleEndian(quint16(8 + textBytes), out + 2);
        qToLittleEndian(quint16(textBytes), out + 10);
        sink(out, 12 + textBytes);
    }
}

// The size of each sheet's cell records in the file. In a one-byte code
// page every character of a text takes one byte instead of two.
std::vector<qint64> BiffWorkbook::finalCellBytes()
{
    // One-byte example: "Hé" is spooled as 8 + 4 = 12 body bytes and ends up as 8 + 2 = 10, which
    // is cellBytes minus labelChars, 2.
    std::vector<qint64> sizes;
    if (!multiByteCodePage()) {
        for (const Sheet &sheet : m_sheets)
            sizes.push_back(sheet.cellBytes - sheet.labelChars);
        return sizes;
    }
    // The double-byte case runs the full conversion just to count its output, which leaves the
    // spool read through, so write() rewinds it again.
    m_cells.rewind();
    for (const Sheet &sheet : m_sheets) {
        qint64 size = 0;
        finalCells(sheet.cellBytes, [&size](const char *, qsizetype n) { size += n; });
        sizes.push_back(size);
    }
    return sizes;
}

// Each COLINFO record covers one column, with XF 15; DIMENSIONS takes the last row and column plus
// one.
QByteArray BiffWorkbook::sheetHead(const Sheet &sheet) const
{
    QByteArray out;
    addRecord(out, Bof, bofRecord(0x0010));
    for (int column = 0; column < sheet.widths.size(); ++column) {
        if (sheet.widths.at(column) == 0)
            continue;
        QByteArray d;
        add16(d, quint16(column));
        add16(d, quint16(column));
        add16(d, sheet.widths.at(column));
        add16(d, 15); // the default cell XF
        add16(d, 0);
        add16(d, 0);
        addRecord(out, ColInfo, d);
    }
    QByteArray dimensions;
    add16(dimensions, 0);
    add16(dimensions, quint16(sheet.lastRow + 1));
    add16(dimensions, 0);
    add16(dimensions, quint16(sheet.lastColumn + 1));
    add16(dimensions, 0);
    addRecord(out, Dimensions, dimensions);
    return out;
}

QByteArray BiffWorkbook::sheetTail(bool first) const
{
    QByteArray out;
    QByteArray window;
    // Grid lines, headings, zeros, automatic grid colour, outline symbols;
    // the first sheet is the selected and active one.
    add16(window, first ? 0x06B6 : 0x00B6);
    add16(window, 0);
    add16(window, 0);
    add32(window, 0);
    addRecord(out, Window2, window);
    addRecord(out, Eof, {});
    return out;
}

// Every BOUNDSHEET offset is a fixed 4 bytes, so the size of this block does not depend on the
// offset values. The XFs are laid out as XF 0 (the Normal style), style XFs 1–14, the default cell
// XF 15, and then one XF per Style from 16. Sheet names are cut to 31 bytes.
QByteArray BiffWorkbook::globals(const std::vector<quint32> &sheetOffsets) const
{
    QByteArray out;
    addRecord(out, Bof, bofRecord(0x0005));
    QByteArray codePage;
    add16(codePage, quint16(m_codePage));
    addRecord(out, CodePage, codePage);
    QByteArray window;
    add16(window, 0x0168);
    add16(window, 0x001E);
    add16(window, 0x3A5C);
    add16(window, 0x2328);
    add16(window, 0x0038); // horizontal and vertical scroll bars, sheet tabs
    add16(window, 0);
    add16(window, 0);
    add16(window, 1);
    add16(window, 0x0258);
    addRecord(out, Window1, window);
    // Fonts 0 to 3 and 5 (index 4 does not exist in the format): regular,
    // bold, regular, regular, regular.
    addRecord(out, Font, fontRecord(false));
    addRecord(out, Font, fontRecord(true));
    addRecord(out, Font, fontRecord(false));
    addRecord(out, Font, fontRecord(false));
    addRecord(out, Font, fontRecord(false));
    for (int i = 0; i < m_formats.size(); ++i) {
        QByteArray d;
        add16(d, quint16(FirstCustomFormat + i));
        d += shortString(encoded(m_formats.at(i), 255));
        addRecord(out, Format, d);
    }
    addRecord(out, Xf, xfRecord(0, 0, true, 0, 0x00));
    for (int i = 1; i < 15; ++i)
        addRecord(out, Xf, xfRecord(0, 0, true, 0, 0x3D));
    addRecord(out, Xf, xfRecord(0, 0, false, 0, 0x00));
    for (const Style &style : m_styles)
        addRecord(
            out, Xf, xfRecord(style.bold ? 1 : 0, style.format, false, quint8(style.align), 0x07));
    QByteArray normal;
    add16(normal, 0x8000); // built-in style on XF 0
    normal += char(0); // Normal
    normal += char(0xFF);
    addRecord(out, StyleRecord, normal);
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        QByteArray d;
        add32(d, sheetOffsets.at(i));
        d += char(0); // visible
        d += char(0); // worksheet
        d += shortString(encoded(m_sheets[i].name, 31));
        addRecord(out, BoundSheet, d);
    }
    addRecord(out, Eof, {});
    return out;
}

void BiffWorkbook::write(QIODevice &device)
{
    if (m_sheets.empty())
        addSheet(QStringLiteral("Sheet1"));
    // The code page must be chosen before sizes or globals, because both encode through m_codes.
    chooseCodePage();
    const std::vector<qint64> cellBytes = finalCellBytes();
    // The sheets' places depend on the size of the globals, which does not
    // depend on the places themselves.
    std::vector<quint32> offsets(m_sheets.size(), 0);
    // Offsets are all zero here; only the size counts.
    qint64 at = globals(offsets).size();
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        offsets[i] = quint32(at);
        at += sheetHead(m_sheets[i]).size() + cellBytes[i] + sheetTail(i == 0).size();
    }
    // The stream's total length is given up front.
    CompoundFileWriter out(device, QStringLiteral("Book"), at);
    out.append(globals(offsets));
    // Records are gathered into blocks, so that the device sees few writes.
    QByteArray block;
    block.reserve(SpoolFile::BlockSize);
    // When a record would overflow the block, the block is flushed first; a record bigger than a
    // block is still appended whole, and the block simply grows.
    const auto put = [&](const char *data, qsizetype size) {
        if (block.size() + size > SpoolFile::BlockSize) {
            out.append(block);
            block.resize(0);
        }
        block.append(data, size);
    };
    m_cells.rewind();
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const QByteArray head = sheetHead(m_sheets[i]);
        put(head.constData(), head.size());
        finalCells(m_sheets[i].cellBytes, put);
        const QByteArray tail = sheetTail(i == 0);
        put(tail.constData(), tail.size());
    }
    out.append(block);
    out.finish();
}
