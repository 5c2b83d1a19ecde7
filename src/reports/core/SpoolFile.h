#pragma once

#include <QByteArray>
#include <QTemporaryFile>

// A temporary file that holds what a writer cannot put into its file yet
// (rows whose head needs their count), so that a long report never lies
// whole in memory. Bytes are gathered in a buffer and go to the file a block
// at a time; after rewind() they are read back in order, as often as needed.
// A file that cannot be written or read throws ReportWriteFailure.
class SpoolFile
{
public:
    static constexpr qsizetype BlockSize = 1 << 20;

    SpoolFile();

    // Room for size (at most BlockSize) more bytes at the end, to be filled at once.
    char *extend(qsizetype size)
    {
        if (m_buffer.size() + size > BlockSize)
            spill();
        const qsizetype at = m_buffer.size();
        m_buffer.resize(at + size);
        return m_buffer.data() + at;
    }
    void append(const char *data, qsizetype size);
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }
    qint64 size() const { return m_spilled + m_buffer.size(); }

    // Reading from the first byte.
    void rewind();
    // The next size (at most BlockSize) bytes; nullptr when fewer are left.
    const char *read(qsizetype size);
    // Every byte, in blocks, to sink(data, size).
    template <typename Sink> void copyTo(Sink sink)
    {
        rewind();
        for (qint64 left = size(); left > 0;) {
            const qsizetype step = qsizetype(qMin<qint64>(left, BlockSize));
            sink(read(step), step);
            left -= step;
        }
    }

private:
    void spill();
    void open();
    void fill();

    QTemporaryFile m_file;
    QByteArray m_buffer; // written after the file's bytes
    qint64 m_spilled = 0;
    QByteArray m_block; // read back
    qsizetype m_blockAt = 0;
};
