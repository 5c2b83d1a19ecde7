#pragma once

#include "import/core/ImportProgress.h"
#include "import/core/ImportSummary.h"

#include <QDialog>
#include <QStringList>

class ActivityConverter;
class Database;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// The import window: it starts the import of the chosen files and folders
// the first time it is shown, tells which file is being read and how far the
// import has come, lists each file's result as it comes, and ends with the
// totals. Cancel (or Escape) stops the import before the next file; the
// files done stay imported. Once the import is over, the button closes the
// window. The owner refreshes its records on workoutsImported().
class ImportDialog : public QDialog, private ImportProgress
{
    Q_OBJECT

public:
    ImportDialog(Database &db, const ActivityConverter &converter, const QStringList &paths,
        QWidget *owner = nullptr);
    ~ImportDialog() override;

    bool finished() const { return m_finished; }

    static constexpr int DetailsColumn = 2;
    const ImportSummary &summary() const { return m_summary; }

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    void fileStarted(int index, int count);
    // After the import, when it stored any workouts.
    void workoutsImported(int count);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void runImport();
    void showTotals();
    bool fileStarting(int index, int count, const QString &path) override;
    void fileDone(const ImportFileResult &result) override;

    Database &m_db;
    const ActivityConverter &m_converter;
    QStringList m_paths;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QTreeWidget *m_results = nullptr;
    QLabel *m_totals = nullptr;
    QPushButton *m_button = nullptr;
    ImportSummary m_summary;
    bool m_started = false;
    bool m_running = false;
    bool m_cancelRequested = false;
    bool m_finished = false;
};
