/*
 * Keeps file names whose bytes are not valid UTF-8 intact inside a QString. decode turns each byte
 * outside a valid sequence into the lone low surrogate U+DC00 plus that byte, and encode turns
 * such surrogates back into bytes. The stat, open and directory calls here pass the encoded bytes
 * to the system. recover finds the real entry for a name whose escapes a display replaced by
 * U+FFFD.
 */
#include "app/core/FileName.h"

#include <QFile>
#include <QFileInfo>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char16_t EscapeBase = 0xDC00;
constexpr char16_t Replacement = 0xFFFD;

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[i], 0 when there is none.
int sequenceLength(const QByteArray &bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t lowest = 0;
    // 0xC0 and 0xC1 can only start overlong two-byte forms, and 0xF5 and above only values past
    // U+10FFFF, so none of these starts a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    // The lead keeps its low 7 - length bits: five for a two-byte sequence, three for a four-byte
    // one.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if (!isContinuation(at(i + k)))
            return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// A lone low surrogate in the range of the escaped bytes; the second half of
// a surrogate pair is a character like any other.
bool isEscapeAt(const QString &name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    // Only bytes from 0x80 up can be invalid, so escapes span U+DC80 to U+DCFF. A low surrogate
    // after a high one is half of a real character decoded from a four-byte sequence.
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF
        && (i == 0 || !name.at(i - 1).isHighSurrogate());
}

bool statOf(const QString &path, struct stat *info)
{
    return !path.isEmpty() && ::stat(FileName::encode(path).constData(), info) == 0;
}

// The name as a reader that replaces what is not UTF-8 shows it.
QString lossy(const QString &name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isEscapeAt(name, i))
            shown[i] = QChar(Replacement);
    }
    return shown;
}

} // namespace

namespace FileName {

QString decode(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    // Valid bytes are gathered and decoded in one fromUtf8 call per run, which is flushed when an
    // invalid byte interrupts it.
    qsizetype run = 0; // start of the valid bytes not yet decoded
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + run, i - run);
        // A lone byte 0xE9, for example, becomes U+DCE9.
        name += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes.at(i))));
        run = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + run, bytes.size() - run);
    return name;
}

QByteArray encode(const QString &name)
{
    // Names without escapes take plain UTF-8.
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscapeAt(name, i))
            continue;
        bytes += QStringView(name).mid(run, i - run).toUtf8();
        // Subtracting the base restores the byte: U+DCE9 gives 0xE9.
        bytes += char(name.at(i).unicode() - EscapeBase);
        run = i + 1;
    }
    bytes += QStringView(name).mid(run).toUtf8();
    return bytes;
}

bool hasRawBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapeAt(name, i))
            return true;
    }
    return false;
}

bool exists(const QString &path)
{
    struct stat info;
    return statOf(path, &info);
}

bool isFile(const QString &path)
{
    struct stat info;
    return statOf(path, &info) && S_ISREG(info.st_mode);
}

bool isFolder(const QString &path)
{
    struct stat info;
    return statOf(path, &info) && S_ISDIR(info.st_mode);
}

bool openForReading(QFile &file, const QString &path)
{
    if (!hasRawBytes(path)) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    // A name with escapes is opened by its exact bytes through open(2). On success QFile takes the
    // descriptor and closes it later; otherwise it is closed here.
    const int fd = ::open(encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

QString recover(const QString &path)
{
    // Only a name that holds U+FFFD and does not exist as written is looked up.
    if (!path.contains(QChar(Replacement)) || exists(path))
        return path;
    const QFileInfo info(path);
    const QString folder = info.path();
    DIR *entries = ::opendir(encode(folder).constData());
    if (!entries)
        return path;
    QString found;
    int matches = 0;
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = decode(QByteArray(entry->d_name));
        // Each entry is compared as it would be shown, with its escapes replaced by U+FFFD.
        if (lossy(name) == info.fileName()) {
            found = name;
            ++matches;
        }
    }
    ::closedir(entries);
    // No match, or several, leaves the path unchanged, since several raw names can show alike.
    if (matches != 1)
        return path;
    // The found name keeps its escapes, so encode gives back the entry's exact bytes.
    return folder.endsWith(u'/') ? folder + found : folder + u'/' + found;
}

} // namespace FileName
