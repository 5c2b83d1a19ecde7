#pragma once

#include "db/DbTypes.h"

#include <QVariant>

// The value a field of the given definition stores for what a caller assigns
// to it: numbers rounded and range-checked for their type, texts checked
// against their size, "" turned into null where a field refuses empty texts.
// Record sets and the appender write every value through here, so a value
// is stored the same way whichever of them writes it.
namespace FieldValue {

// Throws TypeMismatch, NumericOverflow or FieldTooSmall as the engine does.
QVariant checked(const FieldDef &field, const QVariant &value);

} // namespace FieldValue
