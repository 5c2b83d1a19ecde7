#pragma once

#include "import/core/ImportSummary.h"

// What an import tells the window that shows it, and how that window stops
// it. Both calls have defaults, so a caller without a window passes the base.
class ImportProgress
{
public:
    virtual ~ImportProgress() = default;

    // Before file index (0-based) of count; returning false cancels the
    // import there: the files done so far stay imported.
    virtual bool fileStarting(int index, int count, const QString &path)
    {
        Q_UNUSED(index);
        Q_UNUSED(count);
        Q_UNUSED(path);
        return true;
    }
    virtual void fileDone(const ImportFileResult &result) { Q_UNUSED(result); }
};
