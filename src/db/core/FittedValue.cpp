/*
 * Gives Repair a value that fits a field in place of one that breaks its rules. It tries
 * FieldValue::checked(), and chooses a second try from the error raised: cutting for too-long
 * text, clamping for overflow, and null otherwise.
 */
#include "db/core/FittedValue.h"

#include "db/core/DbError.h"
#include "db/core/FieldValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FittedValue {

namespace {

struct Range
{
    double low;
    double high;
};

// The bounds sit on or just inside those checked() accepts (currency without its fraction, a
// rounder single and double limit), so a clamped value passes the second try.
Range rangeOf(DataType type)
{
    switch (type) {
    case DataType::Byte:
        return {0, 255};
    case DataType::Integer:
        return {-32768, 32767};
    case DataType::Long:
        return {-2147483648.0, 2147483647.0};
    case DataType::Currency:
        return {-922337203685477.0, 922337203685477.0};
    case DataType::Single:
        return {-3.4e38, 3.4e38};
    default:
        return {-1.7e308, 1.7e308};
    }
}

QVariant tryChecked(const FieldDef &field, const QVariant &value, int *error)
{
    // The error is cleared first, so a successful retry leaves error at 0.
    try {
        *error = 0;
        return FieldValue::checked(field, value);
    } catch (const AppError &e) {
        *error = e.number();
        return QVariant();
    }
}

} // namespace

QVariant fit(const FieldDef &field, const QVariant &value)
{
    int error = 0;
    const QVariant checked = tryChecked(field, value, &error);
    switch (error) {
    case 0:
        return checked;
    case DbError::FieldTooSmall:
        // Example: "abcdef" in a field of size 4 becomes "abcd". If the retry also fails, the
        // result is null.
        return tryChecked(field, value.toString().left(field.declaredSize()), &error);
    case DbError::NumericOverflow: {
        const double d = value.toDouble();
        // NaN has no place in a range, so it is emptied.
        if (std::isnan(d))
            return QVariant();
        const Range r = rangeOf(field.type);
        // Example: 300 for a Byte clamps to 255. -1e309, read as negative infinity, clamps to the
        // low bound.
        return tryChecked(field, std::clamp(d, r.low, r.high), &error);
    }
    default:
        return QVariant();
    }
}

} // namespace FittedValue
