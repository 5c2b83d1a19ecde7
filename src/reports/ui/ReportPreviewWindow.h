#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class Platform;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class ReportPageCache;
class ReportPageView;
class ReportRun;

// The report on screen, titled with the application's title and
// " [Report View]": one page at a time with buttons (and Home, PgUp, PgDown,
// End) for the first, previous, next and last page, a zoom, and Print and
// Export, which make the report again for the printer or a file. Pages are
// laid out as they are first shown; going to the last page of a long report
// shows its progress and may be cancelled.
class ReportPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    using RunMaker = std::function<std::unique_ptr<ReportRun>()>;

    // appDir is where the export dialog starts.
    ReportPreviewWindow(const RunMaker &makeRun, Platform &platform, const QString &appDir,
        QWidget *owner = nullptr);
    ~ReportPreviewWindow() override;

    int currentPage() const { return m_current; } // 0-based
    ReportPageCache &pages() { return *m_pages; }
    ReportPageView *pageView() const { return m_view; }
    QComboBox *zoomBox() const { return m_zoom; }
    QLabel *pageLabel() const { return m_pageLabel; }

    void showPage(int index);
    void firstPage() { showPage(0); }
    void previousPage() { showPage(m_current - 1); }
    void nextPage() { showPage(m_current + 1); }
    void lastPage();
    void printReport();
    void exportReport();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *button(const char *name, int textId, void (ReportPreviewWindow::*slot)());
    void applyZoom();
    void updatePageControls();

    RunMaker m_makeRun;
    Platform &m_platform;
    QString m_appDir;
    std::unique_ptr<ReportPageCache> m_pages;
    int m_current = 0;
    QScrollArea *m_scroll = nullptr;
    ReportPageView *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoom = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};
