/*
 * Fits cell texts into widths counted in QChar units. oneRow makes a single row, turning tabs and
 * line breaks into blanks and cutting a longer text to one character less than the width plus an
 * ellipsis; rows either returns that row or splits the text at line breaks and wraps each
 * paragraph word by word; rowCount skips the wrapping when the text surely fits one row.
 */
#include "reports/core/TextWrap.h"

namespace {

const QChar Ellipsis(0x2026);

QString blanked(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return out;
}

void wrapParagraph(const QString &paragraph, int width, QStringList &out)
{
    QString row;
    const QStringList words = paragraph.split(u' ');
    for (QString word : words) {
        // A word joins the row with one blank only if the result still fits: at width 5, "ab" then
        // "cd" makes "ab cd"; a third word starts a new row.
        if (!row.isEmpty() && row.size() + 1 + word.size() > width) {
            out << row;
            row.clear();
        }
        // A word longer than the width is cut into width-sized rows and its remainder starts the
        // next row: width 4 turns "abcdefghij" into "abcd", "efgh" and a row beginning "ij".
        while (word.size() > width) {
            if (!row.isEmpty()) {
                out << row;
                row.clear();
            }
            out << word.left(width);
            word = word.mid(width);
        }
        if (!row.isEmpty())
            row += u' ';
        row += word;
    }
    // The last row is added even when empty, so an empty paragraph from two line breaks in a row
    // becomes a blank row.
    out << row;
}

} // namespace

namespace TextWrap {

QString oneRow(const QString &text, int width)
{
    if (width <= 0)
        return {};
    QString row = blanked(text);
    if (row.size() > width)
        row = row.left(width - 1) + Ellipsis;
    return row;
}

QStringList rows(const QString &text, int width, bool wrap)
{
    if (!wrap || width <= 0)
        return {oneRow(text, width)};
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(u'\r', u'\n');
    plain.replace(u'\t', u' ');
    QStringList out;
    for (const QString &paragraph : plain.split(u'\n'))
        wrapParagraph(paragraph, width, out);
    // Trailing blank rows are dropped, but one row is always kept.
    while (out.size() > 1 && out.last().trimmed().isEmpty())
        out.removeLast();
    return out;
}

int rowCount(const QString &text, int width, bool wrap)
{
    // A text no longer than the width and with no line break is one row with or without wrapping,
    // so no rows are built for it.
    if (!wrap || (text.size() <= width && !text.contains(u'\n') && !text.contains(u'\r')))
        return 1;
    return int(rows(text, width, wrap).size());
}

} // namespace TextWrap
