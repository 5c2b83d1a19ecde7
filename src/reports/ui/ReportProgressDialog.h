#pragma once

#include "reports/core/ReportProgress.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

// The progress of a long report with a Cancel button, shown over the window
// that asked for the report once the report has taken a moment, so short
// reports never flash it. Closed when the object goes.
class ReportProgressDialog : public ReportProgress
{
public:
    explicit ReportProgressDialog(QWidget *owner);
    ~ReportProgressDialog() override;

    bool advance(int workoutsDone, int workoutCount) override;

    // How long a report runs before the dialog shows, in milliseconds.
    static void setDelay(int milliseconds);
    static int delay();

private:
    QWidget *m_owner;
    QPointer<QProgressDialog> m_dialog;
};
