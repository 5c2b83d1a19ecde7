/*
 * Parses trimmed text as a C-locale double and refuses NaN and infinities, quoting at most 40
 * characters of the bad text.
 */
#include "import/core/XmlNumber.h"

#include "import/core/ImportError.h"

#include <cmath>

double XmlNumber(const QString &text, const QString &element)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw ImportError(TextId::XmlBadNumber, {text.left(40), element});
    return value;
}
