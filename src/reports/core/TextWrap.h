#pragma once

#include <QString>
#include <QStringList>

// Fitting cell texts into columns counted in characters, for the text export
// and for the rows a line takes on a page. A column that does not wrap shows
// one row: line breaks and tabs become blanks and a text too long is cut,
// ending in "…". A column that wraps breaks its text at line breaks and
// between words (inside a word only when the word alone is too long).
namespace TextWrap {

QStringList rows(const QString &text, int width, bool wrap);
// Only the number of rows, as rows() would make them.
int rowCount(const QString &text, int width, bool wrap);
// One row, cut to the width.
QString oneRow(const QString &text, int width);

} // namespace TextWrap
