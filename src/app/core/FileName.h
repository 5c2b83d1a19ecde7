#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// File names as the system holds them: bytes, most often UTF-8 but not
// always. A name read from the system keeps every byte: a byte that is not
// part of valid UTF-8 is held as the lone surrogate U+DC00 + byte, and
// encode() gives that byte back, so a name travels through the program's
// texts (the command line, the recent-file list, the settings, the dialogs)
// and still names its file. Qt's own file classes would turn such a name into
// another one, so files with it are reached through these functions.
namespace FileName {

QString decode(const QByteArray &bytes);
QByteArray encode(const QString &name);
// The name holds bytes that are not UTF-8.
bool hasRawBytes(const QString &name);

bool exists(const QString &path);
bool isFile(const QString &path);
bool isFolder(const QString &path);
// Opens the file to read it; false when it cannot be opened.
bool openForReading(QFile &file, const QString &path);

// The name that a file dialog or a lossy reader turned into replacement
// characters (U+FFFD), found again among the entries of its folder: the one
// entry whose name reads the same that way. The path itself otherwise.
QString recover(const QString &path);

} // namespace FileName
