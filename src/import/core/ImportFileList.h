#pragma once

#include <QStringList>

// The files an import takes from what the user chose: each chosen file as
// it is, and each chosen folder's FIT, TCX, GPX and CSV files, in its
// subfolders too (links to folders are not followed, so a loop cannot make
// the list endless). Folder contents come in name order; a file chosen
// twice comes once.
namespace ImportFileList {

QStringList expand(const QStringList &paths);

} // namespace ImportFileList
