#pragma once

#include "sports/core/Sport.h"

#include <QList>
#include <QStringList>

// The sport registry: sports in position order (1-based, contiguous), each
// optionally under a text key. The seven built-in sports have none or their
// names; user sports are keyed by their settings number ("8", "9", …). Keys
// compare without regard to case and are unique.
//
// A position or key that is not in the collection is an AppError (9 for a
// position, 5 for a key), as is adding a key twice (457).
// References returned by add() and item() stay valid until the collection
// next changes.
class SportList
{
public:
    Sport &add(const QString &name, int length, int pace, int splitType, const QString &image,
        const QString &key = QString());

    Sport &item(int position);
    const Sport &item(int position) const;
    Sport &item(const QString &key);
    const Sport &item(const QString &key) const;
    // The sport at that position; nullptr when the list holds none there.
    const Sport *find(int position) const;

    int count() const { return int(m_sports.size()); }
    bool isEmpty() const { return m_sports.isEmpty(); }
    bool containsKey(const QString &key) const { return indexOfKey(key) >= 0; }
    // The 1-based position of the sport with that name, 0 when none has it.
    int positionOf(const QString &sportName) const;

    void remove(int position);
    void remove(const QString &key);

    QList<Sport>::const_iterator begin() const { return m_sports.cbegin(); }
    QList<Sport>::const_iterator end() const { return m_sports.cend(); }

private:
    qsizetype checkedIndex(int position) const;
    qsizetype checkedKeyIndex(const QString &key) const;
    qsizetype indexOfKey(const QString &key) const;

    QList<Sport> m_sports;
    QStringList m_keys; // parallel to m_sports; empty for a sport without a key
};
