#pragma once

#include <QString>

// True when the path names an existing file that is not a folder. Empty paths
// and paths with the wildcards "*" or "?" are never files, whatever the file
// system would make of them; anything that cannot be examined is not a file.
bool FileExists(const QString &path);
