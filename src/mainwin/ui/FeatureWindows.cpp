#include "mainwin/ui/FeatureWindows.h"

#include "analysis/core/FieldSeries.h"
#include "analysis/core/RecordDates.h"
#include "analysis/core/SportGraphOptions.h"
#include "analysis/core/TotalsOptions.h"
#include "analysis/ui/GraphDisplay.h"
#include "analysis/ui/GraphModule.h"
#include "analysis/ui/TotalsDialog.h"
#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/SettingsKey.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "details/ui/DetailsWindow.h"
#include "import/core/ActivityConverter.h"
#include "import/core/ImportFileList.h"
#include "import/core/SportMapping.h"
#include "import/ui/ImportDialog.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecordEditor.h"
#include "query/ui/QueryByExampleDialog.h"
#include "reports/ui/ReportDialog.h"
#include "sports/core/SportList.h"

#include <QTimeZone>
#include <exception>

FeatureWindows::FeatureWindows(QWidget &owner, const Records &records, const SportList &sports,
    AppState &state, QueryHost &queryHost)
    : m_owner(owner)
    , m_data(records.data)
    , m_editor(records.editor)
    , m_files(records.files)
    , m_sports(sports)
    , m_state(state)
    , m_queryHost(queryHost)
{
}

bool FeatureWindows::commit()
{
    return m_editor.commitPendingChanges();
}

bool FeatureWindows::hasCurrentRecord() const
{
    return m_data.database() && m_data.recordset() && m_data.hasRecords();
}

void FeatureWindows::showTotals()
{
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        TotalsDialog dialog(*m_data.database(), *m_data.recordset(), m_sports,
            TotalsOptions::fromState(m_state), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showSportGraph(int sport)
{
    m_state.setGraphSport(sport);
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        Hourglass hourglass;
        const SportGraphOptions options
            = SportGraphOptions::fromState(m_state, RecordDates::of(*m_data.recordset()), sport);
        m_state.setGraphKind(0);
        const auto window
            = GraphModule::open(m_sports, Settings::current(), m_state.appDir(), &m_owner);
        if (!window->showSportGraph(*m_data.database(), options))
            return;
        hourglass.restore();
        window->run();
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showFieldGraph(GraphKind kind)
{
    m_state.setGraphKind(int(kind));
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        Hourglass hourglass;
        const PointGraph graph = FieldSeries::open(*m_data.database(), kind,
            RecordDates::currentDate(*m_data.recordset()), m_state.graphYear());
        const auto window
            = GraphModule::open(m_sports, Settings::current(), m_state.appDir(), &m_owner);
        hourglass.restore();
        window->showPointGraph(graph);
        window->run();
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::startQueryByExample()
{
    if (!commit() || !m_data.database())
        return;
    try {
        QueryByExampleDialog dialog(m_queryHost, m_sports, m_state.defaultSport(), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showReport()
{
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        ReportDialog dialog(*m_data.database(), *m_data.recordset(), Settings::current(), m_sports,
            Platform::instance(), m_state.appDir(), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::importWorkouts()
{
    if (commit() && chooseFilesAndImport())
        m_files.reopen();
}

void FeatureWindows::importFolder()
{
    if (commit() && chooseFolderAndImport())
        m_files.reopen();
}

bool FeatureWindows::chooseFilesAndImport()
{
    if (!m_data.database())
        return false;
    FileDialogRequest request;
    request.owner = &m_owner;
    request.title = Strings::text(TextId::ImportCaption);
    request.filter = Strings::text(TextId::ImportFileFilter);
    request.flags = FileDialogFlag::FileMustExist | FileDialogFlag::AllowMultiSelect
        | FileDialogFlag::HideReadOnly;
    const auto chosen = Platform::instance().openFile(request);
    if (!chosen)
        return false;
    return importPaths(
        chosen->fileNames.isEmpty() ? QStringList {chosen->fileName} : chosen->fileNames);
}

bool FeatureWindows::chooseFolderAndImport()
{
    if (!m_data.database())
        return false;
    const auto folder = Platform::instance().chooseFolder(
        &m_owner, Strings::text(TextId::ImportFolderTitle), QString());
    return folder && importPaths({*folder});
}

bool FeatureWindows::importPaths(const QStringList &paths)
{
    try {
        const ActivityConverter converter(m_sports,
            SportMapping::load(Settings::current(), m_sports), m_state.metric(),
            m_state.decimalPoint(), QTimeZone::systemTimeZone());
        ImportDialog dialog(*m_data.database(), converter, ImportFileList::expand(paths), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
        return dialog.summary().workoutsImported() > 0;
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
        return false;
    }
}

void FeatureWindows::showDetails()
{
    if (!m_state.databaseOpen() || !m_data.hasRecordset() || !commit())
        return;
    try {
        if (m_data.value(QStringLiteral("Workout No")).isNull())
            return; // no stored workout to hold details
        const Settings &settings = Settings::current();
        const DetailPrintOptions print {settings.integer(SettingsKey::DOver),
            settings.integer(SettingsKey::COver), settings.boolean(SettingsKey::Color)};
        auto *details = new DetailsWindow(detailsContext(), print, &m_owner);
        details->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(details, &DetailsWindow::detailGraph, details,
            [this, details](const PointGraph &graph) {
                try {
                    const auto window = GraphModule::open(
                        m_sports, Settings::current(), m_state.appDir(), details);
                    window->showPointGraph(graph);
                    window->run();
                } catch (const std::exception &error) {
                    reportError(error, details);
                }
            });
        details->open();
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

DetailsContext FeatureWindows::detailsContext() const
{
    DetailsContext context;
    context.database = m_data.database();
    context.workoutNumber = m_data.value(QStringLiteral("Workout No")).toLongLong();
    context.workoutDate = m_data.value(QStringLiteral("Date")).toDouble();
    context.sport = m_sports.item(m_state.currentSport());
    context.metric = m_state.metric();
    context.decimalSeparator = m_state.decimalPoint();
    context.graphWholeYear = m_state.graphYear();
    return context;
}
