/*
 * Turns an assigned value into the form a field of a given definition stores, and tells whether a
 * value already in SQLite has that form. checked() reduces a value to a number, a text or null,
 * then rounds it, range-checks it or size-checks it for the field's type, raising the engine's
 * errors. isStoredForm() answers without converting: it accepts only values that checked() would
 * give back unchanged.
 */
#include "db/core/FieldValue.h"

#include "db/core/DateSerial.h"
#include "db/core/DbError.h"

#include <cmath>
#include <sqlite3.h>

namespace FieldValue {

QVariant checked(const FieldDef &f, const QVariant &v)
{
    // An invalid or null input is stored as null for every field type, before any check can raise.
    if (!v.isValid() || v.isNull())
        return QVariant();
    bool ok = true;
    auto number = [&]() {
        // True becomes -1 and false 0. Dates become serial day numbers.
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? -1.0 : 0.0;
        if (v.typeId() == QMetaType::QDate)
            return DateSerial::fromDate(v.toDate());
        if (v.typeId() == QMetaType::QDateTime)
            return DateSerial::fromDateTime(v.toDateTime());
        // Only a text can be blank; other values convert without a detour through text.
        const bool blank = v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
        return blank ? 0 : v.toDouble(&ok);
    };
    auto inRange = [&](double d, double low, double high) {
        if (!ok)
            DbError::raise(DbError::TypeMismatch);
        // NaN fails every comparison, so it is tested by name to raise NumericOverflow.
        if (d < low || d > high || std::isnan(d))
            DbError::raise(DbError::NumericOverflow);
    };
    switch (f.type) {
    case DataType::Text:
    case DataType::Memo: {
        const QString s = v.toString();
        // An empty text becomes null unless the field allows zero length. Only Text, not Memo, has
        // a size limit.
        if (s.isEmpty() && !f.allowZeroLength)
            return QVariant();
        if (f.type == DataType::Text && s.size() > f.declaredSize())
            DbError::raise(DbError::FieldTooSmall);
        return s;
    }
    case DataType::Boolean: {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        const double d = number();
        inRange(d, -1e300, 1e300);
        // Any nonzero number is true.
        return d != 0;
    }
    case DataType::Byte: {
        // Rounding happens before the range test, so 255.4 is stored as 255, while 255.5 rounds to
        // 256 and overflows.
        const double d = std::round(number());
        inRange(d, 0, 255);
        return int(d);
    }
    case DataType::Integer: {
        const double d = std::round(number());
        inRange(d, -32768, 32767);
        return int(d);
    }
    case DataType::Long: {
        const double d = std::round(number());
        inRange(d, -2147483648.0, 2147483647.0);
        return int(d);
    }
    case DataType::Currency: {
        const double d = number();
        // These bounds are the 64-bit integer range divided by 10000.
        inRange(d, -922337203685477.5808, 922337203685477.5807);
        // The value is kept to four decimals, for example 1.23456 becomes 1.2346.
        return std::round(d * 10000.0) / 10000.0;
    }
    case DataType::Single: {
        const double d = number();
        inRange(d, -3.402823466e38, 3.402823466e38);
        return float(d);
    }
    case DataType::Double:
    case DataType::Date: {
        const double d = number();
        inRange(d, -1.79e308, 1.79e308);
        return d;
    }
    }
    return v;
}

namespace {

bool integerFits(const FieldDef &f, sqlite3_int64 i)
{
    switch (f.type) {
    case DataType::Boolean:
        return i == -1 || i == 0;
    case DataType::Byte:
        return i >= 0 && i <= 255;
    case DataType::Integer:
        return i >= -32768 && i <= 32767;
    case DataType::Long:
        return i >= -2147483648LL && i <= 2147483647LL;
    case DataType::Currency:
        return i >= -900719925474LL && i <= 900719925474LL; // i * 10000 exact as a double
    case DataType::Single:
        return i >= -(1 << 24) && i <= (1 << 24); // exact as a float
    case DataType::Double:
    case DataType::Date:
        return i >= -(1LL << 53) && i <= (1LL << 53); // exact as a double
    default:
        return false; // a number in a text field reads back as text
    }
}

bool realFits(const FieldDef &f, double d)
{
    if (!std::isfinite(d))
        return false;
    switch (f.type) {
    case DataType::Currency:
        // The value must already be at four decimals. 1.2346 passes, while 1.23456 rounds to
        // something else and must go through checked().
        return std::abs(d) <= 922337203685477.0 && std::round(d * 10000.0) / 10000.0 == d;
    case DataType::Single:
        // 0.1 as a double differs from float(0.1) widened back, so it is not in stored form.
        return double(float(d)) == d;
    case DataType::Double:
    case DataType::Date:
        return std::abs(d) <= 1.79e308;
    default:
        return false; // integer types round, and text fields hold text
    }
}

bool textFits(const FieldDef &f, sqlite3_value *value)
{
    if (f.type != DataType::Text && f.type != DataType::Memo)
        return false;
    const auto *bytes = sqlite3_value_text(value);
    const int length = sqlite3_value_bytes(value);
    // An empty text is stored form only where checked() would keep it instead of nulling it.
    if (length == 0)
        return f.allowZeroLength;
    if (f.type == DataType::Text && length > f.declaredSize())
        return false;
    // ASCII only: one byte is one character, and the bytes are valid text.
    for (int i = 0; i < length; ++i) {
        // With ASCII only, byte length equals character count, so the size test above is exact.
        // Any other text goes through checked().
        if (bytes[i] >= 0x80 || bytes[i] == 0)
            return false;
    }
    return true;
}

} // namespace

bool isStoredForm(const FieldDef &field, sqlite3_value *value)
{
    // Blobs and any other storage class are never stored form.
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return integerFits(field, sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return realFits(field, sqlite3_value_double(value));
    case SQLITE_TEXT:
        return textFits(field, value);
    default:
        return false;
    }
}

} // namespace FieldValue
