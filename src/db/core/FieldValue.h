#pragma once

#include "db/core/DbTypes.h"

#include <QVariant>

struct sqlite3_value;

// The value a field of the given definition stores for what a caller assigns
// to it: numbers rounded and range-checked for their type, texts checked
// against their size, "" turned into null where a field refuses empty texts.
// Record sets and the appender write every value through here, so a value
// is stored the same way whichever of them writes it.
namespace FieldValue {

// Throws TypeMismatch, NumericOverflow or FieldTooSmall as the engine does.
QVariant checked(const FieldDef &field, const QVariant &value);

// True when a value stored in a field of the same definition type would be
// stored unchanged by checked(): a value the engine wrote itself (an integer
// in range, a currency already at four decimals, a float that is a float, a
// plain ASCII text that fits). Copying such a value as it is gives the same
// file as reading and writing it through record sets; anything else must take
// the long way through checked().
bool isStoredForm(const FieldDef &field, sqlite3_value *value);

} // namespace FieldValue
