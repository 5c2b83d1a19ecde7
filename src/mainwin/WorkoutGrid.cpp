/*
 * Lays a table view over a QStandardItemModel whose fourteen columns are split into eleven groups
 * by a fixed column table. Captions are kept per group and per column, and each change rewrites
 * the affected headers through headerText; visibility, width and header alignment are set for a
 * whole group at once.
 */
#include "mainwin/WorkoutGrid.h"

#include "winutil/Twips.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <cmath>

namespace {
// First column of each group; a group runs up to the next one's first.
constexpr int FirstColumn[WorkoutGrid::GroupCount + 1] = {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14};
} // namespace

WorkoutGrid::WorkoutGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(0, ColumnCount, this))
    , m_groupCaptions(GroupCount)
    , m_columnCaptions(ColumnCount)
    , m_alignments(GroupCount, Qt::AlignLeft | Qt::AlignVCenter)
{
    setObjectName(QStringLiteral("dbgVelt"));
    setModel(m_model);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
}

QList<int> WorkoutGrid::columnsOf(int group)
{
    QList<int> columns;
    if (group < 0 || group >= GroupCount)
        return columns;
    // FirstColumn's twelfth entry, 14, closes the last group. Group 4 runs from 5 up to 8, giving
    // columns 5, 6 and 7.
    for (int c = FirstColumn[group]; c < FirstColumn[group + 1]; ++c)
        columns.append(c);
    return columns;
}

void WorkoutGrid::setGroupCaption(int group, const QString &caption)
{
    if (group < 0 || group >= GroupCount)
        return;
    m_groupCaptions[group] = caption;
    for (int column : columnsOf(group))
        refreshHeader(column);
}

void WorkoutGrid::setColumnCaption(int column, const QString &caption)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_columnCaptions[column] = caption;
    refreshHeader(column);
}

QString WorkoutGrid::headerText(int column) const
{
    for (int group = 0; group < GroupCount; ++group) {
        const QList<int> columns = columnsOf(group);
        // A column's own caption shows only in a group of two or more columns and only when it is
        // not empty; a one-column group always shows the group caption.
        if (columns.contains(column))
            return columns.size() > 1 && !m_columnCaptions[column].isEmpty()
                ? m_columnCaptions[column]
                : m_groupCaptions[group];
    }
    return {};
}

void WorkoutGrid::refreshHeader(int column)
{
    m_model->setHeaderData(column, Qt::Horizontal, headerText(column));
}

bool WorkoutGrid::isGroupVisible(int group) const
{
    const QList<int> columns = columnsOf(group);
    // Visibility is read from the group's first column alone; an out-of-range group counts as
    // hidden.
    return !columns.isEmpty() && !isColumnHidden(columns.first());
}

void WorkoutGrid::setGroupVisible(int group, bool visible)
{
    for (int column : columnsOf(group))
        setColumnHidden(column, !visible);
}

void WorkoutGrid::setGroupWidth(int group, double twips)
{
    const QList<int> columns = columnsOf(group);
    if (columns.isEmpty())
        return;
    // The group's pixels are split evenly by integer division, so any remainder is lost: 1500
    // twips at 15 twips per pixel is 100 pixels, and a three-column group gets 33 each.
    const int pixels = int(std::lround(twips / Twips::perPixelX(this)));
    for (int column : columns)
        setColumnWidth(column, pixels / int(columns.size()));
}

void WorkoutGrid::setGroupAlignment(int group, Qt::Alignment alignment)
{
    if (group < 0 || group >= GroupCount)
        return;
    m_alignments[group] = alignment;
    for (int column : columnsOf(group))
        m_model->setHeaderData(
            column, Qt::Horizontal, QVariant::fromValue(alignment), Qt::TextAlignmentRole);
}

Qt::Alignment WorkoutGrid::groupAlignment(int group) const
{
    // Out of range, value() returns empty alignment flags, not the left-centred default.
    return m_alignments.value(group);
}
