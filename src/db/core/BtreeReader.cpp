/*
 * Decodes SQLite b-tree pages straight from a PageImage, so that rows can be read without the
 * engine. kind classifies a page by its type byte, or as DamagedTableLeaf when a table leaf's
 * header fails PageImage's checks; children gives an interior table page's child pages for a walk
 * down the tree. cells and cellAt decode leaf cells through readCell: it reads the two size
 * varints, splits the payload into a local part and an overflow part, gathers the rest in payload
 * and parses the record in decodeRecord. Each step refuses a cell whose sizes would reach past the
 * page.
 */
#include "db/core/BtreeReader.h"

#include "db/core/PageImage.h"

#include <QSet>
#include <QtEndian>

namespace {

// Far beyond any row of a workout database; a larger size is damage.
constexpr qint64 MaxPayload = 1 << 30;

quint16 read16(const uchar *at)
{
    return qFromBigEndian<quint16>(at);
}

quint32 read32(const uchar *at)
{
    return qFromBigEndian<quint32>(at);
}

// Reads a varint of at most 9 bytes ending before end; 0 when it does not fit.
int readVarint(const uchar *at, const uchar *end, qint64 *value)
{
    quint64 v = 0;
    // Each of the first eight bytes adds 7 bits, its high bit meaning more follow; a ninth byte
    // adds all 8. Bytes 0x81 0x00 give (1 << 7) | 0 = 128 in 2 bytes.
    for (int i = 0; i < 9; ++i) {
        // Checked before each byte is read, so a varint cut off by end yields 0 and nothing past
        // end is touched.
        if (at + i >= end)
            return 0;
        if (i == 8) {
            v = (v << 8) | at[i];
            *value = qint64(v);
            return 9;
        }
        v = (v << 7) | (at[i] & 0x7f);
        if (!(at[i] & 0x80)) {
            *value = qint64(v);
            return i + 1;
        }
    }
    return 0;
}

// Bytes a value of a serial type takes; -1 for the reserved types.
qint64 serialSize(qint64 type)
{
    // Types 0, 8 and 9 have no body bytes (null, 0, 1); 1 to 6 are integers of 1, 2, 3, 4, 6 and 8
    // bytes; 7 is an 8-byte double; 10 and 11 are reserved. From 12 on, the size is (type − 12) /
    // 2: type 19 is 3 bytes of text.
    static constexpr int Fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1};
    if (type < 12)
        return type < 0 ? -1 : Fixed[type];
    return (type - 12) / 2;
}

qint64 signedInteger(const uchar *at, int bytes)
{
    // Starts at all ones when the first byte is negative, so shifting the bytes in sign-extends:
    // the single byte 0xff gives -1.
    qint64 v = (at[0] & 0x80) ? -1 : 0;
    for (int i = 0; i < bytes; ++i)
        v = qint64(quint64(v) << 8) | at[i];
    return v;
}

} // namespace

BtreeReader::BtreeReader(const PageImage &image)
    : m_image(image)
{
}

BtreeReader::Kind BtreeReader::kind(quint32 number) const
{
    const uchar *page = m_image.page(number);
    const int headerAt = PageImage::btreeHeaderAt(number);
    if (!page)
        return Kind::Other;
    // Only a failing page whose type byte says table leaf is read as damaged; any other failing
    // page is Other, and its content is never read.
    if (!PageImage::looksLikeBtree(page, headerAt, m_image.pageSize()))
        return page[headerAt] == 0x0d ? Kind::DamagedTableLeaf : Kind::Other;
    switch (page[headerAt]) {
    case 0x0d:
        return Kind::TableLeaf;
    case 0x05:
        return Kind::TableInterior;
    case 0x0a:
        return Kind::IndexLeaf;
    // Any type byte other than the three above that passes looksLikeBtree is reported as an index
    // interior page.
    default:
        return Kind::IndexInterior;
    }
}

QList<quint32> BtreeReader::children(quint32 number) const
{
    QList<quint32> pages;
    if (kind(number) != Kind::TableInterior)
        return pages;
    const uchar *page = m_image.page(number);
    const int headerAt = PageImage::btreeHeaderAt(number);
    // The cell count sits 3 bytes into the header. Interior pages have a 12-byte header, so the
    // pointer array starts at headerAt + 12, and each cell begins with its 4-byte left child page
    // number.
    const int cells = read16(page + headerAt + 3);
    for (int i = 0; i < cells; ++i)
        pages << read32(page + read16(page + headerAt + 12 + 2 * i));
    // The right-most child, stored at header offset 8, is added last.
    pages << read32(page + headerAt + 8);
    return pages;
}

QList<BtreeReader::Cell> BtreeReader::cells(quint32 number, int *unreadable) const
{
    QList<Cell> found;
    const Kind pageKind = kind(number);
    if (pageKind == Kind::DamagedTableLeaf)
        return cellsOfDamagedLeaf(number);
    if (pageKind != Kind::TableLeaf)
        return found;
    const uchar *page = m_image.page(number);
    const int headerAt = PageImage::btreeHeaderAt(number);
    // A leaf header is 8 bytes long, so its pointer array starts at headerAt + 8.
    const int count = read16(page + headerAt + 3);
    for (int i = 0; i < count; ++i) {
        Cell cell;
        // *unreadable is added to and never reset, so a caller can total it over many pages; it
        // must point at a counter.
        if (readCell(page, read16(page + headerAt + 8 + 2 * i), &cell))
            found << cell;
        else
            ++*unreadable;
    }
    return found;
}

// A leaf whose header does not hold (a cell count or content start that
// cannot be): every slot of the pointer array up to the lowest cell met is
// tried, and what decodes is taken.
QList<BtreeReader::Cell> BtreeReader::cellsOfDamagedLeaf(quint32 number) const
{
    QList<Cell> found;
    const uchar *page = m_image.page(number);
    const int headerAt = PageImage::btreeHeaderAt(number);
    const int usable = m_image.usableSize();
    const int pointersAt = headerAt + 8;
    const int contentAt = read16(page + headerAt + 5);
    // The stated content start bounds the scan only when it lies between the pointer array and the
    // usable end; otherwise the whole usable area is scanned.
    int limit = contentAt > pointersAt && contentAt <= usable ? contentAt : usable;
    QSet<int> tried;
    for (int slot = pointersAt; slot + 2 <= limit; slot += 2) {
        const int at = read16(page + slot);
        // A pointer must lie past its own slot and leave room for at least 4 bytes of cell; each
        // offset is decoded once.
        if (at < slot + 2 || at + 4 > usable || tried.contains(at))
            continue;
        tried.insert(at);
        Cell cell;
        if (readCell(page, at, &cell)) {
            found << cell;
            // Cells lie above the pointer array, so a decoded cell at offset at moves the bound
            // down: with a first cell at 3000, no slot from 2999 on is read.
            limit = std::min(limit, at);
        }
    }
    return found;
}

bool BtreeReader::cellAt(quint32 number, int at, Cell *cell) const
{
    const uchar *page = m_image.page(number);
    return page && at >= 0 && at + 4 <= m_image.usableSize() && readCell(page, at, cell);
}

bool BtreeReader::readCell(const uchar *page, int at, Cell *cell) const
{
    cell->at = at;
    cell->values.clear();
    const int usable = m_image.usableSize();
    const uchar *end = page + usable;
    qint64 size = 0;
    const int sizeBytes = readVarint(page + at, end, &size);
    // A zero, negative or over-limit size is refused before any payload length is worked out from
    // it.
    if (sizeBytes == 0 || size <= 0 || size > MaxPayload)
        return false;
    const int rowidBytes = readVarint(page + at + sizeBytes, end, &cell->rowid);
    if (rowidBytes == 0)
        return false;
    // How much of the payload stays on the page: the format's rule for table leaves.
    const qint64 maxLocal = usable - 35;
    // SQLite's table-leaf rule. With a usable size of 4096, maxLocal is 4061 and minLocal is 4084
    // * 32 / 255 − 23 = 489. A 10000-byte payload keeps 489 + 9511 % 4092 = 1816 bytes here, and
    // the rest goes to overflow pages.
    const qint64 minLocal = (qint64(usable - 12) * 32 / 255) - 23;
    qint64 local = size;
    if (size > maxLocal) {
        local = minLocal + (size - minLocal) % (usable - 4);
        if (local > maxLocal)
            local = minLocal;
    }
    const int start = at + sizeBytes + rowidBytes;
    // The local part, plus the 4-byte first overflow page number when the payload spills, must end
    // inside the usable area.
    if (start + local + (local < size ? 4 : 0) > usable)
        return false;
    bool whole = true;
    const QByteArray bytes = payload(page, start, size, int(local), &whole);
    cell->complete = whole;
    // A cell whose chain broke is still decoded; complete tells the caller that its later values
    // are null.
    return decodeRecord(bytes, size, cell);
}

// The payload as far as it can be read: the page's part, then each overflow
// page in turn until the size is reached or the chain breaks.
QByteArray BtreeReader::payload(
    const uchar *page, int at, qint64 size, int local, bool *whole) const
{
    QByteArray bytes(reinterpret_cast<const char *>(page + at), local);
    if (local == size)
        return bytes;
    // Each overflow page starts with the 4-byte number of the next page, which leaves usable − 4
    // bytes of payload per page.
    const int room = m_image.usableSize() - 4;
    quint32 next = read32(page + at + local);
    QSet<quint32> seen;
    while (bytes.size() < size) {
        const uchar *overflow = m_image.page(next);
        // Stops at a page that cannot be had, at page 1 (the file header page), or at a page
        // already visited, so that a looping chain ends.
        if (!overflow || next == 1 || seen.contains(next)) {
            *whole = false;
            break;
        }
        seen.insert(next);
        // The last page gives only the bytes still owed.
        const int take = int(std::min<qint64>(room, size - bytes.size()));
        bytes.append(reinterpret_cast<const char *>(overflow + 4), take);
        next = read32(overflow);
    }
    return bytes;
}

bool BtreeReader::decodeRecord(const QByteArray &payload, qint64 size, Cell *cell) const
{
    const auto *data = reinterpret_cast<const uchar *>(payload.constData());
    const uchar *end = data + payload.size();
    qint64 headerSize = 0;
    int at = readVarint(data, end, &headerSize);
    // The header size must cover its own varint and fit within both the stated size and the bytes
    // actually read.
    if (at == 0 || headerSize < at || headerSize > size || headerSize > payload.size())
        return false;
    QList<qint64> types;
    qint64 body = 0;
    while (at < headerSize) {
        qint64 type = 0;
        // Type varints are read only up to the header end, so a type cannot run into the body.
        const int n = readVarint(data + at, data + headerSize, &type);
        const qint64 bytes = n ? serialSize(type) : -1;
        if (bytes < 0)
            return false;
        at += n;
        body += bytes;
        types << type;
    }
    // A payload longer than its values is taken (its stated size was
    // damaged); one too short for them is not.
    if (types.isEmpty() || headerSize + body > size)
        return false;
    qint64 offset = headerSize;
    for (qint64 type : types) {
        const qint64 bytes = serialSize(type);
        QVariant value;
        // A value past the bytes actually read stays null but is still listed, which keeps every
        // value at its column position.
        if (offset + bytes <= payload.size()) {
            const uchar *v = data + offset;
            if (type >= 1 && type <= 6)
                value = signedInteger(v, int(bytes));
            else if (type == 7)
                value = qFromBigEndian<double>(v);
            else if (type == 8 || type == 9)
                value = qint64(type - 8);
            else if (type >= 13 && (type & 1)) {
                const char *text = reinterpret_cast<const char *>(v);
                // Encoding 1 is decoded as UTF-8 and 2 as UTF-16 as stored; for any other value
                // each byte pair is swapped before the UTF-16 decode.
                if (m_image.textEncoding() == 1)
                    value = QString::fromUtf8(text, bytes);
                else if (m_image.textEncoding() == 2)
                    value = QString::fromUtf16(reinterpret_cast<const char16_t *>(text), bytes / 2);
                else {
                    QByteArray swapped(text, bytes);
                    for (int i = 0; i + 1 < swapped.size(); i += 2)
                        std::swap(swapped[i], swapped[i + 1]);
                    value = QString::fromUtf16(
                        reinterpret_cast<const char16_t *>(swapped.constData()), bytes / 2);
                }
            } else if (type >= 12)
                value = QByteArray(reinterpret_cast<const char *>(v), bytes);
        }
        cell->values << value;
        offset += bytes;
    }
    return true;
}
