#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class QIODevice;

// Writes a compound file (the container of the binary Office file formats,
// version 3: 512-byte sectors) holding one stream at the top level. A stream
// under 4096 bytes goes into the mini stream of 64-byte sectors, as the
// format requires; larger ones take regular sectors. The sector allocation
// table grows over as many sectors as needed, chained through DIFAT sectors
// beyond the header's 109 entries.
//
// The stream's size is given first; its bytes then go straight to the device
// as they are appended, and finish() writes the tables after them.
class CompoundFileWriter
{
public:
    CompoundFileWriter(QIODevice &device, const QString &streamName, qint64 streamSize);

    void append(const char *data, qsizetype size);
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }
    // After exactly the stream's size was appended.
    void finish();

    static void write(QIODevice &device, const QString &streamName, const QByteArray &stream);

private:
    quint32 miniFatStart() const { return quint32(m_dataSectors); }
    quint32 directoryStart() const { return miniFatStart() + quint32(m_miniFatSectors); }
    quint32 fatStart() const { return directoryStart() + 1; }
    quint32 difatStart() const { return fatStart() + quint32(m_fatSectors); }

    QIODevice &m_device;
    QString m_streamName;
    qint64 m_streamSize;
    bool m_mini;
    int m_dataSectors = 0;
    int m_miniSectors = 0;
    int m_miniFatSectors = 0;
    int m_fatSectors = 1;
    int m_difatSectors = 0;
    qint64 m_written = 0;
};
