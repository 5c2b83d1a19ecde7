#pragma once

#include <QPoint>
#include <QSize>

// The size limits a window reports to the window system, kept apart from any
// window so the acceptance rules can be checked on their own. Callers speak
// twips (1/1440 inch); the limits are stored in whole pixels, -1 while unset.
// A value outside its limits is ignored and the window keeps the system's own
// limit for that field. Because a minimum is only accepted when it does not
// exceed the maximum, callers set the maximum first.
class MinMaxRules
{
public:
    static constexpr int Unset = -1;

    // screen: the screen's size in pixels; twips per pixel in each direction.
    MinMaxRules(QSize screen, double twipsPerPixelX, double twipsPerPixelY);

    void setMinWidth(double twips);
    void setMinHeight(double twips);
    void setMaxWidth(double twips);
    void setMaxHeight(double twips);
    void setMaximizedWidth(double twips);
    void setMaximizedHeight(double twips);
    void setMaximizedLeft(double twips);
    void setMaximizedTop(double twips);

    // Stored values, in pixels (-1 when unset).
    int minWidth() const { return m_minTrack.width(); }
    int minHeight() const { return m_minTrack.height(); }
    int maxWidth() const { return m_maxTrack.width(); }
    int maxHeight() const { return m_maxTrack.height(); }
    int maximizedWidth() const { return m_maxSize.width(); }
    int maximizedHeight() const { return m_maxSize.height(); }
    int maximizedLeft() const { return m_maxPosition.x(); }
    int maximizedTop() const { return m_maxPosition.y(); }

    double twipsPerPixelX() const { return m_tppX; }
    double twipsPerPixelY() const { return m_tppY; }

private:
    // One direction's limits, so width and height share one set of rules.
    struct Axis
    {
        int screen;
        double tpp;
        int &minTrack;
        int &maxTrack;
        int &maxSize;
    };
    Axis horizontal();
    Axis vertical();
    static void setMin(Axis axis, double twips);
    static void setMax(Axis axis, double twips);
    static void setMaximized(Axis axis, double twips);
    static bool withinMaxLimits(const Axis &axis, int pixels);
    static int toPixels(double twips, double tpp);

    QSize m_screen;
    double m_tppX;
    double m_tppY;
    QSize m_minTrack {Unset, Unset};
    QSize m_maxTrack {Unset, Unset};
    QSize m_maxSize {Unset, Unset};
    QPoint m_maxPosition {Unset, Unset};
};
