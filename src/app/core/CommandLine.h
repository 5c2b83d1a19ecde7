#pragma once

#include <QString>
#include <QStringList>

// The arguments of the veltro program: at most one workout database to open,
// and --help and --version, which answer on the terminal and end before any
// window opens. Options of Qt itself (-platform NAME, -style NAME, -reverse,
// ...) are left to the application object.
class CommandLine
{
public:
    enum class Action { Run, Help, Version, Error };

    // `arguments` as the program received them, the program's name first.
    static CommandLine parse(const QStringList &arguments);
    // The arguments as the system gave them: a file name keeps its bytes,
    // also when they are not UTF-8.
    static CommandLine parse(int argc, char *argv[]);

    Action action() const { return m_action; }
    QString file() const { return m_file; }
    // What to print for Help, Version and Error; it ends in a line break.
    QString output() const;

    static QString helpText();
    static QString versionText();

private:
    Action m_action = Action::Run;
    QString m_file;
    QString m_error;
};
