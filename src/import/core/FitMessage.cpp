/*
 * Reads typed values from one data message's bytes. find locates a field by its number, baseType
 * maps the field's type byte to a kind and width, and raw assembles that width in the definition's
 * byte order. Each typed reader checks the kind and screens out the invalid marker before it
 * converts the value.
 */
#include "import/core/FitMessage.h"

#include <cmath>
#include <cstring>

namespace {

enum class Kind { Unsigned, Signed, Float, Text, Bytes };

struct BaseType
{
    Kind kind;
    int size;
    bool zeroInvalid; // the "z" types: 0 is the invalid value
};

// By the base type's number (its low five bits).
constexpr BaseType BaseTypes[] = {
    {Kind::Unsigned, 1, false}, // 0 enum
    {Kind::Signed, 1, false}, // 1 sint8
    {Kind::Unsigned, 1, false}, // 2 uint8
    {Kind::Signed, 2, false}, // 3 sint16
    {Kind::Unsigned, 2, false}, // 4 uint16
    {Kind::Signed, 4, false}, // 5 sint32
    {Kind::Unsigned, 4, false}, // 6 uint32
    {Kind::Text, 1, false}, // 7 string
    {Kind::Float, 4, false}, // 8 float32
    {Kind::Float, 8, false}, // 9 float64
    {Kind::Unsigned, 1, true}, // 10 uint8z
    {Kind::Unsigned, 2, true}, // 11 uint16z
    {Kind::Unsigned, 4, true}, // 12 uint32z
    {Kind::Bytes, 1, false}, // 13 byte
    {Kind::Signed, 8, false}, // 14 sint64
    {Kind::Unsigned, 8, false}, // 15 uint64
    {Kind::Unsigned, 8, true}, // 16 uint64z
};

const BaseType *baseType(const FitFieldDefinition &field)
{
    // The upper three bits of the type byte are masked off, so only the type number selects the
    // table entry.
    const int number = field.baseType & 0x1F;
    if (number >= int(std::size(BaseTypes)))
        return nullptr;
    // Example: a uint16 field of size 6 passes and reads its first two bytes, while a size of 3
    // fails and the field reads as absent.
    const BaseType &type = BaseTypes[number];
    // A field must hold whole values of its type.
    if (field.size < type.size || field.size % type.size != 0)
        return nullptr;
    return &type;
}

quint64 allOnes(int size)
{
    // Size 8 is handled apart because shifting a 64-bit value by 64 is undefined; size 2 gives
    // 0xFFFF.
    return size == 8 ? ~quint64(0) : (quint64(1) << (8 * size)) - 1;
}

} // namespace

const FitFieldDefinition *FitMessage::find(int field) const
{
    for (const FitFieldDefinition &f : m_definition.fields) {
        if (f.number == field)
            return &f;
    }
    return nullptr;
}

quint64 FitMessage::raw(const FitFieldDefinition &field, int size) const
{
    const auto *bytes = reinterpret_cast<const quint8 *>(m_data + field.offset);
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        // Example: the bytes 01 02 give 0x0102 when big-endian and 0x0201 when little-endian.
        const int shift = m_definition.bigEndian ? 8 * (size - 1 - i) : 8 * i;
        value |= quint64(bytes[i]) << shift;
    }
    return value;
}

std::optional<quint32> FitMessage::timestamp() const
{
    // A timestamp field in the message takes precedence over the time a compressed header gave it.
    if (const std::optional<quint64> t = unsignedValue(TimestampField))
        return quint32(*t);
    return m_timestamp;
}

std::optional<quint64> FitMessage::unsignedValue(int field) const
{
    const FitFieldDefinition *f = find(field);
    const BaseType *type = f ? baseType(*f) : nullptr;
    if (!type || type->kind != Kind::Unsigned)
        return std::nullopt;
    const quint64 value = raw(*f, type->size);
    if (type->zeroInvalid ? value == 0 : value == allOnes(type->size))
        return std::nullopt;
    return value;
}

std::optional<qint64> FitMessage::signedValue(int field) const
{
    const FitFieldDefinition *f = find(field);
    const BaseType *type = f ? baseType(*f) : nullptr;
    if (!type || type->kind != Kind::Signed)
        return std::nullopt;
    const quint64 value = raw(*f, type->size);
    // For sint16 the marker is 0x7FFF, which is the all-ones pattern with the sign bit cleared.
    const quint64 largest = allOnes(type->size) >> 1;
    if (value == largest)
        return std::nullopt;
    // Sign-extend from the field's width.
    const int unused = 64 - 8 * type->size;
    // Example: the sint8 byte 0xFE is shifted left by 56, then arithmetically right by 56, giving
    // -2.
    return qint64(value << unused) >> unused;
}

std::optional<double> FitMessage::scaled(int field, double scale) const
{
    // The three kinds exclude one another, so the order of the tries never changes the result;
    // floats are decoded last, inline.
    if (const std::optional<quint64> u = unsignedValue(field))
        return double(*u) / scale;
    if (const std::optional<qint64> s = signedValue(field))
        return double(*s) / scale;
    const FitFieldDefinition *f = find(field);
    const BaseType *type = f ? baseType(*f) : nullptr;
    if (!type || type->kind != Kind::Float)
        return std::nullopt;
    const quint64 bits = raw(*f, type->size);
    // All bits set is the invalid pattern for floats too; NaN and infinite values are dropped
    // further down as well.
    if (bits == allOnes(type->size))
        return std::nullopt;
    double value = 0;
    if (type->size == 4) {
        float single = 0;
        const quint32 narrow = quint32(bits);
        std::memcpy(&single, &narrow, sizeof single);
        value = single;
    } else {
        std::memcpy(&value, &bits, sizeof value);
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value / scale;
}

QString FitMessage::text(int field) const
{
    const FitFieldDefinition *f = find(field);
    const BaseType *type = f ? baseType(*f) : nullptr;
    if (!type || type->kind != Kind::Text)
        return {};
    const char *begin = m_data + f->offset;
    // Text is read up to the first zero byte, or over the field's whole size when there is none.
    const char *end = static_cast<const char *>(std::memchr(begin, 0, f->size));
    return QString::fromUtf8(begin, end ? end - begin : f->size);
}
