/*
 * Turns a date pattern into a list of parts once, in the constructor, then formats dates or
 * renders the same pattern as a spreadsheet number format by walking those parts. The constructor
 * also caches the locale's twelve month names and seven day names in both lengths, so formatting
 * only indexes lists. Letter runs become tokens and everything else becomes literal text, with
 * neighbouring literal characters merged into one part.
 */
#include "reports/core/DatePattern.h"

#include <iterator>

namespace {

// Runs of these letters are tokens; the longest known run wins.
struct Run
{
    QChar letter;
    int length;
};

// Measures the run of identical characters starting at i, which must be a valid index; for "MMMM
// yy" at 0 it returns {'M', 4}.
Run runAt(const QString &pattern, qsizetype i)
{
    const QChar c = pattern.at(i);
    int length = 1;
    while (i + length < pattern.size() && pattern.at(i + length) == c)
        ++length;
    return {c, length};
}

// Writes value in decimal, left-padded with zeros to width characters counting any sign: day 7 at
// width 2 gives "07", year 25 at width 4 gives "0025". Digits are built backwards in a fixed
// buffer, and twelve places hold any int with its sign.
void appendNumber(QString &out, int value, int width)
{
    char16_t digits[12];
    char16_t *const end = digits + std::size(digits);
    char16_t *first = end;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the most negative int, whose
    // signed negation would overflow.
    unsigned magnitude = negative ? 0u - unsigned(value) : unsigned(value);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--first = u'-';
    for (qsizetype i = end - first; i < width; ++i)
        out += u'0';
    out.append(reinterpret_cast<const QChar *>(first), end - first);
}

} // namespace

DatePattern::DatePattern(const QString &pattern, const QLocale &locale)
{
    for (int m = 1; m <= 12; ++m) {
        m_monthShort << locale.monthName(m, QLocale::ShortFormat);
        m_monthLong << locale.monthName(m, QLocale::LongFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        m_dayShort << locale.dayName(d, QLocale::ShortFormat);
        m_dayLong << locale.dayName(d, QLocale::LongFormat);
    }
    // Each pass consumes at most the run's length: "ddddd" becomes DayLong then Day, "yyy" becomes
    // Year2 then a literal y, and a single y stays literal.
    qsizetype i = 0;
    while (i < pattern.size()) {
        const Run run = runAt(pattern, i);
        Part part;
        int used = run.length;
        if (run.letter == u'd') {
            used = qMin(run.length, 4);
            static const Token days[] = {Token::Day, Token::Day2, Token::DayShort, Token::DayLong};
            part.token = days[used - 1];
        } else if (run.letter == u'M') {
            used = qMin(run.length, 4);
            static const Token months[]
                = {Token::Month, Token::Month2, Token::MonthShort, Token::MonthLong};
            part.token = months[used - 1];
        } else if (run.letter == u'y' && run.length >= 2) {
            used = run.length >= 4 ? 4 : 2;
            part.token = used == 4 ? Token::Year4 : Token::Year2;
        } else {
            // Only one character is consumed even from a longer run, so the loop revisits the rest
            // of it; the merge below joins those characters back into one literal.
            used = 1;
            part.literal = run.letter;
        }
        // For the default "d MMM yyyy" the parts are Day, " ", MonthShort, " ", Year4.
        if (part.token == Token::Literal && !m_parts.isEmpty()
            && m_parts.last().token == Token::Literal)
            m_parts.last().literal += part.literal;
        else
            m_parts.append(part);
        i += used;
    }
}

QString DatePattern::format(const QDate &date) const
{
    QString out;
    // An invalid date formats as an empty string.
    if (!date.isValid())
        return out;
    out.reserve(16);
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    for (const Part &part : m_parts) {
        switch (part.token) {
        case Token::Literal:
            out += part.literal;
            break;
        case Token::Day:
            appendNumber(out, day, 1);
            break;
        case Token::Day2:
            appendNumber(out, day, 2);
            break;
        case Token::DayShort:
            // dayOfWeek runs from 1 (Monday) to 7, the same order in which dayName filled the
            // lists.
            out += m_dayShort.at(date.dayOfWeek() - 1);
            break;
        case Token::DayLong:
            out += m_dayLong.at(date.dayOfWeek() - 1);
            break;
        case Token::Month:
            appendNumber(out, month, 1);
            break;
        case Token::Month2:
            appendNumber(out, month, 2);
            break;
        case Token::MonthShort:
            out += m_monthShort.at(month - 1);
            break;
        case Token::MonthLong:
            out += m_monthLong.at(month - 1);
            break;
        case Token::Year2:
            // The two-digit year drops the sign and keeps the last two digits: 2025 gives 25, 2005
            // gives 05.
            appendNumber(out, qAbs(year) % 100, 2);
            break;
        case Token::Year4:
            appendNumber(out, year, 4);
            break;
        }
    }
    return out;
}

QString DatePattern::spreadsheetFormat() const
{
    // Indexed by the Token value, so the order must follow the enum; Literal's empty entry is
    // never used, and month tokens map to the lower-case m that spreadsheets use.
    static const char *const codes[]
        = {"", "d", "dd", "ddd", "dddd", "m", "mm", "mmm", "mmmm", "yy", "yyyy"};
    QString out;
    for (const Part &part : m_parts) {
        if (part.token != Token::Literal) {
            out += QLatin1String(codes[int(part.token)]);
            continue;
        }
        // Letters would be read as codes: they go in quotes; a quote or a
        // backslash is escaped with a backslash.
        bool quoted = false;
        for (QChar c : part.literal) {
            const bool letter = c.isLetter();
            // A quote opens when a letter follows non-letters and closes when a non-letter follows
            // letters, so the literal " de " becomes a space, de in quotes, then a space.
            if (letter != quoted) {
                out += u'"';
                quoted = letter;
            }
            if (c == u'"' || c == u'\\')
                out += u'\\';
            out += c;
        }
        // Closes a quote left open by letters at the end of the literal.
        if (quoted)
            out += u'"';
    }
    return out;
}
