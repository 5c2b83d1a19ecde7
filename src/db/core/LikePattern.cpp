/*
 * Matches text against a Like pattern without regard to letter case. The constructor turns the
 * pattern into tokens once: literal, any one character, digit, character set and run. matches()
 * folds the text and walks both with a single backtrack point. Both pattern and text are folded
 * through fold(), so they compare in the same case.
 */
#include "db/core/LikePattern.h"

#include <QList>

namespace {
std::u32string toUcs4(const QString &s)
{
    const QList<uint> v = s.toUcs4();
    return std::u32string(v.begin(), v.end());
}
} // namespace

char32_t LikePattern::fold(char32_t ch)
{
    return QChar::toCaseFolded(ch);
}

LikePattern::LikePattern(const QString &pattern, QChar escape)
{
    const std::u32string p = toUcs4(pattern);
    const char32_t esc = escape.isNull() ? 0 : escape.unicode();
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        Token t {Token::Literal};
        // The character after the escape is a plain literal. An escape as the last character is
        // read as itself.
        if (esc && c == esc && i + 1 < p.size()) {
            t.ch = fold(p[++i]);
        } else if (c == U'*') {
            // Consecutive '*' collapse into one run token; more of them would match nothing
            // different.
            if (!m_tokens.empty() && m_tokens.back().kind == Token::AnyRun)
                continue;
            t.kind = Token::AnyRun;
        } else if (c == U'?') {
            t.kind = Token::AnyOne;
        } else if (c == U'#') {
            t.kind = Token::Digit;
        } else if (c == U'[' && p.find(U']', i + 1) != std::u32string::npos
            && p.find(U']', i + 1) > i + 1) {
            const size_t close = p.find(U']', i + 1);
            size_t j = i + 1;
            t.kind = Token::Set;
            // '!' negates only when more follows, so "[!]" is a set holding '!'.
            if (j < close && p[j] == U'!' && close > j + 1) {
                t.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                // "a-c" is a range. A '-' at either edge of the set is a plain member.
                if (j + 2 < close && p[j + 1] == U'-')
                    t.ranges.push_back({fold(p[j]), fold(p[j + 2])}), j += 2;
                else
                    t.ranges.push_back({fold(p[j]), fold(p[j])});
            }
            i = close;
        } else {
            t.ch = fold(c);
        }
        m_tokens.push_back(std::move(t));
    }
}

bool LikePattern::tokenMatches(const Token &token, char32_t ch) const
{
    switch (token.kind) {
    case Token::Literal:
        return token.ch == ch;
    case Token::AnyOne:
        return true;
    case Token::Digit:
        // Only ASCII digits count.
        return ch >= U'0' && ch <= U'9';
    case Token::Set: {
        bool in = false;
        for (const Range &r : token.ranges)
            in = in || (ch >= r.from && ch <= r.to);
        return in != token.negated;
    }
    case Token::AnyRun:
        break;
    }
    return false;
}

bool LikePattern::matches(const QString &text) const
{
    std::u32string s = toUcs4(text);
    for (char32_t &c : s)
        c = fold(c);
    // Wildcard matching with one backtrack point: on a mismatch, go back to
    // the last run token and let it swallow one more character.
    size_t ti = 0, si = 0;
    size_t starToken = std::u32string::npos, starText = 0;
    // Example: "a*c" against "abd" fails at 'd'. The run then takes one character more each time,
    // until the text runs out and the match fails.
    while (si < s.size()) {
        if (ti < m_tokens.size() && m_tokens[ti].kind == Token::AnyRun) {
            starToken = ti++;
            starText = si;
        } else if (ti < m_tokens.size() && tokenMatches(m_tokens[ti], s[si])) {
            ++ti;
            ++si;
        } else if (starToken != std::u32string::npos) {
            ti = starToken + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    // Trailing runs match an empty rest, so "*" matches an empty text and "?" does not.
    while (ti < m_tokens.size() && m_tokens[ti].kind == Token::AnyRun)
        ++ti;
    return ti == m_tokens.size();
}
