#pragma once

#include "db/core/AppendProgress.h"

#include <QDialog>
#include <QElapsedTimer>

class AnimationView;
class DatabaseHost;
class QLabel;
class QProgressBar;

// The progress window of Append: a small fixed window without buttons that
// starts the copy the first time it is shown, shows which table is being
// copied and how far it has come, and closes itself when the copy ends. It
// shows the appender's notices and any error itself.
class AppendProgressDialog : public QDialog, private AppendProgress
{
    Q_OBJECT

public:
    AppendProgressDialog(DatabaseHost &host, const QString &sourceFileName,
        const QString &targetFileName, QWidget *owner = nullptr);
    ~AppendProgressDialog() override;

    bool started() const { return m_started; }

public Q_SLOTS:
    // Closing by Escape or the window manager waits until the copy is done.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void centreOnOwner();
    // The copy itself; runs once, then closes the window.
    void appendDatabase();

    void showTable(const QString &label) override;
    void showPosition(double percent) override;
    void letEventsRun() override;
    void inform(const QString &message) override;

    DatabaseHost &m_host;
    QString m_sourceFileName;
    QString m_targetFileName;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_toLabel = nullptr;
    QLabel *m_tableLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    AnimationView *m_animation = nullptr;
    QElapsedTimer m_sinceEvents;
    bool m_started = false;
    bool m_finished = false;
};
