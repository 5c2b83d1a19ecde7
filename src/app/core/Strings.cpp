#include "app/core/Strings.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

// Undoes the table's escapes: \n, \r, \t and \\. Any other backslash is kept
// as it stands so that a stray one does not swallow the next character.
QString unescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[i + 1];
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else {
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}

void addLine(QHash<int, QString> &table, QStringView line)
{
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab <= 0)
        return;
    bool ok = false;
    const int number = line.first(tab).toInt(&ok);
    if (!ok)
        return;
    // A named row carries its name between the number and the text; texts
    // never hold a raw tab (they write \t).
    QStringView text = line.sliced(tab + 1);
    const qsizetype nameEnd = text.indexOf(QLatin1Char('\t'));
    if (nameEnd >= 0)
        text = text.sliced(nameEnd + 1);
    table.insert(number, unescape(text));
}

QHash<int, QString> loadTable()
{
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        addLine(table, line);
    }
    return table;
}

const QHash<int, QString> &table()
{
    // A function-local static is initialised exactly once, also when several
    // threads ask at the same time.
    static const QHash<int, QString> instance = loadTable();
    return instance;
}

} // namespace

QString Strings::text(int number)
{
    return table().value(number);
}

bool Strings::contains(int number)
{
    return table().contains(number);
}

QString Strings::joined(std::initializer_list<int> numbers, const QString &separator)
{
    QStringList parts;
    parts.reserve(qsizetype(numbers.size()));
    for (int number : numbers)
        parts << text(number);
    return parts.join(separator);
}
