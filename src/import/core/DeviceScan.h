#pragma once

#include <QString>
#include <QStringList>

class Database;

// What a device's activity folder holds against the database's import
// history: every activity file, and those of them whose content was never
// imported.
struct DeviceScan
{
    QString folder;
    QStringList files;
    QStringList newFiles;

    static DeviceScan of(Database &db, const QString &folder);
};
