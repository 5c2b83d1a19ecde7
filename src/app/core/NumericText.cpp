#include "app/core/NumericText.h"

#include <cmath>

namespace NumericText {

namespace {

bool parse(const QString &text, QChar sep, double *out)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false, point = false;
    QString normal = t.left(i);
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // The < 128 test rejects digits of other scripts, which isDigit accepts.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            normal += c;
        } else if ((c == sep || c == u'.') && !point) {
            point = true;
            normal += u'.';
        } else {
            return false;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digit and is rejected; "5." is accepted.
    if (!digits)
        return false;
    bool ok = false;
    const double v = normal.toDouble(&ok);
    if (ok && out)
        *out = v;
    return ok;
}

} // namespace

bool isNumeric(const QString &text, QChar decimalSeparator)
{
    return parse(text, decimalSeparator, nullptr);
}

int wholeFieldValue(double value)
{
    // std::round takes halves away from zero, so -2.5 gives -3.
    return int(std::round(value));
}

double value(const QString &text, QChar decimalSeparator)
{
    double v = 0;
    return parse(text, decimalSeparator, &v) ? v : 0;
}

} // namespace NumericText
