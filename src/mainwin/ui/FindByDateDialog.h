#pragma once

#include "mainwin/ui/DateBox.h"

#include <QDialog>

class QLabel;
class QPushButton;
class DataControl;
class WindowStates;

// The find-by-date window: modeless, owned by the main window, gone when
// closed. search() makes the workout of the chosen date (or the nearest one the
// order allows) current in the main window and leaves the window open for
// the next search.
class FindByDateDialog : public QDialog
{
    Q_OBJECT
public:
    FindByDateDialog(DataControl &data, WindowStates &states, QWidget *parent);

    DateBox *dateEdit() const { return m_date; }
    QPushButton *goButton() const { return m_go; }
    QPushButton *closeButton() const { return m_close; }

    void search();

private:
    void moveToDate();
    void findInQuery(double target, double newest);

    DataControl &m_data;
    WindowStates &m_states;
    QLabel *m_label = nullptr;
    DateBox *m_date = nullptr;
    QPushButton *m_go = nullptr;
    QPushButton *m_close = nullptr;
};
