/*
 * Keeps icons in order under keys matched without regard to case. The seven built-in pictures come
 * first, from SVG resources; user pictures loaded from files follow under the keys the sport
 * loader made. Icons are found by key or by 1-based position, and anything not found gives an
 * empty icon.
 */
#include "sports/ui/SportImageList.h"

#include "app/ui/SvgIconEngine.h"
#include "sports/core/SportIconKeys.h"

#include <QImageReader>

namespace {

QIcon builtInIcon(const char *key)
{
    // Example: key "Cycling" gives ":/icons/sports/cycling.svg".
    return SvgIconEngine::icon(
        QStringLiteral(":/icons/sports/%1.svg").arg(QString::fromLatin1(key).toLower()));
}

QIcon iconFromFile(const QString &path)
{
    QIcon icon;
    QImageReader reader(path);
    // Reads every image a file holds, such as the sizes in a multi-image file, and adds each as a
    // pixmap of one icon. Frames that fail are skipped, and a file with none gives a null icon.
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

} // namespace

SportImageList::SportImageList()
{
    for (const char *key : SportIconKeys::BuiltIn)
        add(QLatin1String(key), builtInIcon(key));
}

void SportImageList::add(const QString &key, const QIcon &icon)
{
    const qsizetype index = indexOf(key);
    // An existing key keeps its place and only its icon is replaced.
    if (index >= 0)
        m_entries[index].icon = icon;
    else
        m_entries.append({key, icon});
}

bool SportImageList::addFromFile(const QString &key, const QString &path)
{
    const QIcon icon = iconFromFile(path);
    if (icon.isNull()) {
        // An unreadable file still gets an entry, showing the Misc picture, so the key resolves;
        // false reports the fallback.
        add(key, this->icon(QLatin1String(SportIconKeys::Misc)));
        return false;
    }
    add(key, icon);
    return true;
}

void SportImageList::addUserIcons(const QList<UserSportIcon> &icons)
{
    for (const UserSportIcon &icon : icons)
        addFromFile(icon.key, icon.path);
}

QStringList SportImageList::keys() const
{
    QStringList result;
    for (const Entry &entry : m_entries)
        result.append(entry.key);
    return result;
}

QIcon SportImageList::icon(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index >= 0 ? m_entries.at(index).icon : QIcon();
}

QIcon SportImageList::icon(int position) const
{
    // Positions are 1-based, as in the sport list; anything outside 1…count gives an empty icon.
    if (position < 1 || position > m_entries.size())
        return QIcon();
    return m_entries.at(position - 1).icon;
}

QPixmap SportImageList::pixmap(const QString &key, int size) const
{
    return icon(key).pixmap(size, size);
}

QPixmap SportImageList::pixmap(int position, int size) const
{
    return icon(position).pixmap(size, size);
}

qsizetype SportImageList::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // Keys compare without regard to case, so "user3" and "User3" name one entry.
        if (m_entries.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
