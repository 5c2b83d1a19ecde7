#pragma once

#include <QChar>
#include <QString>

// Which keys the value boxes of the details window take: digits, and in some
// boxes one decimal separator (accepted while the box holds none). Control
// characters always pass.
//
//   box   exercises                 splits
//   0     digits                    digits, one separator (distance)
//   1     digits                    digits
//   2     digits, one separator     digits
//   3     digits, one separator     digits, one separator (seconds)
//   4     -                         digits
namespace DetailKeyFilter {

bool accepts(bool weightSets, int box, QChar key, const QString &text, QChar decimalSeparator);

} // namespace DetailKeyFilter
