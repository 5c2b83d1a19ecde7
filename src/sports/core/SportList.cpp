/*
 * Keeps sports and their optional text keys in two parallel lists that change together. Lookups go
 * by 1-based position or by a key matched without regard to case. item() and remove() throw
 * AppError for a missing position or key, while find() returns nullptr instead; add() throws for a
 * repeated non-empty key.
 */
#include "sports/core/SportList.h"

#include "app/core/AppError.h"

Sport &SportList::add(const QString &name, int length, int pace, int splitType,
    const QString &image, const QString &key)
{
    // Empty keys skip the check, so several sports may have none.
    if (!key.isEmpty() && containsKey(key))
        throw AppError::duplicateKey();
    m_sports.append(Sport(name, length, pace, splitType, image));
    // Appended even when empty so the key list stays the same length as the sport list.
    m_keys.append(key);
    return m_sports.last();
}

Sport &SportList::item(int position)
{
    return m_sports[checkedIndex(position)];
}

const Sport &SportList::item(int position) const
{
    return m_sports.at(checkedIndex(position));
}

const Sport *SportList::find(int position) const
{
    // This is the non-throwing lookup. The pointer stays valid only until the list next changes.
    return position >= 1 && position <= count() ? &m_sports.at(position - 1) : nullptr;
}

Sport &SportList::item(const QString &key)
{
    return m_sports[checkedKeyIndex(key)];
}

const Sport &SportList::item(const QString &key) const
{
    return m_sports.at(checkedKeyIndex(key));
}

int SportList::positionOf(const QString &sportName) const
{
    // Exact, case-sensitive name comparison; the first match is returned.
    for (qsizetype i = 0; i < m_sports.size(); ++i) {
        if (m_sports.at(i).sportName() == sportName)
            return int(i + 1);
    }
    return 0;
}

void SportList::remove(int position)
{
    const qsizetype index = checkedIndex(position);
    // The same index goes from both lists, and later sports move down one position.
    m_sports.removeAt(index);
    m_keys.removeAt(index);
}

void SportList::remove(const QString &key)
{
    const qsizetype index = checkedKeyIndex(key);
    m_sports.removeAt(index);
    m_keys.removeAt(index);
}

qsizetype SportList::checkedIndex(int position) const
{
    if (position < 1 || position > m_sports.size())
        throw AppError::subscriptOutOfRange();
    // Example: position 1 gives index 0; position count()+1 throws.
    return position - 1;
}

qsizetype SportList::checkedKeyIndex(const QString &key) const
{
    const qsizetype index = indexOfKey(key);
    if (index < 0)
        throw AppError::invalidArgument();
    return index;
}

qsizetype SportList::indexOfKey(const QString &key) const
{
    // Returns -1 for an empty key, so an unkeyed sport can never be found by key.
    if (key.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
