/*
 * Size and name lookups over the table definitions: declaredSize gives each type's fixed size and
 * clamps Text to 1..255, and lookups compare names case-insensitively and return the first match.
 */
#include "db/core/DbTypes.h"

int FieldDef::declaredSize() const
{
    switch (type) {
    case DataType::Boolean:
    case DataType::Byte:
        return 1;
    case DataType::Integer:
        return 2;
    case DataType::Long:
    case DataType::Single:
        return 4;
    case DataType::Currency:
    case DataType::Double:
    case DataType::Date:
        return 8;
    case DataType::Text:
        // A size of 0, a negative size or one over 255 reads as 255: Text(300) gives 255, and
        // Text(15) stays 15.
        return size <= 0 || size > 255 ? 255 : size;
    case DataType::Memo:
        return 0;
    }
    return 0;
}

const FieldDef *TableDef::field(const QString &fieldName) const
{
    const int i = fieldIndex(fieldName);
    // The pointer aims into fields, so it lasts only while that list is unchanged.
    return i < 0 ? nullptr : &fields.at(i);
}

int TableDef::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const IndexDef *TableDef::index(const QString &indexName) const
{
    for (const IndexDef &ix : indexes)
        if (ix.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}
