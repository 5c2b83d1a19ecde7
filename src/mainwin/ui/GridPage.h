#pragma once

#include <QMap>
#include <QWidget>

class DataControl;
class RecordGridView;

// The grid view's page of the main window's tabs. The grid is made the first
// time the page shows or the grid is asked for, not with the window: most
// sessions start, and many stay, in the record view. What is set on the grid
// before it exists (which column groups show, and how wide) is kept and
// given to it when it is made.
class GridPage : public QWidget
{
    Q_OBJECT
public:
    explicit GridPage(DataControl *data, QWidget *parent = nullptr);

    // The grid, made now if it was not yet.
    RecordGridView *grid();

    void setGroupVisible(int group, bool visible, int widthTwips = 0);
    // Repaints the grid's rows, when there is a grid.
    void refreshRows();

Q_SIGNALS:
    // The grid has just been made.
    void gridMade(RecordGridView *grid);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct GroupLook
    {
        bool visible = true;
        int widthTwips = 0;
    };

    DataControl *m_data;
    RecordGridView *m_grid = nullptr;
    QMap<int, GroupLook> m_groups;
};
