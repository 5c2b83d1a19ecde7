/*
 * Keeps sports and their optional text keys in two parallel lists that every add and remove
 * changes together. Sports are reached by 1-based position or by a key matched without regard to
 * case; a missing position, a missing key or a duplicate key throws AppError with the number and
 * message given here.
 */
#include "sports/core/CSports.h"

#include "app/core/AppError.h"

CSport &CSports::add(const QString &name, int length, int pace, int splitType, const QString &image,
    const QString &key)
{
    // An empty key skips the duplicate check, so any number of sports can be added without a key.
    if (!key.isEmpty() && containsKey(key))
        throw AppError(457,
            QStringLiteral("This key is already associated with an element of this collection"));
    m_sports.append(CSport(name, length, pace, splitType, image));
    // Appended even when empty so that index i of m_keys always belongs to index i of m_sports.
    m_keys.append(key);
    // The reference points into the list and stays valid only until the list next changes.
    return m_sports.last();
}

CSport &CSports::item(int position)
{
    return m_sports[checkedIndex(position)];
}

const CSport &CSports::item(int position) const
{
    return m_sports.at(checkedIndex(position));
}

CSport &CSports::item(const QString &key)
{
    return m_sports[checkedKeyIndex(key)];
}

const CSport &CSports::item(const QString &key) const
{
    return m_sports.at(checkedKeyIndex(key));
}

int CSports::positionOf(const QString &sportName) const
{
    for (qsizetype i = 0; i < m_sports.size(); ++i) {
        // Names match exactly, with case, and the first sport with that name wins.
        if (m_sports.at(i).sportName() == sportName)
            return int(i + 1);
    }
    return 0;
}

void CSports::remove(int position)
{
    const qsizetype index = checkedIndex(position);
    // Both lists lose the same index, which keeps them parallel and moves every later sport down
    // one position.
    m_sports.removeAt(index);
    m_keys.removeAt(index);
}

void CSports::remove(const QString &key)
{
    const qsizetype index = checkedKeyIndex(key);
    m_sports.removeAt(index);
    m_keys.removeAt(index);
}

qsizetype CSports::checkedIndex(int position) const
{
    if (position < 1 || position > m_sports.size())
        throw AppError(9, QStringLiteral("Subscript out of range"));
    // Converts a 1-based position to a list index, e.g. position 3 gives index 2.
    return position - 1;
}

qsizetype CSports::checkedKeyIndex(const QString &key) const
{
    const qsizetype index = indexOfKey(key);
    if (index < 0)
        throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    return index;
}

qsizetype CSports::indexOfKey(const QString &key) const
{
    // An empty key is never found, so sports added without a key cannot be reached or removed by
    // key.
    if (key.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
