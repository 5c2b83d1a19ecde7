#include "mainwin/ui/FeatureWindows.h"

#include "analysis/core/FieldSeries.h"
#include "analysis/core/RecordDates.h"
#include "analysis/core/SportGraphOptions.h"
#include "analysis/core/TotalsOptions.h"
#include "analysis/ui/GraphWindow.h"
#include "analysis/ui/TotalsDialog.h"
#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "import/core/ActivityConverter.h"
#include "import/core/ImportFileList.h"
#include "import/core/SportMapping.h"
#include "import/ui/ImportDialog.h"
#include "query/ui/QueryByExampleDialog.h"
#include "reports/ui/ReportDialog.h"

#include <QTimeZone>
#include <exception>

FeatureWindows::FeatureWindows(QWidget &owner, DataControl &data, const SportList &sports,
    AppState &state, QueryHost &queryHost)
    : m_owner(owner)
    , m_data(data)
    , m_sports(sports)
    , m_state(state)
    , m_queryHost(queryHost)
{
}

bool FeatureWindows::hasCurrentRecord() const
{
    return m_data.database() && m_data.recordset() && m_data.hasRecords();
}

void FeatureWindows::showTotals()
{
    if (!hasCurrentRecord())
        return;
    try {
        m_state.TotalsOpen = true;
        TotalsDialog dialog(*m_data.database(), *m_data.recordset(), m_sports,
            TotalsOptions::fromState(m_state), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
        m_state.TotalsOpen = false;
    } catch (const std::exception &error) {
        m_state.TotalsOpen = false;
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showSportGraph()
{
    if (!hasCurrentRecord())
        return;
    try {
        Hourglass hourglass;
        const SportGraphOptions options
            = SportGraphOptions::fromState(m_state, RecordDates::of(*m_data.recordset()));
        m_state.GraphKind = 0;
        GraphWindow window(m_sports, Settings::current(), m_state.AppDir, &m_owner);
        if (!window.showSportGraph(*m_data.database(), options))
            return;
        hourglass.restore();
        Platform::instance().runModal(window, [&window] { window.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showFieldGraph()
{
    if (!hasCurrentRecord())
        return;
    try {
        Hourglass hourglass;
        const GraphKind kind = m_state.GraphKind == 2 ? GraphKind::HeartRate : GraphKind::Weight;
        const PointGraph graph = FieldSeries::open(*m_data.database(), kind,
            RecordDates::currentDate(*m_data.recordset()), m_state.GraphYear);
        hourglass.restore();
        GraphWindow window(m_sports, Settings::current(), m_state.AppDir, &m_owner);
        window.showPointGraph(graph);
        Platform::instance().runModal(window, [&window] { window.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::startQueryByExample()
{
    if (!m_data.database())
        return;
    try {
        QueryByExampleDialog dialog(m_queryHost, m_sports, m_state.DefaultSport, &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showReport()
{
    if (!hasCurrentRecord())
        return;
    try {
        ReportDialog dialog(*m_data.database(), *m_data.recordset(), Settings::current(), m_sports,
            Platform::instance(), m_state.AppDir, &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

bool FeatureWindows::importWorkouts()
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

bool FeatureWindows::importFolder()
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
            SportMapping::load(Settings::current(), m_sports), m_state.Metric,
            m_state.decimalPoint(), QTimeZone::systemTimeZone());
        ImportDialog dialog(*m_data.database(), converter, ImportFileList::expand(paths), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
        return dialog.summary().workoutsImported() > 0;
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
        return false;
    }
}
