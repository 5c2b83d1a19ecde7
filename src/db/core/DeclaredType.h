#pragma once

#include "db/core/DbTypes.h"

// How a field is written into, and read back from, an SQLite table. The file
// describes itself through the declared column types, so that a field's type,
// size and zero-length rule can be read back, and other tools still see
// sensible types:
//   Boolean  BOOLEAN  CHECK in (-1, 0)     Currency CURRENCY
//   Byte     TINYINT  CHECK 0..255         Single   FLOAT
//   Integer  SMALLINT CHECK 16-bit         Double   DOUBLE
//   Long     INTEGER  CHECK 32-bit         Date     DATETIME
//   counter  INTEGER PRIMARY KEY AUTOINCREMENT
//   Text(n)  TEXT(n) when "" may be stored, VARCHAR(n) when it may not;
//            CHECK length <= n, COLLATE NOCASE
//   Memo     LONGTEXT / LONGVARCHAR likewise, COLLATE NOCASE
// Required fields are NOT NULL; defaults are DEFAULT clauses.
namespace DeclaredType {

QString columnDefinition(const FieldDef &field);

// The field as read back from PRAGMA table_xinfo's type, notnull, default and pk.
FieldDef fieldFromColumn(const QString &name, const QString &declaredType, bool notNull,
    const QString &defaultSql, bool primaryKey, bool autoIncrement);

QString quoteName(const QString &name); // "name" with inner quotes doubled

} // namespace DeclaredType
