#pragma once

#include <QObject>
#include <QPointer>

class DataControl;
class FindByDateDialog;
class MainWindow;

// The main window's moves through its record set (newest first), the one
// bookmark, and the find-by-date window, of which at most one is open.
class RecordNavigator : public QObject
{
    Q_OBJECT
public:
    explicit RecordNavigator(MainWindow &window);

    void moveToFirst();
    void moveUp();
    void moveDown();
    void moveToLast();
    void movePageUp();
    void movePageDown();
    void setBookmark();
    void returnToBookmark();
    void findByDate();

    void closeFindWindow();
    // Keeps an open find window in the main window's top right corner.
    void placeFindWindow();

private:
    template <typename Move> void run(Move move);
    DataControl *data() const;

    MainWindow &m_window;
    QPointer<FindByDateDialog> m_find;
};
