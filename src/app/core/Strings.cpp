#include "app/core/Strings.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct Entry
{
    int number;
    std::u16string_view text;
};

// Every row of resources/strings.tsv, escapes undone, in number order; made
// at build time, so nothing is read or allocated at start.
constexpr Entry Table[] = {
#include "StringTable.inc"
};

static_assert(std::is_sorted(std::begin(Table), std::end(Table),
                  [](const Entry &a, const Entry &b) { return a.number < b.number; }),
    "the string table is in number order");

const Entry *find(int number)
{
    const Entry *end = std::end(Table);
    const Entry *at = std::lower_bound(std::begin(Table), end, number,
        [](const Entry &entry, int wanted) { return entry.number < wanted; });
    return at != end && at->number == number ? at : nullptr;
}

} // namespace

QString Strings::text(int number)
{
    const Entry *entry = find(number);
    if (!entry)
        return QString();
    // The texts live as long as the program: no copy is needed.
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(entry->text.data()), qsizetype(entry->text.size()));
}

bool Strings::contains(int number)
{
    return find(number) != nullptr;
}

QString Strings::joined(std::initializer_list<int> numbers, const QString &separator)
{
    QStringList parts;
    parts.reserve(qsizetype(numbers.size()));
    for (int number : numbers)
        parts << text(number);
    return parts.join(separator);
}
