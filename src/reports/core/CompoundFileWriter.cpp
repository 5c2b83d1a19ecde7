/*
 * Lays out a one-stream compound file sector by sector. The constructor computes how many sectors
 * each part needs and writes the header at once. The caller then appends the stream bytes, which
 * land from sector 0 onward, and finish() pads them and writes the mini allocation table, the
 * directory, the allocation table and any DIFAT sectors. Sector numbers come from the ...Start()
 * helpers, which follow that same order, so the counts fixed in the constructor must not change
 * afterwards.
 */
#include "reports/core/CompoundFileWriter.h"

#include <QIODevice>
#include <QtEndian>
#include <vector>

namespace {

constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int SectorSize = 512;
constexpr int MiniSectorSize = 64;
constexpr int MiniStreamCutoff = 4096;
constexpr int EntriesPerSector = SectorSize / 4;
constexpr int HeaderDifatEntries = 109;
constexpr int DirectoryEntrySize = 128;
// One directory sector holds four 128-byte entries: the root, the stream and two empty ones.
constexpr int DirectorySectors = 1;

// Rounds up: 1000 bytes at 64 give 16 sectors, and 0 bytes give 0.
int sectorsFor(qint64 bytes, int size)
{
    return int((bytes + size - 1) / size);
}

void put16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}

void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

// The name is stored as UTF-16 from offset 0 and cut to 31 units, so the terminating zero still
// fits in 64 bytes. The length at 64 counts bytes including that zero: "Book" gives 10. Both
// sibling links are NoStream, and only the child link varies.
QByteArray directoryEntry(
    const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(DirectoryEntrySize, '\0');
    const QString n = name.left(31);
    for (int i = 0; i < n.size(); ++i)
        put16(e, i * 2, n.at(i).unicode());
    put16(e, 64, quint16((n.size() + 1) * 2));
    e[66] = char(type);
    e[67] = 1; // black
    put32(e, 68, NoStream);
    put32(e, 72, NoStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

// An unused entry: zero bytes except sibling and child links set to NoStream.
QByteArray emptyEntry()
{
    QByteArray e(DirectoryEntrySize, '\0');
    put32(e, 68, NoStream);
    put32(e, 72, NoStream);
    put32(e, 76, NoStream);
    return e;
}

// Marks a chain of consecutive sectors in an allocation table.
void chain(std::vector<quint32> &table, quint32 first, int count)
{
    // With first 5 and count 3, entry 5 points to 6, 6 points to 7 and 7 is EndOfChain; a count of
    // 0 writes nothing.
    for (int i = 0; i < count; ++i)
        table[first + i] = i + 1 < count ? first + i + 1 : EndOfChain;
}

} // namespace

// The header is written here, so the stream bytes must be appended directly after construction;
// its sector 0 starts at byte 512 of the device.
CompoundFileWriter::CompoundFileWriter(
    QIODevice &device, const QString &streamName, qint64 streamSize)
    : m_device(device)
    , m_streamName(streamName)
    , m_streamSize(streamSize)
    , m_mini(streamSize < MiniStreamCutoff)
{
    // What lies in regular sectors, in this order: the stream (or the mini
    // stream holding it), the mini allocation table, the directory, the
    // allocation table, the DIFAT sectors.
    m_miniSectors = m_mini ? sectorsFor(streamSize, MiniSectorSize) : 0;
    // A 1000-byte stream takes 16 mini sectors (1024 bytes). These fill 2 regular sectors of mini
    // stream, and their 16 four-byte entries fit in 1 mini allocation sector.
    m_dataSectors = m_mini ? sectorsFor(qint64(m_miniSectors) * MiniSectorSize, SectorSize)
                           : sectorsFor(streamSize, SectorSize);
    m_miniFatSectors = m_mini ? sectorsFor(qint64(m_miniSectors) * 4, SectorSize) : 0;
    // The allocation table must also count its own sectors and the DIFAT sectors, so it grows one
    // sector at a time until 128 entries per sector cover the total. For 100000 bytes there are
    // 196 data sectors; one FAT sector gives a total of 198 against 128 entries, two give 199
    // against 256, so two are used.
    for (;;) {
        // Each DIFAT sector holds 127 FAT sector numbers, its last slot linking to the next.
        m_difatSectors = m_fatSectors > HeaderDifatEntries
            ? sectorsFor(m_fatSectors - HeaderDifatEntries, EntriesPerSector - 1)
            : 0;
        const qint64 total = qint64(m_dataSectors) + m_miniFatSectors + DirectorySectors
            + m_fatSectors + m_difatSectors;
        if (qint64(m_fatSectors) * EntriesPerSector >= total)
            break;
        ++m_fatSectors;
    }

    QByteArray header(SectorSize, '\0');
    const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(header.data(), signature, sizeof signature);
    put16(header, 0x18, 0x003E);
    put16(header, 0x1A, 0x0003);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, 9);
    put16(header, 0x20, 6);
    put32(header, 0x2C, quint32(m_fatSectors));
    put32(header, 0x30, directoryStart());
    put32(header, 0x38, MiniStreamCutoff);
    put32(header, 0x3C, m_mini ? miniFatStart() : EndOfChain);
    put32(header, 0x40, quint32(m_miniFatSectors));
    put32(header, 0x44, m_difatSectors > 0 ? difatStart() : EndOfChain);
    put32(header, 0x48, quint32(m_difatSectors));
    // The header lists the first 109 FAT sectors; the rest go in DIFAT sectors.
    for (int i = 0; i < HeaderDifatEntries; ++i)
        put32(header, 0x4C + i * 4, i < m_fatSectors ? fatStart() + quint32(i) : FreeSector);
    m_device.write(header);
}

void CompoundFileWriter::append(const char *data, qsizetype size)
{
    m_device.write(data, size);
    m_written += size;
}

void CompoundFileWriter::finish()
{
    // The stream fills whole sectors (mini sectors first, for a mini stream).
    const qint64 padding = qint64(m_dataSectors) * SectorSize - m_written;
    if (padding > 0)
        m_device.write(QByteArray(qsizetype(padding), '\0'));

    if (m_mini) {
        // Filling with 0xFF leaves every unused entry as FreeSector; the mini sectors chain
        // consecutively.
        QByteArray miniFat(m_miniFatSectors * SectorSize, '\xFF');
        for (int i = 0; i < m_miniSectors; ++i)
            put32(miniFat, i * 4, i + 1 < m_miniSectors ? quint32(i + 1) : EndOfChain);
        m_device.write(miniFat);
    }

    QByteArray directory;
    // With a mini stream, the root entry owns it from sector 0, sized in whole mini sectors (1024
    // for a 1000-byte stream). Without one, it has no start and a size of 0. The stream entry
    // starts at 0 either way: mini sector 0 or regular sector 0.
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, m_mini ? 0 : EndOfChain,
        m_mini ? quint32(m_miniSectors * MiniSectorSize) : 0);
    directory += directoryEntry(m_streamName, 2, NoStream, 0, quint32(m_streamSize));
    directory += emptyEntry();
    directory += emptyEntry();
    m_device.write(directory);

    // The table spans whole FAT sectors; entries past the last used sector stay FreeSector. With
    // no mini stream the mini chain has count 0 and marks nothing.
    std::vector<quint32> fat(size_t(m_fatSectors) * EntriesPerSector, FreeSector);
    chain(fat, 0, m_dataSectors);
    chain(fat, miniFatStart(), m_miniFatSectors);
    chain(fat, directoryStart(), DirectorySectors);
    for (int i = 0; i < m_fatSectors; ++i)
        fat[fatStart() + i] = FatSector;
    for (int i = 0; i < m_difatSectors; ++i)
        fat[difatStart() + i] = DifatSector;
    QByteArray fatBytes(m_fatSectors * SectorSize, '\0');
    for (size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, int(i * 4), fat[i]);
    m_device.write(fatBytes);

    // FAT sector numbers beyond the header's, 127 a sector, each sector
    // ending with the number of the next.
    for (int d = 0; d < m_difatSectors; ++d) {
        QByteArray sector(SectorSize, '\xFF');
        for (int i = 0; i < EntriesPerSector - 1; ++i) {
            const int fatIndex = HeaderDifatEntries + d * (EntriesPerSector - 1) + i;
            if (fatIndex < m_fatSectors)
                put32(sector, i * 4, fatStart() + quint32(fatIndex));
        }
        put32(sector, SectorSize - 4,
            d + 1 < m_difatSectors ? difatStart() + quint32(d + 1) : EndOfChain);
        m_device.write(sector);
    }
}

// One-shot form for a stream already held in memory.
void CompoundFileWriter::write(
    QIODevice &device, const QString &streamName, const QByteArray &stream)
{
    CompoundFileWriter writer(device, streamName, stream.size());
    writer.append(stream);
    writer.finish();
}
