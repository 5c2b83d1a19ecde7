#pragma once

#include "analysis/core/MetafileCanvas.h"

#include <QSize>
#include <QTemporaryDir>
#include <memory>

// A Windows metafile (WMF) written through libuemf, one device pixel to a
// logical unit. The placeable form begins with the header that gives the
// picture's size in inches (at 96 pixels an inch), which the standard
// metafile carries; the plain form gives its size by the window extent only.
class WmfCanvas : public MetafileCanvas
{
public:
    WmfCanvas(const QSize &size, bool placeable);
    ~WmfCanvas() override;

    void setPen(PenStyle style, int width, const QColor &colour) override;
    void setBrush(const std::optional<QColor> &colour) override;
    void setClip(const std::optional<QRect> &rect) override;
    void polyline(const QPolygon &points) override;
    void polygons(const QVector<QPolygon> &polygons) override;
    void rectangle(const QRect &rect) override;
    void ellipse(const QRect &rect) override;
    void text(const QPoint &origin, const QString &text, const Font &font, const QColor &colour,
        const QVector<int> &advances) override;
    QByteArray finish() override;

private:
    void append(char *record);
    void select(uint32_t &handle, uint32_t created, char *record);
    void selectFont(const Font &font);
    void setState();

    QTemporaryDir m_folder;
    struct Records; // libuemf's record buffer and handle table
    std::unique_ptr<Records> m_records;
    uint32_t m_pen = 0;
    uint32_t m_brush = 0;
    uint32_t m_font = 0;
    std::optional<Font> m_currentFont;
    std::optional<QColor> m_textColour;
    bool m_failed = false;
};
