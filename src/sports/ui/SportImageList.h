#pragma once

#include "sports/core/LoadedSports.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The main window's sport pictures (ImgLstSport): the seven built-in pictures
// first, under the keys of SportIconKeys, then the user sports' pictures as
// the sport loader names them ("User0", "User1", …). Pictures are icons, so
// they render sharply at any size; 32 × 32 is the record view's size.
//
// Owned by the main window for the whole run; the about box borrows it.
class SportImageList
{
public:
    static constexpr int DefaultSize = 32;

    SportImageList();

    // Adds or replaces the picture under key.
    void add(const QString &key, const QIcon &icon);
    // Loads every image the file holds (an icon file may hold several sizes).
    // A file that holds none adds the Misc picture under the key instead, so
    // the sport still shows a picture; returns whether the file loaded.
    bool addFromFile(const QString &key, const QString &path);
    void addUserIcons(const QList<UserSportIcon> &icons);

    int count() const { return int(m_entries.size()); }
    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    QStringList keys() const;

    // By key or 1-based position; a null icon or pixmap when there is none.
    QIcon icon(const QString &key) const;
    QIcon icon(int position) const;
    QPixmap pixmap(const QString &key, int size = DefaultSize) const;
    QPixmap pixmap(int position, int size = DefaultSize) const;

private:
    struct Entry
    {
        QString key;
        QIcon icon;
    };

    qsizetype indexOf(const QString &key) const;

    QList<Entry> m_entries;
};
