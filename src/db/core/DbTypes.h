#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Definitions of tables, fields, indexes and relations as the engine layer
// takes and reports them. Callers speak of Text(15), Currency or Boolean, the
// types the workout files declare, and the engine maps them onto SQLite
// columns (see DeclaredType).

enum class DataType {
    Boolean, // stored -1 / 0
    Byte, // 0..255
    Integer, // 16-bit
    Long, // 32-bit
    Currency, // four decimal places
    Single,
    Double,
    Date, // serial day number: days since 30 December 1899, fraction = time of day
    Text, // up to size characters (size 0 means 255)
    Memo,
};

struct FieldDef
{
    QString name;
    DataType type = DataType::Text;
    int size = 0; // characters, Text only; 0 means the maximum, 255
    bool autoIncrement = false; // Long only: the table's counter
    bool required = false;
    bool allowZeroLength = false; // Text and Memo: "" may be stored (else it is stored as null)
    QVariant defaultValue; // invalid when there is none

    int declaredSize() const; // the size a caller sees: Text 1..255, fixed sizes for the others

    // A field of a table definition with its name, type and, for Text, size.
    static FieldDef of(const QString &name, DataType type, int size = 0)
    {
        FieldDef f;
        f.name = name;
        f.type = type;
        f.size = size;
        return f;
    }
};

struct IndexField
{
    QString name;
    bool descending = false;
};

struct IndexDef
{
    QString name;
    QList<IndexField> fields;
    bool primary = false;
    bool unique = false;
    bool required = false;
};

struct TableDef
{
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    const FieldDef *field(const QString &fieldName) const; // case-insensitive; null when absent
    int fieldIndex(const QString &fieldName) const; // -1 when absent
    const IndexDef *index(const QString &indexName) const;
};

// A one-to-many relation with referential integrity: every row of the foreign
// table must name an existing row of the primary table.
struct RelationDef
{
    QString name;
    QString table; // the primary ("one") side
    QString field; // its key field
    QString foreignTable; // the "many" side
    QString foreignField;
    bool cascadeDelete = false;
};

enum class RecordsetType {
    Table, // a whole table, optionally in the order of one of its indexes; seekable
    Dynaset, // an updatable query result
    Snapshot // a read-only query result
};

enum class EditMode { None = 0, Editing = 1, Adding = 2 };
