#pragma once

#include <QStringList>
#include <optional>

class Database;
struct DetailLayout;

// The split or exercise names used anywhere in a workout database, once each
// and in ascending order, letter case ignored: the list the name box offers
// and completes from. Completion compares plain text, so quotes, "*", "?",
// "#" or "[" in what the user typed are only characters.
class DetailNames
{
public:
    void load(Database &database, const DetailLayout &layout);
    const QStringList &names() const { return m_names; }

    // The first name that starts with the prefix, letter case ignored.
    std::optional<QString> completion(const QString &prefix) const;

private:
    QStringList m_names;
};
