/*
 * Decides for each key press whether a details value box accepts the key.
 */
#include "details/core/DetailKeyFilter.h"

namespace {

bool takesSeparator(bool weightSets, int box)
{
    if (weightSets)
        return box == 2 || box == 3;
    return box == 0 || box == 3;
}

} // namespace

namespace DetailKeyFilter {

bool accepts(bool weightSets, int box, QChar key, const QString &text, QChar decimalSeparator)
{
    if (key.unicode() < 32)
        return true;
    if (key >= u'0' && key <= u'9')
        return true;
    // With ',' as separator, box 3 holding "12" accepts ',' but holding "1,2" refuses it.
    return key == decimalSeparator && takesSeparator(weightSets, box)
        && !text.contains(decimalSeparator);
}

} // namespace DetailKeyFilter
