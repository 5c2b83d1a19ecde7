#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The 16-bit checksum of FIT files (polynomial 0x8005 taken bit-reversed,
// starting from 0), kept over the file header and over the whole file.
namespace FitCrc {

quint16 update(quint16 crc, QByteArrayView bytes);
inline quint16 of(QByteArrayView bytes)
{
    return update(0, bytes);
}

} // namespace FitCrc
