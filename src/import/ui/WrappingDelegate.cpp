#include "import/ui/WrappingDelegate.h"

#include <QTreeView>

WrappingDelegate::WrappingDelegate(QTreeView &view, int column)
    : QStyledItemDelegate(&view)
    , m_view(view)
    , m_column(column)
{
}

QSize WrappingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != m_column)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem wrapped(option);
    // The style wraps only within a valid rectangle; its height is not used.
    wrapped.rect = QRect(0, 0, m_view.columnWidth(m_column), QWIDGETSIZE_MAX);
    wrapped.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(wrapped, index);
}
