#pragma once

#include <QObject>
#include <QPointer>

class DataControl;
class frm_Find;
class frmVelt;

// The main window's moves through its record set (newest first), the one
// bookmark, and the find-by-date window, of which at most one is open.
class RecordNavigator : public QObject
{
    Q_OBJECT
public:
    explicit RecordNavigator(frmVelt &window);

    void GotoFirstRecord();
    void NextRecord();
    void PreviousRecord();
    void LastRecord();
    void MovePageUp();
    void MovePageDown();
    void SetBookmark();
    void GotoBookmark();
    void FindRecord();

    void closeFindWindow();
    // Keeps an open find window in the main window's top right corner.
    void placeFindWindow();

private:
    template <typename Move> void run(Move move);
    DataControl *data() const;

    frmVelt &m_window;
    QPointer<frm_Find> m_find;
};
