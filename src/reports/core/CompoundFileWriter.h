#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes a compound file (the container of the binary Office file formats,
// version 3: 512-byte sectors) holding one stream at the top level. A stream
// under 4096 bytes goes into the mini stream of 64-byte sectors, as the
// format requires; larger ones take regular sectors. The sector allocation
// table grows over as many sectors as needed, chained through DIFAT sectors
// beyond the header's 109 entries.
class CompoundFileWriter
{
public:
    static void write(QIODevice &device, const QString &streamName, const QByteArray &stream);
};
