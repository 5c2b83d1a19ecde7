#pragma once

#include <QByteArray>
#include <QString>

// The name under which SQLite is given a file. SQLite's file layer takes
// paths of at most 512 bytes, while the system allows much longer ones. A
// longer path is handed over through an open handle on the file's folder,
// "/proc/<pid>/fd/<n>/<file name>", which the kernel resolves however long
// the folder's own path is; SQLite's journal beside the file then lands in
// the right folder too. The handle stays open as long as this object lives,
// so it must outlive the connection that uses the name.
class EngineFileName
{
public:
    explicit EngineFileName(const QString &path);
    ~EngineFileName();
    EngineFileName(EngineFileName &&other) noexcept;
    EngineFileName &operator=(EngineFileName &&other) noexcept;
    EngineFileName(const EngineFileName &) = delete;
    EngineFileName &operator=(const EngineFileName &) = delete;

    // The name to give sqlite3_open_v2() or VACUUM INTO, in the file system's encoding.
    const QByteArray &name() const { return m_name; }

    // The path a name SQLite reports stands for: the real path for a name
    // made here, the name itself otherwise.
    static QString displayPath(const QString &engineName);

private:
    QByteArray m_name;
    int m_folder = -1;
};
