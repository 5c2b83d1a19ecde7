/*
 * Turns a FieldDef into an SQLite column definition and reads one back from a declared type.
 * columnDefinition picks the declared type and its CHECK constraints, then appends NOT NULL and a
 * DEFAULT clause. fieldFromColumn matches the leading type word and an optional size to rebuild
 * type, size, zero-length rule and default.
 */
#include "db/core/DeclaredType.h"

#include <QRegularExpression>

namespace DeclaredType {

QString quoteName(const QString &name)
{
    QString inner = name;
    // Doubling inner quotes keeps the name a single identifier: a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

namespace {

QString rangeCheck(const QString &column, qint64 low, qint64 high)
{
    return QStringLiteral(" CHECK (%1 BETWEEN %2 AND %3)").arg(column).arg(low).arg(high);
}

QString defaultClause(const FieldDef &field)
{
    if (!field.defaultValue.isValid() || field.defaultValue.isNull())
        return QString();
    const QVariant &v = field.defaultValue;
    // Booleans default to -1 or 0 to match the Boolean CHECK. Text is quoted with its inner quotes
    // doubled. Anything else is written as a number with 17 significant digits, enough to read a
    // double back exactly.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral(" DEFAULT -1") : QStringLiteral(" DEFAULT 0");
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString();
        s.replace(QLatin1Char('\''), QLatin1String("''"));
        return QStringLiteral(" DEFAULT '") + s + QLatin1Char('\'');
    }
    return QStringLiteral(" DEFAULT ") + QString::number(v.toDouble(), 'g', 17);
}

} // namespace

QString columnDefinition(const FieldDef &field)
{
    const QString col = quoteName(field.name);
    QString def = col + QLatin1Char(' ');
    switch (field.type) {
    case DataType::Boolean:
        def += QStringLiteral("BOOLEAN CHECK (%1 IN (-1, 0))").arg(col);
        break;
    case DataType::Byte:
        def += QStringLiteral("TINYINT") + rangeCheck(col, 0, 255);
        break;
    case DataType::Integer:
        def += QStringLiteral("SMALLINT") + rangeCheck(col, -32768, 32767);
        break;
    case DataType::Long:
        // A counter returns here, with no range check, NOT NULL or DEFAULT clause.
        if (field.autoIncrement)
            return col + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
        def += QStringLiteral("INTEGER") + rangeCheck(col, -2147483648LL, 2147483647LL);
        break;
    case DataType::Currency:
        def += QStringLiteral("CURRENCY");
        break;
    case DataType::Single:
        def += QStringLiteral("FLOAT");
        break;
    case DataType::Double:
        def += QStringLiteral("DOUBLE");
        break;
    case DataType::Date:
        def += QStringLiteral("DATETIME");
        break;
    case DataType::Text: {
        const int size = field.declaredSize();
        // The declared name carries the zero-length rule and the size, and fieldFromColumn reads
        // both back: Text(15) without zero-length writes VARCHAR(15).
        def += (field.allowZeroLength ? QStringLiteral("TEXT(%1)") : QStringLiteral("VARCHAR(%1)"))
                   .arg(size);
        // NOCASE makes comparisons and indexes ignore ASCII case, and the CHECK keeps the length
        // within the declared size.
        def += QStringLiteral(" COLLATE NOCASE CHECK (length(%1) <= %2)").arg(col).arg(size);
        break;
    }
    case DataType::Memo:
        def += field.allowZeroLength ? QStringLiteral("LONGTEXT") : QStringLiteral("LONGVARCHAR");
        def += QStringLiteral(" COLLATE NOCASE");
        break;
    }
    if (field.required)
        def += QStringLiteral(" NOT NULL");
    return def + defaultClause(field);
}

FieldDef fieldFromColumn(const QString &name, const QString &declaredType, bool notNull,
    const QString &defaultSql, bool primaryKey, bool autoIncrement)
{
    // Takes the first word and an optional number in parentheses: "VARCHAR(15)" gives VARCHAR and
    // 15, and "DOUBLE PRECISION" gives only DOUBLE.
    static const QRegularExpression sized(QStringLiteral(R"(^\s*(\w+)\s*(?:\(\s*(\d+)\s*\))?)"));
    const QRegularExpressionMatch m = sized.match(declaredType);
    const QString type = m.captured(1).toUpper();
    FieldDef f;
    f.name = name;
    f.required = notNull;
    if (type == QLatin1String("BOOLEAN"))
        f.type = DataType::Boolean;
    else if (type == QLatin1String("TINYINT"))
        f.type = DataType::Byte;
    else if (type == QLatin1String("SMALLINT"))
        f.type = DataType::Integer;
    else if (type == QLatin1String("INTEGER") || type == QLatin1String("INT")) {
        f.type = DataType::Long;
        // A column is the counter only when it is both the primary key and flagged autoincrement,
        // and a primary key counts as required.
        f.autoIncrement = primaryKey && autoIncrement;
        f.required = f.required || primaryKey;
    } else if (type == QLatin1String("CURRENCY"))
        f.type = DataType::Currency;
    else if (type == QLatin1String("FLOAT") || type == QLatin1String("REAL"))
        f.type = DataType::Single;
    else if (type == QLatin1String("DOUBLE"))
        f.type = DataType::Double;
    else if (type == QLatin1String("DATETIME"))
        f.type = DataType::Date;
    else if (type == QLatin1String("LONGTEXT") || type == QLatin1String("LONGVARCHAR")) {
        f.type = DataType::Memo;
        f.allowZeroLength = type == QLatin1String("LONGTEXT");
    } else {
        // Any other type word, such as TEXT, VARCHAR or an empty type, becomes Text. Without a
        // size it is 255, and only VARCHAR forbids zero-length strings.
        f.type = DataType::Text;
        f.size = m.captured(2).isEmpty() ? 255 : m.captured(2).toInt();
        f.allowZeroLength = type != QLatin1String("VARCHAR");
    }
    if (!defaultSql.isEmpty()) {
        QString d = defaultSql.trimmed();
        // A quoted default loses its outer quotes and has doubled quotes undone, so 'it''s' reads
        // as it's. Unquoted defaults are read as numbers, and for Boolean any nonzero value, such
        // as -1, is true.
        if (d.startsWith(QLatin1Char('\'')))
            f.defaultValue
                = d.mid(1, d.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
        else if (f.type == DataType::Boolean)
            f.defaultValue = d.toDouble() != 0;
        else
            f.defaultValue = d.toDouble();
    }
    return f;
}

} // namespace DeclaredType
