#pragma once

#include <QString>

// Turns a query text written in the dialect of saved queries and query-by-
// example into SQLite's:
//   True / False                 -> -1 / 0
//   #m/d/yyyy [h:mm[:ss] [AM|PM]]# -> the date's serial day number
//   "text" literals              -> 'text'
// Square-bracket names, Between, Like (our own function) and everything else
// pass unchanged, since SQLite reads them as they are.
namespace JetSql {

QString translate(const QString &sql);

// A text value as a literal: quoted, with each single quote doubled. A text
// with NUL characters becomes an expression that gives it back whole.
QString quoted(const QString &text);

} // namespace JetSql
