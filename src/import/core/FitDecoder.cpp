/*
 * Splits a buffer into consecutive FIT files, checks each file's header and checksums, then walks
 * its records and hands each data message to the handler as a FitMessage view. Each file gets a
 * fresh decoder, so definitions and the base for compressed timestamps never carry over from one
 * file to the next. Definition records fill one of 16 slots by local type. Data messages are read
 * through their slot's layout after a bounds check.
 */
#include "import/core/FitDecoder.h"

#include "import/core/FitCrc.h"
#include "import/core/ImportError.h"

namespace {

constexpr int MinimumHeaderSize = 12;
constexpr int CrcSize = 2;

quint8 byteAt(QByteArrayView data, qsizetype at)
{
    return quint8(data[at]);
}

quint32 littleEndian(QByteArrayView data, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value |= quint32(byteAt(data, at + i)) << (8 * i);
    return value;
}

bool onlyPadding(QByteArrayView rest)
{
    for (const char c : rest) {
        if (c != 0)
            return false;
    }
    return true;
}

} // namespace

void FitDecoder::decode(QByteArrayView data, const Handler &handler)
{
    if (data.isEmpty())
        throw ImportError(TextId::FitNotFit);
    qsizetype at = 0;
    // Files may follow one another; some writers pad the end with zeros.
    while (at < data.size() && !onlyPadding(data.sliced(at))) {
        FitDecoder decoder(handler);
        // decodeFile returns the bytes of header, records and checksum together, so at lands on
        // the next file; any failure throws and ends the whole decode.
        at += decoder.decodeFile(data.sliced(at));
    }
}

qsizetype FitDecoder::decodeFile(QByteArrayView data)
{
    // The four bytes at offset 8 must match the tag before the header's own size byte is trusted.
    if (data.size() < MinimumHeaderSize || data.sliced(8, 4) != QByteArrayView(".FIT"))
        throw ImportError(TextId::FitNotFit);
    const int headerSize = byteAt(data, 0);
    if (headerSize < MinimumHeaderSize)
        throw ImportError(TextId::FitNotFit);
    const quint32 recordSize = littleEndian(data, 4, 4);
    // 64 bits: a header may claim up to 4 GB, which no file here holds.
    const qint64 needed = qint64(headerSize) + qint64(recordSize) + CrcSize;
    if (needed > data.size()) {
        const qint64 held = std::max<qint64>(0, data.size() - headerSize - CrcSize);
        throw ImportError(
            TextId::FitTruncated, {QString::number(recordSize), QString::number(held)});
    }
    if (headerSize >= 14) {
        const quint16 stored = quint16(littleEndian(data, 12, 2));
        // Zero means the writer did not compute it.
        if (stored != 0 && stored != FitCrc::of(data.first(12)))
            throw ImportError(TextId::FitHeaderChecksum);
    }
    const qsizetype end = headerSize + qsizetype(recordSize);
    // The file checksum covers the header as well, so it is taken over data.first(end), not over
    // the records alone.
    if (quint16(littleEndian(data, end, 2)) != FitCrc::of(data.first(end)))
        throw ImportError(TextId::FitChecksum);
    decodeRecords(data.sliced(headerSize, recordSize));
    return end + CrcSize;
}

void FitDecoder::decodeRecords(QByteArrayView records)
{
    qsizetype at = 0;
    while (at < records.size()) {
        const quint8 header = byteAt(records, at++);
        if (header & 0x80) {
            // Compressed timestamp: the low five bits replace those of the
            // last full timestamp, rolling over when they went back.
            const quint32 offset = header & 0x1F;
            const quint32 last = m_lastTimestamp.value_or(0);
            // Example: last is 100, whose low bits are 4, and offset is 2. time is 96 + 2 = 98,
            // and since 2 is below 4 it gains 32, giving 130, which is 30 seconds after 100.
            quint32 time = (last & ~quint32(0x1F)) + offset;
            if (offset < (last & 0x1F))
                time += 0x20;
            m_lastTimestamp = time;
            // Only bits 5-6 give the local type here, so such messages can use local types 0-3
            // only.
            at = readData(records, at, (header >> 5) & 0x03, time);
        } else if (header & 0x40) {
            at = readDefinition(records, at, header);
        } else {
            at = readData(records, at, header & 0x0F, std::nullopt);
        }
    }
}

qsizetype FitDecoder::readDefinition(QByteArrayView records, qsizetype at, quint8 header)
{
    const auto need = [&](qsizetype bytes) {
        if (at + bytes > records.size())
            throw ImportError(TextId::FitDataOverrun);
    };
    need(5);
    const quint8 architecture = byteAt(records, at + 1);
    if (architecture > 1)
        throw ImportError(TextId::FitBadDefinition);
    FitDefinition definition;
    definition.bigEndian = architecture == 1;
    // The global number is read in the definition's own byte order, the same order its data fields
    // will use.
    const quint8 hi = byteAt(records, at + (definition.bigEndian ? 2 : 3));
    const quint8 lo = byteAt(records, at + (definition.bigEndian ? 3 : 2));
    definition.globalNumber = quint16(hi << 8 | lo);
    const int fieldCount = byteAt(records, at + 4);
    at += 5;
    need(3 * fieldCount);
    definition.fields.reserve(fieldCount);
    int size = 0;
    for (int i = 0; i < fieldCount; ++i, at += 3) {
        FitFieldDefinition field;
        field.number = byteAt(records, at);
        field.size = byteAt(records, at + 1);
        field.baseType = byteAt(records, at + 2);
        // Offsets add up in field order, so each data field starts at the sum of the sizes of the
        // fields before it.
        field.offset = quint16(size);
        size += field.size;
        definition.fields.push_back(field);
    }
    if (header & 0x20) {
        need(1);
        const int developerCount = byteAt(records, at++);
        need(3 * developerCount);
        // Only the size byte of each developer field is used, so the value bytes count toward the
        // message length and are stepped over.
        for (int i = 0; i < developerCount; ++i, at += 3)
            size += byteAt(records, at + 1); // developer values are skipped
    }
    definition.size = size;
    const int localType = header & 0x0F;
    m_definitions[localType] = std::move(definition);
    m_defined[localType] = true;
    return at;
}

qsizetype FitDecoder::readData(
    QByteArrayView records, qsizetype at, int localType, std::optional<quint32> timestamp)
{
    if (!m_defined[localType])
        throw ImportError(TextId::FitNoDefinition);
    const FitDefinition &definition = m_definitions[localType];
    // This check comes before the view is built, because FitMessage reads its bytes at field
    // offsets without checking bounds itself.
    if (at + definition.size > records.size())
        throw ImportError(TextId::FitDataOverrun);
    const FitMessage message(definition, records.data() + at, timestamp);
    if (!timestamp) {
        // A data message's own timestamp field becomes the base for the compressed timestamps that
        // follow it.
        if (const std::optional<quint64> t = message.unsignedValue(FitMessage::TimestampField))
            m_lastTimestamp = quint32(*t);
    }
    m_handler(message);
    return at + definition.size;
}
