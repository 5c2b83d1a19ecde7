/*
 * Keeps a small newest-last list of file marks for the whole process, mirrored to a tab-separated
 * text file when a store file is set. look stats the file and reads SQLite's change counter from
 * its header. isChecked compares a fresh look with the stored mark, while mark and forget change
 * the list and rewrite the store file. setStoreFile loads the stored lines into the list, so it
 * has to come before marks from earlier runs can be found.
 */
#include "db/core/CheckedFiles.h"

#include "app/core/FileName.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace {

// Longer than the file system's timestamp resolution (a clock tick): a
// change after a look at least this long after the last one moves the time.
constexpr qint64 RacyMarginNs = 20'000'000;
// SQLite's file change counter is the 4-byte big-endian value at this offset of the header.
constexpr int ChangeCounterAt = 24;

using Mark = CheckedFiles::Look;

struct Store
{
    QList<Mark> marks; // newest last
    QString file;
};

Store &store()
{
    // One store per process, made on first use.
    static Store s;
    return s;
}

QString keyOf(const QString &path)
{
    // Relative and absolute spellings of one path find the same mark.
    return QFileInfo(path).absoluteFilePath();
}

qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    // Nanoseconds on the same clock as st_mtim, so mark can subtract one from the other.
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

int find(const QString &key)
{
    const QList<Mark> &marks = store().marks;
    for (int i = 0; i < marks.size(); ++i) {
        if (marks.at(i).path == key)
            return i;
    }
    return -1;
}

// One mark a line: size, modification time, inode, change counter, path.
void load()
{
    Store &s = store();
    QFile file(s.file);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        // A line without exactly five tab-separated fields is skipped.
        if (fields.size() != 5)
            continue;
        Mark m {fields.at(4), fields.at(0).toLongLong(), fields.at(1).toLongLong(),
            fields.at(2).toULongLong(), fields.at(3).toUInt()};
        const int at = find(m.path);
        // A later line for the same path replaces the earlier one and moves it to the end, keeping
        // the newest-last order.
        if (at >= 0)
            s.marks.removeAt(at);
        s.marks.append(m);
    }
}

// Written whole beside the store and moved over it, so a reader never sees half.
void save()
{
    const Store &s = store();
    // With no store file, marks live only in memory.
    if (s.file.isEmpty())
        return;
    const QString temporary = s.file + QLatin1String(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const Mark &m : s.marks)
        out << m.size << '\t' << m.modifiedNs << '\t' << m.inode << '\t' << m.changeCounter << '\t'
            << m.path << '\n';
    out.flush();
    file.close();
    // On a write error or a failed rename the temporary file is removed, and the old store stays
    // as it was.
    if (file.error() != QFile::NoError
        || std::rename(
               QFile::encodeName(temporary).constData(), QFile::encodeName(s.file).constData())
            != 0)
        QFile::remove(temporary);
}

} // namespace

std::optional<CheckedFiles::Look> CheckedFiles::look(const QString &path)
{
    struct stat st;
    const QByteArray name = FileName::encode(path);
    // No look for a missing or non-regular file, or one with a journal beside it.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)
        || FileName::exists(path + QLatin1String("-journal")))
        return std::nullopt;
    QFile file;
    if (!FileName::openForReading(file, path) || !file.seek(ChangeCounterAt))
        return std::nullopt;
    const QByteArray counter = file.read(4);
    if (counter.size() != 4)
        return std::nullopt;
    Look look;
    look.path = keyOf(path);
    look.size = qint64(st.st_size);
    look.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    look.inode = quint64(st.st_ino);
    look.changeCounter = qFromBigEndian<quint32>(counter.constData());
    look.lookedAtNs = nowNs();
    return look;
}

bool CheckedFiles::isChecked(const Look &look)
{
    const int at = find(look.path);
    // Look's == leaves out lookedAtNs, so a fresh look matches a mark taken earlier.
    return at >= 0 && store().marks.at(at) == look;
}

void CheckedFiles::mark(const Look &look)
{
    // A look taken under 20 ms after the modification time is not marked, and any old mark is
    // dropped: modified at t and looked at at t + 5 ms means forgotten.
    if (look.lookedAtNs - look.modifiedNs < RacyMarginNs) {
        forget(look.path);
        return;
    }
    Store &s = store();
    const int at = find(look.path);
    // Already the newest and unchanged, so the store file is not rewritten.
    if (at >= 0 && s.marks.at(at) == look && at == s.marks.size() - 1)
        return;
    if (at >= 0)
        s.marks.removeAt(at);
    s.marks.append(look);
    // Past MaxMarks (32), the oldest marks go first.
    while (s.marks.size() > MaxMarks)
        s.marks.removeFirst();
    save();
}

void CheckedFiles::forget(const QString &path)
{
    // Keyed like look, so any spelling of the path finds the mark.
    const int at = find(keyOf(path));
    if (at < 0)
        return;
    store().marks.removeAt(at);
    save();
}

void CheckedFiles::setStoreFile(const QString &file)
{
    store().file = file;
    if (!file.isEmpty())
        load();
}
