#pragma once

#include <QHeaderView>

// A horizontal header of two rows: a group caption spanning its columns
// above the columns' own captions. Columns whose caption is the group's own
// take both rows. Groups are given by a function from column to group.
class GroupedHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit GroupedHeaderView(QWidget *parent = nullptr);

    void setGroups(std::function<int(int)> groupOf, std::function<QString(int)> groupCaption);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    int rowsHeight() const;
    bool spansBothRows(int logicalIndex) const;
    QRect groupRect(int logicalIndex, int rowHeight) const;

    std::function<int(int)> m_groupOf;
    std::function<QString(int)> m_groupCaption;
};
