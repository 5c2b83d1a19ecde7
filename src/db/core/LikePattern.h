#pragma once

#include <QString>
#include <vector>

// The engine's Like patterns, compared without regard to letter case:
//   *  any run of characters      ?  any one character      #  one digit
//   [abc] one of the listed characters, [a-z] a range, [!a-z] anything else;
//   a bracket makes the special characters literal: [*] [?] [#] [[].
// An escape character (the three-argument form) makes the next character literal.
class LikePattern
{
public:
    explicit LikePattern(const QString &pattern, QChar escape = QChar());

    bool matches(const QString &text) const;

    static bool match(const QString &pattern, const QString &text)
    {
        return LikePattern(pattern).matches(text);
    }

private:
    struct Range
    {
        char32_t from;
        char32_t to;
    };
    struct Token
    {
        enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind;
        char32_t ch = 0; // Literal, folded
        bool negated = false;
        std::vector<Range> ranges; // Set, folded
    };

    bool tokenMatches(const Token &token, char32_t ch) const;
    static char32_t fold(char32_t ch);

    std::vector<Token> m_tokens;
};
