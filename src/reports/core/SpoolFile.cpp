/*
 * Collects bytes in an in-memory buffer of at most BlockSize. When the buffer would overflow, it
 * is spilled to a temporary file at offset m_spilled. rewind() spills the rest and seeks to 0,
 * after which read() serves bytes from m_block, which fill() tops up from the file. A spool that
 * never spilled is read straight from m_buffer. Every open, seek, write, flush or read failure
 * throws ReportWriteFailure with the file's error text.
 */
#include "reports/core/SpoolFile.h"

#include "reports/core/ReportWriter.h"

#include <QDir>
#include <cstring>

SpoolFile::SpoolFile()
    : m_file(QDir::tempPath() + QStringLiteral("/veltro-report-XXXXXX"))
{
    m_buffer.reserve(BlockSize);
}

void SpoolFile::append(const char *data, qsizetype size)
{
    while (size > 0) {
        // Large appends are cut into steps of at most BlockSize, because extend() accepts no more
        // at once.
        const qsizetype step = qMin(size, BlockSize);
        std::memcpy(extend(step), data, size_t(step));
        data += step;
        size -= step;
    }
}

void SpoolFile::open()
{
    if (!m_file.isOpen() && !m_file.open())
        throw ReportWriteFailure {m_file.errorString()};
}

void SpoolFile::spill()
{
    if (m_buffer.isEmpty())
        return;
    open();
    // Seeking to m_spilled places the write after the bytes already spilled, since reading may
    // have moved the file position.
    if (!m_file.seek(m_spilled) || m_file.write(m_buffer) != m_buffer.size())
        throw ReportWriteFailure {m_file.errorString()};
    m_spilled += m_buffer.size();
    m_buffer.resize(0);
}

void SpoolFile::rewind()
{
    m_block.clear();
    m_blockAt = 0;
    if (m_spilled == 0)
        return; // all is still in the buffer
    // The buffer's remaining bytes are spilled, so all data is in the file before reading from its
    // start.
    spill();
    if (!m_file.flush() || !m_file.seek(0))
        throw ReportWriteFailure {m_file.errorString()};
}

void SpoolFile::fill()
{
    // What is left of the block moves to its start, then the file tops it up.
    m_block.remove(0, m_blockAt);
    m_blockAt = 0;
    const qsizetype have = m_block.size();
    // Reads no further than the spilled length and no more than the free room in the block.
    // Example: 100 unread bytes kept gives room for BlockSize - 100 more.
    const qsizetype want = qsizetype(qMin<qint64>(m_spilled - m_file.pos(), BlockSize - have));
    if (want <= 0)
        return;
    m_block.resize(have + want);
    if (m_file.read(m_block.data() + have, want) != want)
        throw ReportWriteFailure {m_file.errorString()};
}

const char *SpoolFile::read(qsizetype size)
{
    if (m_spilled == 0) {
        // Read straight from the buffer.
        if (m_blockAt + size > m_buffer.size())
            return nullptr;
        const char *at = m_buffer.constData() + m_blockAt;
        m_blockAt += size;
        return at;
    }
    if (m_blockAt + size > m_block.size())
        fill();
    if (m_blockAt + size > m_block.size())
        return nullptr;
    const char *at = m_block.constData() + m_blockAt;
    m_blockAt += size;
    return at;
}
