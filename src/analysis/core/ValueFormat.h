#pragma once

#include <QString>

// How the graph window's value label writes the value under the pointer.
enum class ValueFormat {
    Minutes = 1, // minutes with seconds to a tenth or hundredth: 7.25 → "7:15.0"
    Hours = 2, // hours with minutes and whole seconds: 1.5 → "1:30:00", 0.75 → "45:00"
    Whole = 3, // "###,##0"
    Decimal = 4, // "##,##0.0#"
};

namespace ValueFormats {

// The value is first rounded to what the format shows, then split, so a
// value just under a whole minute or hour never shows 60 seconds or minutes.
QString text(ValueFormat format, double value);

} // namespace ValueFormats
