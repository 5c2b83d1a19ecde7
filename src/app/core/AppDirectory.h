#pragma once

#include <QString>
#include <QStringList>

class QFileInfo;

// The application folder (AppDir): where the command-bar layout files, the
// help file, the report templates and the sample database live. On this
// system it is a writable folder of the user's own,
// QStandardPaths::AppDataLocation (~/.local/share/Veltro/Veltro/ for
// organisation and application "Veltro"), because the
// program writes its layout files there and an installed program's folder is
// not writable. It always ends in "/", the separator of our paths.
//
// At start the folder is created when missing and seeded, file by file, from
// the program's data folders with the files it lacks: the executable's own
// folder (in a build tree, build/src/, where the sample database is made)
// and <prefix>/share/veltro beside an installed executable. A copy carries
// the modification time of the file it was made from. Files the program
// alone writes, the help file, are copied again when the installed one is
// newer, so an update brings its help; databases and report templates may
// hold the user's own work and are never replaced.
//
// Tests and scripts choose another folder with setOverride() or the
// environment variable VELTRO_APPDIR; the API wins over the variable.
class AppDirectory
{
public:
    static constexpr char OverrideVariable[] = "VELTRO_APPDIR";

    // An empty folder name removes the override.
    static void setOverride(const QString &folder);
    static QString override();

    // The folder to use, ending in "/"; nothing is created.
    static QString location();
    // Where seed files come from, in order of preference.
    static QStringList dataFolders();
    // The names of the files a data folder offers: databases, help files and
    // report templates.
    static QStringList seedPatterns();

    // Creates location() when missing and returns it.
    static QString prepare();
    // Seeds `appDir` from every data folder. Nothing the window needs before
    // it shows comes from the seed files, so this runs once it is shown.
    static void seedFromInstallation(const QString &appDir);
    // Copies every seed file of `from` that `appDir` lacks or holds in an
    // older copy it may replace; returns how many.
    static int seed(const QString &appDir, const QString &from);
    // Whether a seed file of this name is the program's alone, so that a
    // newer installed one replaces the copy: help files.
    static bool replacedWhenNewer(const QString &fileName);

    // The folder name with "/" appended unless it already ends in one.
    static QString withSeparator(const QString &folder);

private:
    static bool wanted(const QFileInfo &source, const QString &target);
    static bool copySeed(const QFileInfo &source, const QString &target);
};
