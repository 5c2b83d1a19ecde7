#pragma once

#include <QStringList>

// Where the activities of a watch or bike computer plugged in as a drive are:
// a volume mounted in a folder of the search roots (/media, /media/<user>,
// /run/media, /run/media/<user>) whose "GARMIN/Activity" folder (names in any
// case) holds them, or a folder the user added. Tests put roots of their own
// in place of the system's.
class DeviceFolders
{
public:
    // The system's roots, or the ones a test set.
    static QStringList roots();
    static void setRootsOverride(const QStringList &roots);
    static void clearRootsOverride();

    // The activity folders of the volumes below the roots, in name order,
    // then the added folders that exist, each once.
    static QStringList find(const QStringList &roots, const QStringList &added);
    // The activity files of a folder (".fit" in any case), in name order.
    static QStringList activityFiles(const QString &folder);

    // The added folders as the settings keep them, and back.
    static QStringList split(const QString &stored);
    static QString joined(const QStringList &folders);

private:
    static QString activityFolderOf(const QString &volume);
    static QString childNamed(const QString &folder, const QString &name);
};
