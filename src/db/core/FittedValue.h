#pragma once

#include "db/core/DbTypes.h"

#include <QVariant>

// The value a field can store in place of one that breaks its rules, for
// Repair, which keeps a row rather than lose it: a text is cut to the
// field's size, a number is held to the range of its type (and rounded as
// the type rounds), and a value of another kind (a text where a number
// belongs, or a number no type can hold) is emptied. A value that keeps the
// rules comes back as the field would store it.
namespace FittedValue {

QVariant fit(const FieldDef &field, const QVariant &value);

} // namespace FittedValue
