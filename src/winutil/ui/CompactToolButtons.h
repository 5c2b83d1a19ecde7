#pragma once

#include <QObject>

class QProxyStyle;
class QToolBar;

// Narrower buttons for one toolbar: every tool button the toolbar holds, now
// or later, is measured a pixel narrower than the desktop style makes it, so
// that a full toolbar fits a window of the designed size. The buttons are
// drawn by the desktop style as usual; no style sheet is involved, whose
// set-up would cost every start a few milliseconds.
class CompactToolButtons : public QObject
{
public:
    // `styleOwner` outlives the toolbar's buttons (the main window).
    static void apply(QToolBar *toolBar, QObject *styleOwner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CompactToolButtons(QToolBar *toolBar, QObject *styleOwner);
    void adopt(QObject *child) const;

    QProxyStyle *m_style;
};
