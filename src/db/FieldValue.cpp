/*
 * Converts an assigned value to what a field of its type stores, raising DbError when it cannot.
 * checked maps an invalid or null value to null. It reads numbers through one helper that turns
 * booleans into -1 or 0, dates into their serial number and blank text into 0. Each numeric type
 * then checks the result against its bounds before rounding or narrowing it.
 */
#include "db/FieldValue.h"

#include "db/DateSerial.h"
#include "db/DbError.h"

#include <cmath>

namespace FieldValue {

QVariant checked(const FieldDef &f, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    bool ok = true;
    auto number = [&]() {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? -1.0 : 0.0;
        if (v.typeId() == QMetaType::QDate)
            return DateSerial::fromDate(v.toDate());
        if (v.typeId() == QMetaType::QDateTime)
            return DateSerial::fromDateTime(v.toDateTime());
        // Only a text can be blank; other values convert without a detour through text.
        const bool blank = v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
        // A failed conversion only clears ok here; inRange then raises it as TypeMismatch before
        // any range test.
        return blank ? 0 : v.toDouble(&ok);
    };
    auto inRange = [&](double d, double low, double high) {
        if (!ok)
            DbError::raise(DbError::TypeMismatch);
        // NaN fails both comparisons, so it needs its own test to be refused.
        if (d < low || d > high || std::isnan(d))
            DbError::raise(DbError::NumericOverflow);
    };
    switch (f.type) {
    case DataType::Text:
    case DataType::Memo: {
        const QString s = v.toString();
        // With allowZeroLength false, an empty text is stored as null rather than raising an
        // error; Memo texts have no size limit.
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
        return d != 0;
    }
    case DataType::Byte: {
        // Rounding comes before the range check, so 255.4 is stored as 255, while 255.5 rounds to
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
        inRange(d, -922337203685477.5808, 922337203685477.5807);
        // Currency keeps four decimal places: 1.23456 becomes 1.2346.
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

} // namespace FieldValue
