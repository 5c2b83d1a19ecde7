#pragma once

#include "app/core/Platform.h"

#include <QString>

class QWidget;

// The open or save dialog for a workout database: the database filter, the
// given folder, title and flags. A cancelled dialog ends the command
// silently (AppError::cancelPressed).
class DatabaseFileDialog
{
public:
    enum class Kind { Open, Save };

    static QString choose(QWidget *owner, const QString &folder, int title,
        const QString &defaultExt, FileDialogFlags flags, Kind kind);
};
