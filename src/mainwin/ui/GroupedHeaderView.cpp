#include "mainwin/ui/GroupedHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

GroupedHeaderView::GroupedHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void GroupedHeaderView::setGroups(
    std::function<int(int)> groupOf, std::function<QString(int)> groupCaption)
{
    m_groupOf = std::move(groupOf);
    m_groupCaption = std::move(groupCaption);
    updateGeometry();
    viewport()->update();
}

// Two rows of captions. The height is all the table asks of a horizontal
// header, so no caption is measured for it: the width is the widest section
// as it stands.
QSize GroupedHeaderView::sizeHint() const
{
    int widest = 0;
    for (int section = 0; section < count(); ++section)
        widest = qMax(widest, sectionSize(section));
    return QSize(widest, rowsHeight());
}

int GroupedHeaderView::rowsHeight() const
{
    return 2 * (fontMetrics().height() + 8);
}

QSize GroupedHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    s.setHeight(rowsHeight());
    return s;
}

bool GroupedHeaderView::spansBothRows(int logicalIndex) const
{
    if (!m_groupOf || !model())
        return true;
    const QString caption = model()->headerData(logicalIndex, orientation()).toString();
    return caption == m_groupCaption(m_groupOf(logicalIndex));
}

// The group's caption is drawn once across all its visible columns: each
// section paints its share of the group rectangle, clipped to itself.
QRect GroupedHeaderView::groupRect(int logicalIndex, int rowHeight) const
{
    const int group = m_groupOf(logicalIndex);
    int left = sectionViewportPosition(logicalIndex);
    int right = left + sectionSize(logicalIndex);
    for (int v = visualIndex(logicalIndex) - 1; v >= 0; --v) {
        const int l = this->logicalIndex(v);
        if (m_groupOf(l) != group)
            break;
        if (!isSectionHidden(l))
            left = sectionViewportPosition(l);
    }
    for (int v = visualIndex(logicalIndex) + 1; v < count(); ++v) {
        const int l = this->logicalIndex(v);
        if (m_groupOf(l) != group)
            break;
        if (!isSectionHidden(l))
            right = sectionViewportPosition(l) + sectionSize(l);
    }
    return QRect(left, 0, right - left, rowHeight);
}

void GroupedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    if (spansBothRows(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int rowHeight = rect.height() / 2;
    // Upper row: the group caption across the group.
    QStyleOptionHeader group;
    initStyleOption(&group);
    group.rect = groupRect(logicalIndex, rowHeight);
    group.text = m_groupCaption(m_groupOf(logicalIndex));
    group.textAlignment = Qt::AlignCenter;
    group.position = QStyleOptionHeader::Middle;
    painter->save();
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), rowHeight));
    style()->drawControl(QStyle::CE_Header, &group, painter, this);
    painter->restore();
    // Lower row: the column's own caption.
    QStyleOptionHeader column;
    initStyleOption(&column);
    column.rect
        = QRect(rect.left(), rect.top() + rowHeight, rect.width(), rect.height() - rowHeight);
    column.section = logicalIndex;
    column.text = model()->headerData(logicalIndex, orientation()).toString();
    column.textAlignment = Qt::AlignCenter;
    style()->drawControl(QStyle::CE_Header, &column, painter, this);
}
