/*
 * Builds one platform file request with the database filter, the given folder, title text and
 * flags, and returns the chosen name or throws the cancel error.
 */
#include "db/ui/DatabaseFileDialog.h"

#include "app/core/AppError.h"
#include "app/core/Strings.h"

QString DatabaseFileDialog::choose(QWidget *owner, const QString &folder, int title,
    const QString &defaultExt, FileDialogFlags flags, Kind kind)
{
    FileDialogRequest request;
    request.owner = owner;
    request.filter = Strings::text(TextId::DatabaseFilter);
    request.filterIndex = 1;
    request.initialDir = folder;
    request.title = Strings::text(title);
    request.defaultExt = defaultExt;
    request.flags = flags;
    const auto chosen = kind == Kind::Save ? Platform::instance().saveFile(request)
                                           : Platform::instance().openFile(request);
    // No choice means the user cancelled; throwing stops the calling command.
    if (!chosen)
        throw AppError::cancelPressed();
    return chosen->fileName;
}
