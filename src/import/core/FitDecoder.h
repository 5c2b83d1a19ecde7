#pragma once

#include "import/core/FitMessage.h"

#include <QByteArrayView>
#include <array>
#include <functional>

// Decoder of the FIT protocol (Flexible and Interoperable Data Transfer), the
// binary format of most sport watches and bike computers.
//
// A file is a header, a run of records and a checksum; several such files
// may follow one another. The header gives its own size (12 or 14 bytes), the
// protocol and profile versions, the size of the records, the text ".FIT"
// and, in 14 bytes, a checksum of the first 12. The file's checksum covers
// header and records. Every record starts with a one-byte header:
//   bit 7 set: a data message with a compressed timestamp: bits 5-6 the local
//     type, bits 0-4 the seconds since the last full timestamp (modulo 32);
//   bit 6 set: a definition of local type bits 0-3, with developer fields
//     when bit 5 is set;
//   otherwise: a data message of local type bits 0-3.
// A definition gives the byte order (0 little-endian, 1 big-endian) and the
// global message number, then three bytes per field: number, size and base
// type, then as many for developer fields, whose values are skipped.
//
// Nothing is allocated from what the file claims: every size is checked
// against the bytes actually there, and definitions are bounded by the 16
// local types. Damaged or truncated input throws ImportError.
class FitDecoder
{
public:
    using Handler = std::function<void(const FitMessage &)>;

    // Calls the handler for every data message, in file order.
    static void decode(QByteArrayView data, const Handler &handler);

    // Seconds between the Unix epoch and the FIT epoch, 31 December 1989 UTC.
    static constexpr qint64 EpochOffset = 631065600;
    // Times below this count seconds since the device was switched on.
    static constexpr quint32 MinimumDateTime = 0x10000000;

private:
    explicit FitDecoder(const Handler &handler)
        : m_handler(handler)
    {
    }

    // Decodes one file from the start of data; returns the bytes it used.
    qsizetype decodeFile(QByteArrayView data);
    void decodeRecords(QByteArrayView records);
    qsizetype readDefinition(QByteArrayView records, qsizetype at, quint8 header);
    qsizetype readData(
        QByteArrayView records, qsizetype at, int localType, std::optional<quint32> timestamp);

    const Handler &m_handler;
    std::array<FitDefinition, 16> m_definitions;
    std::array<bool, 16> m_defined {};
    std::optional<quint32> m_lastTimestamp;
};
