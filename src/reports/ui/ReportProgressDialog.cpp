/*
 * Shows a report's progress in a Qt progress dialog that is built on the first advance() call and
 * deleted with this object. The delay before it appears is one value shared by all instances. Each
 * advance() updates the range and value, lets pending events run, and tells the report whether to
 * go on.
 */
#include "reports/ui/ReportProgressDialog.h"

#include "app/core/Messages.h"
#include "app/core/Strings.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
// Shared by every instance; it is read only when a dialog is built, so a change affects dialogs
// built afterwards.
int g_delay = 700;
}

ReportProgressDialog::ReportProgressDialog(QWidget *owner)
    : m_owner(owner)
{
}

ReportProgressDialog::~ReportProgressDialog()
{
    // m_dialog is a QPointer, so if the dialog was already destroyed with its owner this deletes
    // nullptr, which does nothing.
    delete m_dialog;
}

void ReportProgressDialog::setDelay(int milliseconds)
{
    g_delay = milliseconds;
}

int ReportProgressDialog::delay()
{
    return g_delay;
}

bool ReportProgressDialog::advance(int workoutsDone, int workoutCount)
{
    if (!m_dialog) {
        // Built lazily so a report that never calls advance() never makes a dialog; the range is
        // at least 0…1 because a 0…0 range would turn the bar into a busy indicator.
        m_dialog = new QProgressDialog(Strings::text(TextId::ReportProgressText),
            Strings::text(TextId::ReportCancel), 0, qMax(1, workoutCount), m_owner);
        m_dialog->setObjectName(QStringLiteral("ReportProgress"));
        m_dialog->setWindowTitle(appTitle());
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(g_delay);
        // With auto reset and auto close off, reaching the maximum leaves the dialog and its
        // cancelled state as they are until this object goes.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setValue(0);
    }
    // The count may change between calls, so the range is set each time; done is clamped, e.g.
    // done 5 of count 0 gives maximum 1 and value 1.
    m_dialog->setMaximum(qMax(1, workoutCount));
    m_dialog->setValue(qMin(workoutsDone, m_dialog->maximum()));
    // Runs the event loop so the dialog can appear after its delay, repaint and take a click on
    // Cancel.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
