#pragma once

#include "TextId.h"

#include <QString>
#include <initializer_list>

// The numbered user-interface texts. Every caption, message, filter and most
// settings key names live in resources/strings.tsv and are looked up here by
// number. A row of the table is "number<TAB>text", or
// "number<TAB>Name<TAB>text" for a text the code names: those names become
// the enumerators of TextId. Both the names and the texts are compiled in at
// build time; a lookup is a binary search, safe from any thread.
class Strings
{
public:
    // The text with that number, or an empty string when there is none.
    static QString text(int number);
    static QString text(TextId id) { return text(static_cast<int>(id)); }
    static bool contains(int number);

    // A composed message: the texts in the given order with the separator
    // between them ("\n" or "\r\n", as each message asks). Missing numbers
    // contribute empty lines.
    static QString joined(std::initializer_list<int> numbers, const QString &separator);
};
