/*
 * Runs the File menu's database maintenance commands, each inside its own try block so a failure
 * ends in a message instead of escaping. Append commits pending edits, picks a source file, runs
 * the copy in a modal progress window and then reopens the open database. Compact and Repair pick
 * files through chooseFile, do their work with the busy pointer shown and end with an information
 * message.
 */
#include "db/ui/DatabaseCommands.h"
#include "db/ui/DatabaseFileDialog.h"

#include "app/core/AppError.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/DatabaseHost.h"
#include "db/ui/AppendProgressDialog.h"

namespace {

// Line break placed between the parts of the completion messages.
const QString CrLf = QStringLiteral("\r\n");

// Puts the pointer back however the work ends.
class BusyPointer
{
public:
    // Sets the busy pointer on construction and clears it in the destructor, so an exception
    // thrown by the work still restores it.
    explicit BusyPointer(DatabaseHost &host)
        : m_host(host)
    {
        m_host.setBusy(true);
    }
    ~BusyPointer() { m_host.setBusy(false); }

private:
    DatabaseHost &m_host;
};

} // namespace

DatabaseCommands::DatabaseCommands(DatabaseHost &host)
    : m_host(host)
{
}

QString DatabaseCommands::chooseFile(
    int title, const QString &defaultExt, FileDialogFlags flags, bool save) const
{
    return DatabaseFileDialog::choose(m_host.ownerWindow(), m_host.appDir(), title, defaultExt,
        flags, save ? DatabaseFileDialog::Kind::Save : DatabaseFileDialog::Kind::Open);
}

void DatabaseCommands::appendFromDatabase()
{
    // Pending edits are saved before the copy; if that fails the command stops before any dialog
    // opens.
    if (!m_host.commitPendingChanges())
        return;
    try {
        // The file dialog throws on cancel, so a cancelled choice goes straight to the catch block
        // with nothing copied.
        const QString SourceFileName
            = chooseFile(int(TextId::DatabaseAppendTitle), Strings::text(TextId::DatabaseExtension),
                FileDialogFlag::HideReadOnly | FileDialogFlag::CreatePrompt, false);
        {
            // The inner scope destroys the progress window before the database is reopened.
            AppendProgressDialog progress(
                m_host, SourceFileName, m_host.dataFileName(), m_host.ownerWindow());
            Platform::instance().runModal(progress, [&progress] { progress.exec(); });
        }
        m_host.reopenDatabase();
    } catch (const std::exception &e) {
        // Clears the busy pointer whatever step the exception came from, before the error is
        // shown.
        m_host.setBusy(false);
        reportError(e, m_host.ownerWindow());
    }
}

// Compact and Repair both start from an existing database file.
QString DatabaseCommands::chooseExistingFile(int title) const
{
    return chooseFile(title, Strings::text(TextId::DatabaseExtension),
        FileDialogFlag::FileMustExist | FileDialogFlag::HideReadOnly, false);
}

void DatabaseCommands::compactDatabaseFile()
{
    try {
        const QString source = chooseExistingFile(int(TextId::DatabaseCompactTitle));
        // An empty name ends the command with no message.
        if (source.isEmpty())
            return;
        const QString destination = chooseFile(
            int(TextId::DatabaseCompactedNameTitle), QString(), FileDialogFlag::HideReadOnly, true);
        if (destination.isEmpty())
            return;
        {
            // Busy only for the compact itself; the scope ends before the message box, so the
            // pointer is normal while it shows.
            BusyPointer busy(m_host);
            Database::compact(source, destination);
        }
        showMessage(Strings::text(TextId::DatabaseText) + source
                + Strings::text(TextId::DatabaseCompactedToText) + CrLf + destination,
            MsgStyle::Information, QString(), m_host.ownerWindow());
    } catch (const std::exception &e) {
        reportError(e, m_host.ownerWindow());
    }
}

void DatabaseCommands::repairDatabaseFile()
{
    try {
        const QString path = chooseExistingFile(int(TextId::DatabaseRepairTitle));
        if (path.isEmpty())
            return;
        RepairReport report;
        {
            // A damaged file is rebuilt from what can be read, and the damaged
            // original is kept beside it rather than thrown away.
            BusyPointer busy(m_host);
            report = Database::repair(path);
        }
        // What was recovered and what was not follows the completion.
        QStringList lines {Strings::text(TextId::DatabaseText) + path,
            Strings::text(TextId::DatabaseRepairedText)};
        // The report's own lines follow the two heading lines, and all are joined with CR LF into
        // one message.
        lines << report.describe();
        showMessage(lines.join(CrLf), MsgStyle::Information, QString(), m_host.ownerWindow());
    } catch (const std::exception &e) {
        reportError(e, m_host.ownerWindow());
    }
}
