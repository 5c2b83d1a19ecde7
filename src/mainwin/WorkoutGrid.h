#pragma once

#include <QList>
#include <QTableView>

class QStandardItemModel;

// The grid view (dbgVelt): one row per workout, its columns in eleven groups
// (Date, Sport, Distance, Workout Type, Time, Pace, Location, Workout,
// Comments, Weight, Heart Rate). Workout Type and Time have several columns
// (Training, Competition; hours, minutes, seconds), whose headers show their
// own captions; every other column shows its group's caption.
//
// Until the record set is bound to it the grid shows only its headers.
class WorkoutGrid : public QTableView
{
    Q_OBJECT
public:
    static constexpr int GroupCount = 11;
    static constexpr int ColumnCount = 14;
    enum Group : int { WeightGroup = 9, HeartRateGroup = 10 };

    explicit WorkoutGrid(QWidget *parent = nullptr);

    QString groupCaption(int group) const { return m_groupCaptions.value(group); }
    void setGroupCaption(int group, const QString &caption);
    QString columnCaption(int column) const { return m_columnCaptions.value(column); }
    void setColumnCaption(int column, const QString &caption);
    // The header shown over a column.
    QString headerText(int column) const;

    // Columns of a group, in order.
    static QList<int> columnsOf(int group);

    bool isGroupVisible(int group) const;
    void setGroupVisible(int group, bool visible);
    // The group's width, shared by its columns, in twips.
    void setGroupWidth(int group, double twips);
    void setGroupAlignment(int group, Qt::Alignment alignment);
    Qt::Alignment groupAlignment(int group) const;

private:
    void refreshHeader(int column);

    QStandardItemModel *m_model;
    QList<QString> m_groupCaptions;
    QList<QString> m_columnCaptions;
    QList<Qt::Alignment> m_alignments;
};
