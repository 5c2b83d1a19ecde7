#pragma once

#include <QFrame>

class QLabel;

// The splash window shown while the main window loads: the product logo, the
// tagline and "Please wait...", in a thin frame without a title bar, kept out
// of the task bar and centred on the screen. The start-up routine shows it,
// repaints it at once and deletes it once the main window has loaded.
class frmBegin : public QFrame
{
    Q_OBJECT

public:
    explicit frmBegin(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void centreOnScreen();

    QLabel *m_moto = nullptr;
};
