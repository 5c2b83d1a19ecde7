#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// Draws the texts of one column of a tree view wrapped at word breaks, and
// gives each row the height its wrapped text needs at the column's width
// (the tree view itself measures rows without wrapping).
class WrappingDelegate : public QStyledItemDelegate
{
public:
    WrappingDelegate(QTreeView &view, int column);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTreeView &m_view;
    int m_column;
};
