#pragma once

#include <QTableView>

class DataControl;
class RecordGridModel;

// The grid view of the main window: one row per workout of the data control's
// record set, the current record selected. Choosing another row makes it the
// data control's current record (the validation may refuse, and the
// selection then returns to the current record).
class RecordGridView : public QTableView
{
    Q_OBJECT
public:
    explicit RecordGridView(DataControl *data, QWidget *parent = nullptr);

    // The Weight and Heart Rate groups show only when their settings are on.
    void setGroupVisible(int group, bool visible, int widthTwips = 0);

Q_SIGNALS:
    void moveFailed(const QString &description); // an error other than a refused validation

private:
    void followDataControl();
    void rowChosen(const QModelIndex &current);

    DataControl *m_data;
    RecordGridModel *m_model;
    bool m_following = false;
};
