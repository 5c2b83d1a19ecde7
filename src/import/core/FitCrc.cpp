/*
 * Computes the FIT checksum one byte at a time, from a 256-entry table that the compiler builds
 * once.
 */
#include "import/core/FitCrc.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table {};
    for (unsigned i = 0; i < 256; ++i) {
        quint16 crc = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> Table = makeTable();

} // namespace

quint16 FitCrc::update(quint16 crc, QByteArrayView bytes)
{
    // The low byte of crc, xored with the input byte, picks the table entry, and the high byte
    // shifts down into it.
    for (const char c : bytes)
        crc = quint16((crc >> 8) ^ Table[(crc ^ quint8(c)) & 0xFF]);
    return crc;
}
