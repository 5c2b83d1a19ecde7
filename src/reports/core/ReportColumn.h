#pragma once

#include "reports/core/ReportField.h"

#include <QString>

// One column of a report: what it shows, its caption, its width in
// characters (the unit of the text export, scaled to the page when printed),
// how it lines up, an optional format pattern, and whether long texts wrap
// onto further rows instead of being cut.
struct ReportColumn
{
    enum class Align { Left, Centre, Right };

    ReportField field = ReportField::Date;
    QString caption;
    int width = 10;
    Align align = Align::Left;
    QString format; // empty: the field's own form
    bool wrap = false;

    bool operator==(const ReportColumn &) const = default;
};
