#pragma once

#include <QWidget>

class PageGeometry;
class ReportPagePainter;
struct ReportInfo;
struct ReportPage;

// One report page on screen, as a sheet of paper on a grey desk, at a zoom
// factor (1 is the paper's real size on this screen).
class ReportPageView : public QWidget
{
    Q_OBJECT
public:
    ReportPageView(const ReportInfo &info, const PageGeometry &geometry, QWidget *parent = nullptr);
    ~ReportPageView() override;

    void setPage(const ReportPage *page);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The paper's size in pixels at zoom 1.
    QSizeF paperPixels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PageGeometry &m_geometry;
    std::unique_ptr<ReportPagePainter> m_painter;
    const ReportPage *m_page = nullptr;
    double m_zoom = 1;
};
