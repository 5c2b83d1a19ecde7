/*
 * Rewrites a query text from the saved-query dialect into SQLite's in one left-to-right scan.
 * Single-quoted literals and bracketed names are copied whole, so nothing inside them is
 * rewritten. Double-quoted literals go through quoted(), date literals become serial numbers, and
 * bare True/False become -1/0. Any other character is copied unchanged.
 */
#include "db/core/JetSql.h"

#include "db/core/DateSerial.h"

#include <QRegularExpression>
#include <QStringList>

namespace JetSql {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// "#1/31/2002#" or "#1/31/2002 13:45:00#": US order, as the dialect writes it.
bool dateLiteral(const QString &body, QString *serial)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(body);
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    // Two-digit years pivot at 30: "1/31/02" is 2002, "1/31/85" is 1985. A three-digit year is
    // taken as written.
    if (m.captured(3).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    if (!date.isValid())
        return false;
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    // 1 PM becomes 13 and 12 AM becomes 0. 12 PM stays 12.
    if (ampm == QLatin1String("PM") && hour < 12)
        hour += 12;
    if (ampm == QLatin1String("AM") && hour == 12)
        hour = 0;
    // A missing minute or second capture reads as 0.
    const QTime time(hour, m.captured(5).toInt(), m.captured(6).toInt());
    *serial = DateSerial::toSqlText(DateSerial::fromDateTime(QDateTime(date, time)));
    return true;
}

} // namespace

// A text literal with NUL characters is written again by quoted(), since
// SQLite would end the statement at the first of them.
QString translate(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + 8);
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('[')) {
            // Literal or bracketed name: copy through to its end.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            // A doubled quote is part of the literal, not its end. An unclosed literal runs to the
            // end of the text.
            while (j < n) {
                if (sql.at(j) == close) {
                    if (close == QLatin1Char('\'') && j + 1 < n && sql.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const QString literal = sql.mid(i, j + 1 - i);
            // The surrounding quotes are stripped and the doubled quotes undone, because quoted()
            // doubles them again.
            if (close == QLatin1Char('\'') && literal.contains(QChar(0)) && literal.size() > 1
                && literal.endsWith(close))
                out += quoted(literal.mid(1, literal.size() - 2)
                                  .replace(QLatin1String("''"), QLatin1String("'")));
            else
                out += literal;
            i = j + 1;
        } else if (c == QLatin1Char('"')) {
            QString body;
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('"')) {
                        body += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    break;
                }
                body += sql.at(j++);
            }
            out += quoted(body);
            i = j + 1;
        } else if (c == QLatin1Char('#')) {
            // If no valid date follows, the '#' is copied and the scan resumes just after it.
            const int j = sql.indexOf(QLatin1Char('#'), i + 1);
            QString serial;
            if (j > i && dateLiteral(sql.mid(i + 1, j - i - 1), &serial)) {
                out += serial;
                i = j + 1;
            } else {
                out += c;
                ++i;
            }
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && isWordChar(sql.at(j)))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            // A word after a dot is a qualified name, such as a field named True, and is left
            // alone. Whole words are taken, so "Truth" is not touched.
            const bool qualified = i > 0 && sql.at(i - 1) == QLatin1Char('.');
            if (!qualified && word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                out += QLatin1String("-1");
            else if (!qualified && word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                out += QLatin1String("0");
            else
                out += word;
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString quoted(const QString &text)
{
    QString body = text;
    body.replace(QLatin1Char('\''), QLatin1String("''"));
    if (!body.contains(QChar(0)))
        return QLatin1Char('\'') + body + QLatin1Char('\'');
    // SQLite ends a statement's text at a NUL character, so each one is
    // written as char(0) and joined to the pieces around it.
    const QStringList pieces = body.split(QChar(0));
    QStringList terms;
    for (const QString &piece : pieces)
        terms << QLatin1Char('\'') + piece + QLatin1Char('\'');
    // Example: a, NUL, b becomes ('a' || char(0) || 'b').
    return QLatin1Char('(') + terms.join(QLatin1String(" || char(0) || ")) + QLatin1Char(')');
}

} // namespace JetSql
