#pragma once

#include "analysis/core/MetafileCanvas.h"

#include <QTemporaryDir>
#include <cstdint>
#include <optional>

// What the enhanced and the Windows metafile written through libuemf have in
// common: libuemf writes the records to a file in a folder of its own, which
// finish() reads back; each drawing object is created, selected, and the one
// it replaces deleted; a new clip starts from the saved unclipped state,
// with the current objects, drawing modes and text colour set again; fonts
// and text colours are recorded only when they change; and once a record
// cannot be made, nothing more is written and finish() gives nothing. The
// formats make the records.
class UemfCanvas : public MetafileCanvas
{
public:
    void setPen(PenStyle style, int width, const QColor &colour) final;
    void setBrush(const std::optional<QColor> &colour) final;
    void setClip(const std::optional<QRect> &rect) final;
    void polyline(const QPolygon &points) final;
    void polygons(const QVector<QPolygon> &polygons) final;
    void rectangle(const QRect &rect) final;
    void ellipse(const QRect &rect) final;
    void text(const QPoint &origin, const QString &text, const Font &font, const QColor &colour,
        const QVector<int> &advances) final;
    QByteArray finish() final;

protected:
    // fileName is the name of the file libuemf writes, in the canvas's folder.
    explicit UemfCanvas(const QString &fileName);

    // A new drawing object's record and its handle.
    struct Created
    {
        char *record = nullptr;
        uint32_t handle = 0;
    };

    QString filePath() const;
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    // Hands a record to the format; a missing record, or one it cannot
    // take, stops the canvas.
    void append(char *record);

    // Patterned pens are one pixel wide; wider ones are solid.
    static uint32_t lineStyle(PenStyle style, int width);

    // The format's own records and file.
    virtual bool appendRecord(char *record) = 0;
    virtual Created penRecord(uint32_t style, int width, const QColor &colour) = 0;
    virtual Created brushRecord(const std::optional<QColor> &colour) = 0;
    virtual Created fontRecord(const Font &font) = 0;
    virtual char *selectRecord(uint32_t handle) = 0;
    virtual char *deleteRecord(uint32_t handle) = 0;
    virtual char *saveStateRecord() = 0;
    virtual char *restoreStateRecord() = 0;
    // Transparent text ground, winding fill, text on its baseline.
    virtual void appendDrawingModes() = 0;
    virtual char *textColourRecord(const QColor &colour) = 0;
    virtual char *clipRecord(const QRect &rect) = 0;
    virtual char *polylineRecord(const QPolygon &polygon) = 0;
    virtual char *polygonRecord(const QPolygon &polygon) = 0;
    virtual char *polyPolygonRecord(const QVector<QPolygon> &polygons) = 0;
    virtual char *rectangleRecord(const QRect &rect) = 0;
    virtual char *ellipseRecord(const QRect &rect) = 0;
    virtual char *textRecord(
        const QPoint &origin, const QString &text, const QVector<int> &advances)
        = 0;
    // Ends the file; false when it could not be written.
    virtual bool finishFile() = 0;

private:
    void select(uint32_t &handle, const Created &created);
    void selectFont(const Font &font);

    QTemporaryDir m_folder;
    QString m_fileName;
    uint32_t m_pen = 0;
    uint32_t m_brush = 0;
    uint32_t m_font = 0;
    std::optional<Font> m_currentFont;
    std::optional<QColor> m_textColour;
    bool m_failed = false;
};
