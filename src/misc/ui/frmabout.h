#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class SportImageList;

// The about box: logo, version, operating system, legal notices, and a small
// picture that steps through the seven built-in sport pictures once a second
// while the box is open. "System Info..." appears only when the configured
// system-information program exists; it is started through the platform.
class frmabout : public QDialog
{
    Q_OBJECT

public:
    // pictures: the main window's sport image list, which must outlive the box.
    explicit frmabout(const SportImageList &pictures, QWidget *parent = nullptr);

    // The sport picture shown last by the timer, 1 … 7; 0 before the first tick.
    int pictureCounter() const { return m_pictureCounter; }
    // The program "System Info..." starts; empty when the button is hidden.
    const QString &systemInfoPath() const { return m_systemInfoPath; }

public Q_SLOTS:
    // Each tick of the one-second timer.
    void showNextPicture();

private:
    void buildControls();
    QLayout *buildTextColumn();
    QLayout *buildFooter();
    void fixSize();
    void fillVersionTexts();
    void findSystemInfo();
    void startSystemInfo();

    const SportImageList &m_pictures;
    QLabel *m_logo = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_osVersion = nullptr;
    QLabel *m_about = nullptr;
    QLabel *m_moto = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_info = nullptr;
    QTimer *m_timer = nullptr;
    int m_pictureCounter = 0;
    QString m_systemInfoPath;
};
