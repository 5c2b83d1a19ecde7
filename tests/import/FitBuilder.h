#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

// Writes FIT data for tests and benchmarks that need what the fixture files
// do not show: big-endian definitions, compressed timestamps, chained files,
// damaged and hostile headers, and many files of one hour each.
class FitBuilder
{
public:
    struct Field
    {
        int number;
        int size;
        int baseType;
    };

    // Base types of the protocol.
    static constexpr int Enum = 0x00;
    static constexpr int UInt8 = 0x02;
    static constexpr int UInt16 = 0x84;
    static constexpr int SInt32 = 0x85;
    static constexpr int UInt32 = 0x86;
    static constexpr int String = 0x07;

    explicit FitBuilder(bool bigEndian = false)
        : m_bigEndian(bigEndian)
    {
    }

    // A definition of local type, with developer fields of the given sizes.
    void define(int localType, int globalNumber, const QList<Field> &fields,
        const QList<int> &developerSizes = {});
    // A data message: one value per field (developer fields get zeros).
    void data(int localType, const QList<quint64> &values);
    // A data message whose header carries the low five bits of its time.
    void compressed(int localType, quint32 timeOffset, const QList<quint64> &values);
    void raw(const QByteArray &bytes) { m_records += bytes; }

    const QByteArray &records() const { return m_records; }
    // Header (12 or 14 bytes, with its checksum), records and file checksum.
    QByteArray file(int headerSize = 14) const;

    // FIT seconds of a UTC time.
    static quint32 fitTime(const QDateTime &utc);

    // A run as a device writes it: file id, one record a second with
    // distance and heart rate, evenly long laps, the session and the activity
    // message (with the clock's offset from UTC).
    static QByteArray activity(const QDateTime &start, int seconds, double metres, int laps,
        int utcOffsetSeconds = 0, bool bigEndian = false);

private:
    void put(quint64 value, int size);

    bool m_bigEndian;
    QByteArray m_records;
    QList<Field> m_fields[16];
    QList<int> m_developerSizes[16];
};
