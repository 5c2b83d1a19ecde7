#pragma once

#include "mainwin/ui/DateBox.h"

#include <QDialog>

class QLabel;
class QPushButton;
class frmVelt;

// The find-by-date window: modeless, owned by the main window, gone when
// closed. Go makes the workout of the chosen date (or the nearest one the
// order allows) current in the main window and leaves the window open for
// the next search.
class frm_Find : public QDialog
{
    Q_OBJECT
public:
    explicit frm_Find(frmVelt &window);

    DateBox *dcalFind() const { return m_date; }
    QPushButton *cmdGo() const { return m_go; }
    QPushButton *cmdCancel() const { return m_close; }

    void Go();

private:
    void go();
    void findInQuery(double target, double newest);

    frmVelt &m_window;
    QLabel *m_label = nullptr;
    DateBox *m_date = nullptr;
    QPushButton *m_go = nullptr;
    QPushButton *m_close = nullptr;
};
