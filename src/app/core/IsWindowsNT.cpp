/*
 * Compares Qt's kernel type name with "winnt" to choose 1 or 0.
 */
#include "app/core/IsWindowsNT.h"

#include <QString>
#include <QSysInfo>

short IsWindowsNT()
{
    return QSysInfo::kernelType() == QLatin1String("winnt") ? 1 : 0;
}
