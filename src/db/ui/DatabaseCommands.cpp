#include "db/ui/DatabaseCommands.h"

#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/DatabaseHost.h"
#include "db/ui/AppendProgressDialog.h"
#include "winutil/core/clsCommonDialog.h"

namespace {

enum : int {
    FilterText = 2163,
    AppendTitle = 2164,
    DefaultExtension = 2165,
    CompactTitle = 2166,
    CompactedNameTitle = 2167,
    DatabaseText = 2168,
    CompactedToText = 2169,
    RepairTitle = 2170,
    RepairedText = 2171,
};

const QString CrLf = QStringLiteral("\r\n");

// Puts the pointer back however the work ends.
class BusyPointer
{
public:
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

void DatabaseCommands::prepareFileDialog(clsCommonDialog &dialog, int title) const
{
    dialog.owner = m_host.ownerWindow();
    dialog.filter = Strings::text(FilterText);
    dialog.filterIndex = 1;
    dialog.initDir = m_host.appDir();
    dialog.dialogTitle = Strings::text(title);
    dialog.cancelError = true;
}

void DatabaseCommands::appendFromDatabase()
{
    if (!m_host.commitPendingChanges())
        return;
    try {
        clsCommonDialog dialog;
        prepareFileDialog(dialog, AppendTitle);
        dialog.defaultExt = Strings::text(DefaultExtension);
        dialog.flags = FileDialogFlag::HideReadOnly | FileDialogFlag::CreatePrompt;
        dialog.showOpen();
        const QString SourceFileName = dialog.fileName;
        {
            AppendProgressDialog progress(
                m_host, SourceFileName, m_host.dataFileName(), m_host.ownerWindow());
            progress.exec();
        }
        m_host.reopenDatabase();
    } catch (const std::exception &e) {
        m_host.setBusy(false);
        reportError(e, m_host.ownerWindow());
    }
}

// Compact and Repair both start from an existing database file.
QString DatabaseCommands::chooseExistingFile(int title) const
{
    clsCommonDialog dialog;
    prepareFileDialog(dialog, title);
    dialog.defaultExt = Strings::text(DefaultExtension);
    dialog.flags = FileDialogFlag::FileMustExist | FileDialogFlag::HideReadOnly;
    dialog.showOpen();
    return dialog.fileName;
}

void DatabaseCommands::compactDatabaseFile()
{
    try {
        const QString source = chooseExistingFile(CompactTitle);
        if (source.isEmpty())
            return;
        clsCommonDialog destination;
        prepareFileDialog(destination, CompactedNameTitle);
        destination.flags = FileDialogFlag::HideReadOnly;
        destination.showSave();
        if (destination.fileName.isEmpty())
            return;
        {
            BusyPointer busy(m_host);
            Database::compact(source, destination.fileName);
        }
        showMessage(Strings::text(DatabaseText) + source + Strings::text(CompactedToText) + CrLf
                + destination.fileName,
            MsgStyle::Information, QString(), m_host.ownerWindow());
    } catch (const std::exception &e) {
        reportError(e, m_host.ownerWindow());
    }
}

void DatabaseCommands::repairDatabaseFile()
{
    try {
        const QString path = chooseExistingFile(RepairTitle);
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
        QStringList lines {Strings::text(DatabaseText) + path, Strings::text(RepairedText)};
        lines << report.describe();
        showMessage(lines.join(CrLf), MsgStyle::Information, QString(), m_host.ownerWindow());
    } catch (const std::exception &e) {
        reportError(e, m_host.ownerWindow());
    }
}
