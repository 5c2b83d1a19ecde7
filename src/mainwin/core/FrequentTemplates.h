#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

// The named workout templates of a database (table Frequent), found by name
// without regard to letter case through the table's name index.
class FrequentTemplates
{
public:
    // What the record view holds when a template is saved from it.
    struct Boxes
    {
        QString sport;
        bool training = true;
        bool racing = false;
        QString distance, hours, minutes, seconds;
        QString route, workout, comments;
        QChar decimalSeparator = u'.';
    };

    // A stored template; a null QVariant stands for an empty field.
    struct Template
    {
        QString name;
        QVariant sport, training, racing, distance, hours, minutes, seconds, route, workout,
            comments;
    };

    explicit FrequentTemplates(Database &db)
        : m_db(db)
    {
    }

    QStringList names() const; // in the index's order
    // False when a template of that name (in any letter case) exists already.
    bool add(const QString &name, const Boxes &boxes);
    // False when there is no template of that name.
    bool remove(const QString &name);
    std::optional<Template> find(const QString &name) const;

private:
    Database &m_db;
};
