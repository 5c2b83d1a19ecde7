/*
 * Builds FIT files byte by byte for tests. Definition messages write a local type's layout and
 * also store it in m_fields and m_developerSizes, and data and compressed messages use that stored
 * layout to size each value. So define() must come before data() or compressed() for the same
 * local type, and defining a local type again replaces its layout. file() wraps the records in a
 * little-endian header and checksums. activity() uses all of this to write a complete run.
 */
#include "FitBuilder.h"

#include "import/core/FitCrc.h"

#include <QTimeZone>

namespace {

// Writes the low size bytes of value, least significant first, whatever the builder's byte order.
// The header and checksums always use this order.
void putLittle(QByteArray &out, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(char(value >> (8 * i)));
}

// The Unix seconds of the FIT epoch. fitTime subtracts it because FIT times count from there.
constexpr qint64 FitEpoch = 631065600;

} // namespace

void FitBuilder::put(quint64 value, int size)
{
    for (int i = 0; i < size; ++i) {
        // Example: value 0x1234 with size 2 is written 0x12 then 0x34 when big-endian, and 0x34
        // then 0x12 otherwise.
        const int shift = m_bigEndian ? 8 * (size - 1 - i) : 8 * i;
        m_records.append(char(value >> shift));
    }
}

void FitBuilder::define(
    int localType, int globalNumber, const QList<Field> &fields, const QList<int> &developerSizes)
{
    // In the FIT record header, 0x40 marks a definition and 0x20 marks one that carries developer
    // fields. The local type fills the low bits, so it must be 0 to 15, like the two arrays.
    m_records.append(char(0x40 | (developerSizes.isEmpty() ? 0 : 0x20) | localType));
    m_records.append(char(0));
    // Architecture byte: 1 makes the reader take the following global number and data values as
    // big-endian.
    m_records.append(char(m_bigEndian ? 1 : 0));
    put(quint64(globalNumber), 2);
    m_records.append(char(fields.size()));
    for (const Field &f : fields) {
        m_records.append(char(f.number));
        m_records.append(char(f.size));
        m_records.append(char(f.baseType));
    }
    if (!developerSizes.isEmpty()) {
        m_records.append(char(developerSizes.size()));
        for (int i = 0; i < developerSizes.size(); ++i) {
            // Each developer field is written as its index, its size and developer data index 0.
            m_records.append(char(i));
            m_records.append(char(developerSizes.at(i)));
            m_records.append(char(0));
        }
    }
    m_fields[localType] = fields;
    m_developerSizes[localType] = developerSizes;
}

void FitBuilder::data(int localType, const QList<quint64> &values)
{
    m_records.append(char(localType));
    // values.value(i) gives 0 past the end of the list, so short lists are padded with zeros and
    // extra values are ignored.
    for (int i = 0; i < m_fields[localType].size(); ++i)
        put(values.value(i), m_fields[localType].at(i).size);
    for (int size : m_developerSizes[localType])
        m_records.append(QByteArray(size, '\0'));
}

void FitBuilder::compressed(int localType, quint32 timeOffset, const QList<quint64> &values)
{
    // A compressed-timestamp header: bit 7 set, local type in bits 5 and 6, and the time offset's
    // low five bits. Example: local type 1 with offset 37 gives 0x80 | 0x20 | 5 = 0xA5. Only local
    // types 0 to 3 fit here.
    m_records.append(char(0x80 | (localType << 5) | (timeOffset & 0x1F)));
    for (int i = 0; i < m_fields[localType].size(); ++i)
        put(values.value(i), m_fields[localType].at(i).size);
    for (int size : m_developerSizes[localType])
        m_records.append(QByteArray(size, '\0'));
}

QByteArray FitBuilder::file(int headerSize) const
{
    QByteArray out;
    out.append(char(headerSize));
    out.append(char(0x20)); // protocol 2.0
    putLittle(out, 2132, 2); // profile 21.32
    // The size counts the records only, without the header or the final checksum.
    putLittle(out, quint64(m_records.size()), 4);
    out.append(".FIT");
    // A 12-byte header has no checksum of its own. A 14-byte one ends with the checksum of its
    // first 12 bytes.
    if (headerSize >= 14)
        putLittle(out, FitCrc::of(out), 2);
    out.append(m_records);
    // The file checksum covers the header and all records.
    putLittle(out, FitCrc::of(out), 2);
    return out;
}

quint32 FitBuilder::fitTime(const QDateTime &utc)
{
    return quint32(utc.toSecsSinceEpoch() - FitEpoch);
}

QByteArray FitBuilder::activity(const QDateTime &start, int seconds, double metres, int laps,
    int utcOffsetSeconds, bool bigEndian)
{
    enum Local { FileId, Record, Lap, Session, Activity };
    FitBuilder b(bigEndian);
    const quint32 t0 = fitTime(start);
    b.define(FileId, 0, {{0, 1, Enum}, {1, 2, UInt16}, {4, 4, UInt32}});
    b.data(FileId, {4, 255, t0});
    b.define(Record, 20, {{253, 4, UInt32}, {5, 4, UInt32}, {3, 1, UInt8}});
    // The condition s <= seconds writes seconds + 1 records. Distance is in hundredths of a metre:
    // 1500 m over 600 s gives 75000 at s = 300. Heart rate cycles from 140 to 150.
    for (int s = 0; s <= seconds; ++s)
        b.data(
            Record, {t0 + quint32(s), quint64(metres * 100 * s / seconds), quint64(140 + s % 11)});
    b.define(Lap, 19,
        {{253, 4, UInt32}, {2, 4, UInt32}, {7, 4, UInt32}, {8, 4, UInt32}, {9, 4, UInt32},
            {15, 1, UInt8}});
    // Integer division: 600 s in 3 laps gives 200 s each, and any remainder is left out of the
    // laps. laps must not be 0.
    const int lapSeconds = seconds / laps;
    for (int i = 0; i < laps; ++i) {
        const quint32 lapStart = t0 + quint32(i * lapSeconds);
        // Each lap's values are its end time, start time, two durations in milliseconds, its share
        // of the distance in hundredths of a metre, and 145.
        b.data(Lap,
            {lapStart + quint32(lapSeconds), lapStart, quint64(lapSeconds) * 1000,
                quint64(lapSeconds) * 1000, quint64(metres * 100 / laps), 145});
    }
    b.define(Session, 18,
        {{253, 4, UInt32}, {2, 4, UInt32}, {5, 1, Enum}, {6, 1, Enum}, {7, 4, UInt32},
            {8, 4, UInt32}, {9, 4, UInt32}, {16, 1, UInt8}});
    const quint32 end = t0 + quint32(seconds);
    b.data(Session,
        {end, t0, 1, 0, quint64(seconds) * 1000, quint64(seconds) * 1000, quint64(metres * 100),
            145});
    b.define(Activity, 34, {{253, 4, UInt32}, {5, 4, UInt32}});
    // The value goes through qint64 so that a negative offset is subtracted before the result is
    // narrowed.
    b.data(Activity, {end, quint64(qint64(end) + utcOffsetSeconds)});
    return b.file();
}
