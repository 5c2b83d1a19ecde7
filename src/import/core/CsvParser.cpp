/*
 * Splits CSV text into rows of fields, keeping the line each row starts on. The constructor skips
 * a byte-order mark and picks the separator from the first line. rows then calls readRow until the
 * text runs out, using m_at and m_line as the shared position. Limits on rows, fields and field
 * length raise ImportError.
 */
#include "import/core/CsvParser.h"

#include "import/core/ImportError.h"

CsvParser::CsvParser(const QString &text)
    : m_text(text)
{
    if (m_text.startsWith(QChar(0xFEFF)))
        m_at = 1;
    // Only the first line, usually the header, decides the separator.
    m_separator = detectSeparator(QStringView(m_text).sliced(m_at));
}

QChar CsvParser::detectSeparator(QStringView text)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // Separators and line breaks inside quotes are ignored.
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\n' || c == u'\r')
            break;
        else if (c == u',')
            ++commas;
        else if (c == u';')
            ++semicolons;
        else if (c == u'\t')
            ++tabs;
    }
    // Ties: semicolons win over tabs when equal and more than commas, and a line with no separator
    // gives a comma. Example: "a;b\tc" gives ';'.
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return u',';
}

QList<CsvParser::Row> CsvParser::rows()
{
    QList<Row> rows;
    Row row;
    while (readRow(row)) {
        // Blank or whitespace-only lines are skipped, but still count in m_line.
        const bool empty = row.fields.size() == 1 && row.fields.first().trimmed().isEmpty();
        if (empty)
            continue;
        // The error comes when a row beyond MaximumRows arrives.
        if (rows.size() == MaximumRows)
            throw ImportError(TextId::ImportTooManyRows, {QString::number(MaximumRows)});
        rows.append(row);
    }
    return rows;
}

void CsvParser::endField(Row &row, QString &field)
{
    if (row.fields.size() == MaximumFields)
        throw ImportError(
            TextId::CsvTooManyFields, {QString::number(row.line), QString::number(MaximumFields)});
    row.fields.append(field);
    field.clear();
}

bool CsvParser::readRow(Row &row)
{
    if (m_at >= m_text.size())
        return false;
    // row.line is the line where the row starts, even when quoted breaks carry it over several
    // lines.
    row.line = m_line;
    row.fields.clear();
    QString field;
    bool quoted = false;
    int quoteLine = 0;
    while (m_at < m_text.size()) {
        const QChar c = m_text.at(m_at++);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one quote character.
                if (m_at < m_text.size() && m_text.at(m_at) == u'"') {
                    field += c;
                    ++m_at;
                } else {
                    quoted = false;
                }
                continue;
            }
            // "\r\n" counts as one line and a lone "\r" as one, the same as outside quotes.
            if (c == u'\n' || (c == u'\r' && (m_at >= m_text.size() || m_text.at(m_at) != u'\n')))
                ++m_line;
            field += c;
        } else if (c == u'"') {
            // A quote in mid-field also starts quoting, so a"b"c reads as abc.
            quoted = true;
            quoteLine = m_line;
        } else if (c == m_separator) {
            endField(row, field);
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && m_at < m_text.size() && m_text.at(m_at) == u'\n')
                ++m_at;
            ++m_line;
            endField(row, field);
            return true;
        } else {
            field += c;
        }
        if (field.size() > MaximumFieldLength)
            throw ImportError(TextId::CsvFieldTooLong,
                {QString::number(row.line), QString::number(MaximumFieldLength)});
    }
    // The error names the line where the quote opened.
    if (quoted)
        throw ImportError(TextId::CsvUnclosedQuote, {QString::number(quoteLine)});
    // A last line without a line break still ends a row.
    endField(row, field);
    return true;
}
