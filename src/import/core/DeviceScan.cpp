#include "import/core/DeviceScan.h"

#include "import/core/DeviceFolders.h"
#include "import/core/ImportHistory.h"
#include "import/core/WorkoutImporter.h"

#include <QFile>

DeviceScan DeviceScan::of(Database &db, const QString &folder)
{
    DeviceScan scan;
    scan.folder = folder;
    scan.files = DeviceFolders::activityFiles(folder);
    ImportHistory history(db);
    for (const QString &path : std::as_const(scan.files)) {
        QFile file(path);
        // A file that cannot be read counts as new: the import says why it fails.
        if (!file.open(QIODevice::ReadOnly)
            || !history.containsFile(
                ImportHistory::fileHash(file.read(WorkoutImporter::MaximumFileSize))))
            scan.newFiles << path;
    }
    return scan;
}
