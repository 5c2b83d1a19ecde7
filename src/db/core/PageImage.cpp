#include "db/core/PageImage.h"

#include "app/core/FileName.h"
#include "db/core/DbError.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr int HeaderSize = 100;
constexpr int MinPageSize = 512;
constexpr int MaxPageSize = 65536;
constexpr int PageSizeAt = 16;
constexpr int ReservedAt = 20;
constexpr int FreelistTrunkAt = 32;
constexpr int TextEncodingAt = 56;
constexpr char Magic[] = "SQLite format 3";

// The header's page size holds when at least this share of the pages that
// read as b-tree pages under the best size also read so under it.
constexpr double HeaderSizeShare = 0.9;

quint16 read16(const uchar *at)
{
    return qFromBigEndian<quint16>(at);
}

bool isBtreeKind(uchar kind)
{
    return kind == 0x02 || kind == 0x05 || kind == 0x0a || kind == 0x0d;
}

int headerPageSize(const QByteArray &header)
{
    const int raw = read16(reinterpret_cast<const uchar *>(header.constData()) + PageSizeAt);
    const int size = raw == 1 ? MaxPageSize : raw;
    return size >= MinPageSize && (size & (size - 1)) == 0 ? size : 0;
}

} // namespace

PageImage::PageImage(const QString &path)
{
    if (!FileName::openForReading(m_file, path))
        DbError::raise(DbError::FileNotFound, {path});
    m_size = m_file.size();
    if (m_size > 0) {
        m_data = m_file.map(0, m_size);
        if (!m_data)
            DbError::raise(DbError::FileNotFound, {path});
    }
    m_header = QByteArray(
        reinterpret_cast<const char *>(m_data), int(std::min<qint64>(m_size, HeaderSize)));
    m_header.append(QByteArray(HeaderSize - m_header.size(), '\0'));
    m_pageSize = inferPageSize();
    const bool magic = m_header.startsWith(QByteArray(Magic, sizeof Magic));
    // Space reserved at the end of each page is trusted only from a header
    // that names the page size the pages show.
    const int reserved = uchar(m_header.at(ReservedAt));
    if (magic && headerPageSize(m_header) == m_pageSize && reserved < m_pageSize - 480)
        m_reserved = reserved;
    m_pageCount = quint32((m_size + m_pageSize - 1) / m_pageSize);
    const quint32 encoding = qFromBigEndian<quint32>(
        reinterpret_cast<const uchar *>(m_header.constData()) + TextEncodingAt);
    m_encoding = encoding >= 1 && encoding <= 3 ? int(encoding) : 1;
    if (m_size % m_pageSize != 0) {
        const qint64 start = qint64(m_pageCount - 1) * m_pageSize;
        m_lastPage
            = QByteArray(reinterpret_cast<const char *>(m_data) + start, int(m_size - start));
        m_lastPage.append(QByteArray(m_pageSize - m_lastPage.size(), '\0'));
    }
}

PageImage::~PageImage() = default;

quint32 PageImage::freelistTrunk() const
{
    return qFromBigEndian<quint32>(
        reinterpret_cast<const uchar *>(m_header.constData()) + FreelistTrunkAt);
}

const uchar *PageImage::page(quint32 number) const
{
    if (number == 0 || number > m_pageCount)
        return nullptr;
    if (number == m_pageCount && !m_lastPage.isEmpty())
        return reinterpret_cast<const uchar *>(m_lastPage.constData());
    return m_data + qint64(number - 1) * m_pageSize;
}

bool PageImage::looksLikeBtree(const uchar *page, int headerAt, int pageSize)
{
    const uchar *header = page + headerAt;
    if (!isBtreeKind(header[0]))
        return false;
    const bool interior = header[0] == 0x02 || header[0] == 0x05;
    const int pointersAt = headerAt + (interior ? 12 : 8);
    const int cells = read16(header + 3);
    const int contentAt = read16(header + 5) == 0 ? MaxPageSize : read16(header + 5);
    if (pointersAt + 2 * cells > pageSize || contentAt > pageSize)
        return false;
    if (cells > 0 && contentAt < pointersAt + 2 * cells)
        return false;
    for (int i = 0; i < cells; ++i) {
        const int cell = read16(page + pointersAt + 2 * i);
        if (cell < pointersAt + 2 * cells || cell + 4 > pageSize)
            return false;
    }
    return true;
}

int PageImage::countBtreePages(int pageSize) const
{
    int count = 0;
    for (qint64 at = 0; at + pageSize <= m_size; at += pageSize) {
        if (looksLikeBtree(m_data + at, at == 0 ? HeaderSize : 0, pageSize))
            ++count;
    }
    return count;
}

// Cells lie at the end of their page, so a size below the true one puts the
// cells of most pages outside them, and one above it reads every second
// page only: the true size reads the most pages.
int PageImage::inferPageSize() const
{
    const int named = headerPageSize(m_header);
    int best = named ? named : 4096;
    int bestCount = named ? countBtreePages(named) : -1;
    const int namedCount = bestCount;
    for (int size = MinPageSize; size <= MaxPageSize; size *= 2) {
        if (size == named)
            continue;
        const int count = countBtreePages(size);
        if (count > bestCount) {
            best = size;
            bestCount = count;
        }
    }
    if (named && namedCount >= HeaderSizeShare * bestCount)
        return named;
    return best;
}
