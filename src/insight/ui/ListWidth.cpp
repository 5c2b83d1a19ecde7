/*
 * Sizes each column to its contents, then raises the list's minimum width to the header length
 * plus both frame edges, a scroll bar's width and 4 pixels. It never lowers that width.
 */
#include "insight/ui/ListWidth.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

void fitListWidth(QTreeWidget *list)
{
    QHeaderView *header = list->header();
    for (int column = 0; column < header->count(); ++column)
        list->resizeColumnToContents(column);
    const int width = header->length() + 2 * list->frameWidth()
        + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    list->setMinimumWidth(qMax(list->minimumWidth(), width));
}
