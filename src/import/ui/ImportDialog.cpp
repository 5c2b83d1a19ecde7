/*
 * Runs the import on the GUI thread once the dialog is first shown, acting itself as the
 * ImportProgress that WorkoutImporter calls before and after each file. fileStarting updates the
 * label and the bar and lets pending events run, so a click on the button reaches reject, which
 * only sets a flag that fileStarting returns before the next file. When run returns, showTotals
 * fills in the totals and turns the button into Close. m_started, m_running and m_finished keep
 * reject from closing the window before that point.
 */
#include "import/ui/ImportDialog.h"

#include "app/core/Messages.h"
#include "app/core/Strings.h"
#include "import/core/ImportText.h"
#include "import/core/WorkoutImporter.h"
#include "import/ui/WrappingDelegate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

ImportDialog::ImportDialog(
    Database &db, const ActivityConverter &converter, const QStringList &paths, QWidget *owner)
    : QDialog(owner)
    , m_db(db)
    , m_converter(converter)
    , m_paths(paths)
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(Strings::text(TextId::ImportCaption));
    buildControls();
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setTextFormat(Qt::PlainText);
    // The width is taken from the font, about 60 average characters, so long file names in the
    // status do not resize the window.
    m_status->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // A 0..1 range at value 0 shows an empty bar before the first file, not a busy indicator.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_results = new QTreeWidget(this);
    m_results->setObjectName(QStringLiteral("resultList"));
    m_results->setRootIsDecorated(false);
    m_results->setHeaderLabels({Strings::text(TextId::ImportColumnFile),
        Strings::text(TextId::ImportColumnResult), Strings::text(TextId::ImportColumnDetails)});
    // The details wrap within their column, so every reason is read whole.
    m_results->setWordWrap(true);
    m_results->setTextElideMode(Qt::ElideNone);
    m_results->setUniformRowHeights(false);
    // The delegate computes heights for wrapped text, and non-uniform rows let each row take its
    // own height.
    m_results->setItemDelegateForColumn(
        DetailsColumn, new WrappingDelegate(*m_results, DetailsColumn));
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the details column stretches; the other columns take the width of their content.
    m_results->header()->setSectionResizeMode(DetailsColumn, QHeaderView::Stretch);
    m_results->setMinimumWidth(fontMetrics().averageCharWidth() * 90);
    // Row heights depend on the width of the details column, so each resize lays out the items
    // again to measure them anew.
    connect(m_results->header(), &QHeaderView::sectionResized, m_results,
        [this] { m_results->doItemsLayout(); });
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("totalsLabel"));
    m_totals->setTextFormat(Qt::PlainText);
    m_button = new QPushButton(Strings::text(TextId::ImportCancelButton), this);
    m_button->setObjectName(QStringLiteral("cancelButton"));
    // Cancel and Close both go through reject, which decides what to do from the dialog's state.
    connect(m_button, &QPushButton::clicked, this, &ImportDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_totals);
    layout->addLayout(buttons);
}

void ImportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show starts the import; any later show does nothing.
    if (!m_started) {
        m_started = true;
        // Once the window is on the screen.
        QTimer::singleShot(0, this, &ImportDialog::runImport);
    }
}

void ImportDialog::runImport()
{
    m_running = true;
    try {
        // A fresh importer is made for this run only.
        WorkoutImporter importer(m_db, m_converter);
        m_summary = importer.run(m_paths, *this);
    } catch (const AppError &e) {
        // The database itself failed (its import table could not be made).
        reportError(e, this);
    }
    // Also reached after a database failure, so the button then closes the window.
    m_running = false;
    m_finished = true;
    showTotals();
    if (m_summary.workoutsImported() > 0)
        Q_EMIT workoutsImported(m_summary.workoutsImported());
}

void ImportDialog::showTotals()
{
    m_status->clear();
    // After a cancel the bar keeps showing the point where the import stopped.
    if (!m_summary.cancelled()) {
        m_progress->setRange(0, 1);
        m_progress->setValue(1);
    }
    // The nothing-to-import text appears only when the paths gave no files and nothing was
    // cancelled; a cancel before the first file still gets totals.
    m_totals->setText(m_summary.files().isEmpty() && !m_summary.cancelled()
            ? Strings::text(TextId::ImportNothingToImport)
            : m_summary.totalsText());
    m_button->setText(Strings::text(TextId::ImportCloseButton));
    m_button->setObjectName(QStringLiteral("closeButton"));
}

bool ImportDialog::fileStarting(int index, int count, const QString &path)
{
    // index counts from 0, so the bar shows the files already done, for example 3 of 10 just
    // before the fourth file.
    m_progress->setRange(0, count);
    m_progress->setValue(index);
    m_status->setText(ImportText(TextId::ImportProgress,
        {QString::number(index + 1), QString::number(count), QFileInfo(path).fileName()}));
    Q_EMIT fileStarted(index, count);
    // Keeps the window drawn and the Cancel button working between files.
    QCoreApplication::processEvents();
    // Read after processEvents, so a Cancel pressed during this call already stops the import
    // before this file.
    return !m_cancelRequested;
}

void ImportDialog::fileDone(const ImportFileResult &result)
{
    // Each result is added as it arrives; the file's full path goes into the first column's tool
    // tip.
    auto *item = new QTreeWidgetItem(m_results,
        {QFileInfo(result.path).fileName(), ImportSummary::outcomeText(result),
            ImportSummary::detailsText(result)});
    item->setToolTip(0, result.path);
    item->setToolTip(DetailsColumn, ImportSummary::detailsText(result));
    m_results->scrollToItem(item);
}

void ImportDialog::reject()
{
    if (m_running) {
        m_cancelRequested = true; // the import stops before its next file
        return;
    }
    // This also ignores Escape while the queued runImport has not yet run.
    if (m_started && !m_finished)
        return; // about to start: there is nothing to close yet
    QDialog::reject();
}
