/*
 * Shows a report page by page in its own window, which deletes itself when closed. The constructor
 * makes one ReportRun and hands it to a ReportPageCache, which lays out pages as they are asked
 * for. Navigation goes through showPage and updatePageControls, and only lastPage lays out the
 * whole rest of the report. Printing and export each make a new run through the maker, leaving the
 * cached pages untouched, and show any failure as a message.
 */
#include "reports/ui/ReportPreviewWindow.h"

#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "reports/core/ReportPageCache.h"
#include "reports/core/ReportRun.h"
#include "reports/ui/ReportJobs.h"
#include "reports/ui/ReportPageView.h"
#include "reports/ui/ReportProgressDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Zoom choices after "Whole Page" and "Page Width", in percent.
constexpr int Percentages[] = {50, 75, 100, 150, 200};
// Indices of the first two zoom items; the percentages follow from index 2 and carry their value
// as item data.
enum ZoomChoice { WholePage = 0, PageWidth = 1 };

} // namespace

ReportPreviewWindow::ReportPreviewWindow(
    const RunMaker &makeRun, Platform &platform, const QString &appDir, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_makeRun(makeRun)
    , m_platform(platform)
    , m_appDir(appDir)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // Deleting on close also drops the window from its owner's children, and so from the dialog's
    // previews.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(appTitle() + Strings::text(TextId::ReportViewSuffix));
    // If making this first run throws, the exception leaves the constructor before any control
    // exists.
    std::unique_ptr<ReportRun> run = m_makeRun();
    // The default paper for the report's layout fixes the geometry that both the cache and the
    // view use.
    const QSizeF paper = PageGeometry::defaultPaper(run->layout());
    m_pages = std::make_unique<ReportPageCache>(std::move(run), paper);

    m_first = button("firstPage", int(TextId::PreviewFirstPage), &ReportPreviewWindow::firstPage);
    m_previous = button(
        "previousPage", int(TextId::PreviewPreviousPage), &ReportPreviewWindow::previousPage);
    m_next = button("nextPage", int(TextId::PreviewNextPage), &ReportPreviewWindow::nextPage);
    m_last = button("lastPage", int(TextId::PreviewLastPage), &ReportPreviewWindow::lastPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageNumber"));
    // The label is at least as wide as the page text with two five-digit numbers in it.
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(
        Strings::text(TextId::PreviewPageOf).arg(88888).arg(88888)));
    auto *zoomLabel = new QLabel(Strings::text(TextId::PreviewZoomLabel), this);
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->addItem(Strings::text(TextId::PreviewWholePage));
    m_zoom->addItem(Strings::text(TextId::PreviewPageWidth));
    for (int percent : Percentages)
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    // Page Width is selected before the signal is connected, so applyZoom does not run before the
    // view exists.
    m_zoom->setCurrentIndex(PageWidth);
    zoomLabel->setBuddy(m_zoom);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &ReportPreviewWindow::applyZoom);
    QPushButton *print
        = button("print", int(TextId::PreviewPrint), &ReportPreviewWindow::printReport);
    QPushButton *exportButton
        = button("export", int(TextId::PreviewExport), &ReportPreviewWindow::exportReport);
    QPushButton *close = new QPushButton(Strings::text(TextId::PreviewClose), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_previous),
             static_cast<QWidget *>(m_pageLabel), static_cast<QWidget *>(m_next),
             static_cast<QWidget *>(m_last)})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(zoomLabel);
    bar->addWidget(m_zoom);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(exportButton);
    bar->addWidget(close);

    // The view gets no parent here; setWidget makes the scroll area its owner.
    m_view = new ReportPageView(m_pages->run().info(), m_pages->geometry());
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageArea"));
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);
    const QSizeF pagePixels = m_view->paperPixels();
    // The starting size comes from the paper at zoom 1: 90% of its width plus 60 pixels by 80% of
    // its height, so 750 by 1056 pixels of paper gives 735 by 844.
    resize(int(pagePixels.width() * 0.9) + 60, int(pagePixels.height() * 0.8));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    showPage(0);
    // applyZoom then fits the view to the window's starting size.
    applyZoom();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

QPushButton *ReportPreviewWindow::button(
    const char *name, int textId, void (ReportPreviewWindow::*slot)())
{
    auto *b = new QPushButton(Strings::text(textId), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

// The cache may lay out pages up to the one asked for. A page past the end gives null and leaves
// the current page and controls unchanged, and a negative index is treated as 0.
void ReportPreviewWindow::showPage(int index)
{
    Hourglass hourglass;
    const ReportPage *page = m_pages->page(qMax(0, index));
    if (!page)
        return;
    m_current = qMax(0, index);
    m_view->setPage(page);
    m_scroll->verticalScrollBar()->setValue(0);
    updatePageControls();
}

void ReportPreviewWindow::lastPage()
{
    // Laying out all remaining pages runs under a progress dialog and the hourglass.
    if (!m_pages->complete()) {
        ReportProgressDialog progress(this);
        Hourglass hourglass;
        m_pages->layOutAll(&progress);
    }
    // With no pages at all, this asks for page 0.
    showPage(qMax(0, m_pages->pagesLaidOut() - 1));
}

void ReportPreviewWindow::updatePageControls()
{
    const int shown = m_current + 1;
    // The total is shown only once every page is laid out; before that, only the current number.
    m_pageLabel->setText(m_pages->complete()
            ? Strings::text(TextId::PreviewPageOf).arg(shown).arg(m_pages->pagesLaidOut())
            : Strings::text(TextId::PreviewPageNumber).arg(shown));
    // Next and Last stay enabled until the total is known. Pressing Next past the end then leaves
    // the page as it is, through showPage.
    const bool atEnd = m_pages->complete() && shown >= m_pages->pagesLaidOut();
    m_first->setEnabled(m_current > 0);
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(!atEnd);
    m_last->setEnabled(!atEnd);
}

void ReportPreviewWindow::applyZoom()
{
    const int choice = m_zoom->currentIndex();
    const QSizeF paper = m_view->paperPixels();
    // Leaves 28 pixels of room: Page Width on a 900-pixel viewport with 816-pixel paper gives (900
    // - 28) / 816, about 1.07.
    const QSize room = m_scroll->maximumViewportSize() - QSize(28, 28);
    double zoom = 1;
    if (choice == WholePage)
        zoom = qMin(room.width() / paper.width(), room.height() / paper.height());
    else if (choice == PageWidth)
        zoom = room.width() / paper.width();
    else
        zoom = m_zoom->currentData().toInt() / 100.0;
    m_view->setZoom(zoom);
}

void ReportPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the two fitted choices follow the window's size; a percentage stays as it is. The null
    // check covers a resize before the combo box exists.
    if (m_zoom && m_zoom->currentIndex() <= PageWidth)
        applyZoom();
}

// Page keys step through the pages and Home and End go to either end; other keys take their usual
// path.
void ReportPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        nextPage();
        return;
    case Qt::Key_PageUp:
        previousPage();
        return;
    case Qt::Key_Home:
        firstPage();
        return;
    case Qt::Key_End:
        lastPage();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ReportPreviewWindow::printReport()
{
    Hourglass hourglass;
    try {
        // A new run prints the whole report from its start, apart from the pages cached for
        // viewing.
        std::unique_ptr<ReportRun> run = m_makeRun();
        ReportJobs::print(this, m_platform, *run);
    } catch (const std::exception &error) {
        hourglass.restore();
        ReportJobs::showError(this, m_platform, error);
    }
}

void ReportPreviewWindow::exportReport()
{
    QStringList filters;
    for (const ReportFileTypeInfo &type : ReportFileTypes::all())
        filters << Strings::text(type.filter);
    FileDialogRequest request;
    request.owner = this;
    request.title = Strings::text(TextId::ReportSaveTitle);
    request.filter = filters.join(u'|');
    // The filter index is 1-based, so PDF's filter is preselected at its enum value plus one,
    // which needs the list's order to follow the enum.
    request.filterIndex = int(ReportFileType::Pdf) + 1;
    request.initialDir = m_appDir;
    request.flags = FileDialogFlag::HideReadOnly | FileDialogFlag::OverwritePrompt;
    const std::optional<FileDialogResult> chosen = m_platform.saveFile(request);
    if (!chosen)
        return;
    // A known extension names the type; otherwise the chosen filter does and
    // its extension is added.
    QString path = chosen->fileName;
    const QString suffix = QFileInfo(path).suffix();
    const ReportFileTypeInfo *type = nullptr;
    for (const ReportFileTypeInfo &candidate : ReportFileTypes::all()) {
        // Extensions compare without regard to case; if two types shared one, the last in the list
        // would win.
        if (suffix.compare(Strings::text(candidate.extension), Qt::CaseInsensitive) == 0)
            type = &candidate;
    }
    if (!type) {
        // The filter index is clamped into the list, so an index of 0 picks the first type. The
        // type's extension is then added in lower case.
        const int index
            = qBound(0, chosen->filterIndex - 1, int(ReportFileTypes::all().size()) - 1);
        type = &ReportFileTypes::all()[size_t(index)];
        path += u'.' + Strings::text(type->extension).toLower();
    }
    // The hourglass is taken only after the save dialog has closed.
    Hourglass hourglass;
    try {
        std::unique_ptr<ReportRun> run = m_makeRun();
        ReportJobs::writeFile(this, *run, type->type, path);
    } catch (const std::exception &error) {
        hourglass.restore();
        ReportJobs::showError(this, m_platform, error);
    }
}
