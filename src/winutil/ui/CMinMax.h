#pragma once

#include "winutil/core/MinMaxRules.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QWidget;

// Keeps a window between a minimum and a maximum size. The owner sets the
// limits in twips; they are converted with the real twips per pixel of the
// window's screen (1440 / logical DPI), checked by MinMaxRules and applied as
// the window's minimum and maximum size. The limits count the window frame,
// like a window's outer size, so the frame is taken off before they reach the
// widget. Qt gives no say over where and how large a maximised window is, so
// the maximised size and position are kept for whoever asks.
class CMinMax : public QObject
{
    Q_OBJECT
public:
    explicit CMinMax(QObject *parent = nullptr);

    // Starts watching a window; takes the screen metrics from it.
    void create(QWidget *window);
    void destroy();
    QWidget *window() const { return m_window; }

    void setMinWidth(double twips);
    void setMinHeight(double twips);
    void setMaxWidth(double twips);
    void setMaxHeight(double twips);
    void setMaximizedWidth(double twips);
    void setMaximizedHeight(double twips);
    void setMaximizedLeft(double twips);
    void setMaximizedTop(double twips);

    // The stored limits in pixels, -1 when unset.
    const MinMaxRules &limits() const { return *m_rules; }
    int minWidth() const { return m_rules->minWidth(); }
    int minHeight() const { return m_rules->minHeight(); }
    int maxWidth() const { return m_rules->maxWidth(); }
    int maxHeight() const { return m_rules->maxHeight(); }
    int maximizedWidth() const { return m_rules->maximizedWidth(); }
    int maximizedHeight() const { return m_rules->maximizedHeight(); }
    int maximizedLeft() const { return m_rules->maximizedLeft(); }
    int maximizedTop() const { return m_rules->maximizedTop(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QPointer<QWidget> m_window;
    std::optional<MinMaxRules> m_rules;
};
