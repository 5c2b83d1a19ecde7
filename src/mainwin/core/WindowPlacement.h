#pragma once

#include <QRectF>
#include <QSizeF>

class Settings;

// Where the main window starts and what its closing remembers, in twips. A
// window closed maximised starts maximised and keeps the position and size
// saved before; a window closed minimised changes nothing; any other window
// saves its rectangle, with the display scale it was shown at (the screen's
// device pixel ratio). The first start centres the designed 9465 × 6825
// twips window on the screen, and so does a start at another scale than the
// rectangle was saved at: its size was the other scale's.
class WindowPlacement
{
public:
    static constexpr double DesignedWidth = 9465;
    static constexpr double DesignedHeight = 6825;

    enum class Shown { Normal, Maximized, Minimized };

    struct Start
    {
        bool maximized = false;
        QRectF rect; // empty when maximised: the stored rectangle is not applied
    };

    static Start read(const Settings &settings, const QSizeF &screenTwips, double scale = 1);
    static void save(Settings &settings, Shown shown, const QRectF &rectTwips, double scale = 1);
    static QRectF designed(const QSizeF &screenTwips);
};
