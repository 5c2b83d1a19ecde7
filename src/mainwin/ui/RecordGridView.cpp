/*
 * Keeps the selected grid row and the data control's current record in step, in both directions.
 * followDataControl runs on each reposition and model reset and selects the row at the record
 * set's absolute position; it sets m_following so that the currentRowChanged it causes is not
 * taken as a user choice. rowChosen asks the data control to move to the chosen row. When the move
 * is refused or fails, the selection is put back on the record that stayed current.
 */
#include "mainwin/ui/RecordGridView.h"

#include "app/core/AppError.h"
#include "db/core/DataControl.h"
#include "db/core/DbError.h"
#include "db/core/Recordset.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/GroupedHeaderView.h"

#include <QScreen>

RecordGridView::RecordGridView(DataControl *data, QWidget *parent)
    : QTableView(parent)
    , m_data(data)
    , m_model(new RecordGridModel(data, this))
{
    setObjectName(QStringLiteral("dbgVelt"));
    auto *header = new GroupedHeaderView(this);
    setHorizontalHeader(header);
    setModel(m_model);
    // Each column's group comes from the model's column table, and each group's caption from the
    // model, so the header can draw one caption over the columns of a group.
    header->setGroups([](int column) { return RecordGridModel::columns().at(column).group; },
        [](int group) { return RecordGridModel::groupCaption(group); });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // Rows are the font's height plus 6 pixels, whatever the style's default.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The row header is wide enough for a five-digit row number.
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Widths from typical contents: reading rows to measure them would not
    // scale to a large database.
    static const char *const samples[] = {"12/30/2000", "Swimming", "99999.99", "Training",
        "Competition", "Hr(s)", "Min(s)", "Sec(s)", "10:00 MPHM", "City Park Loop",
        "Long steady run with hills", "Comments and notes", "Weight", "Heart Rate"};
    // Each column is as wide as the wider of its sample and its caption, plus 24 pixels. For
    // example, with an 80-pixel sample and a 60-pixel caption the column gets 104 pixels.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int text = fontMetrics().horizontalAdvance(QString::fromLatin1(samples[c]));
        const int caption
            = fontMetrics().horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString());
        header->resizeSection(c, qMax(text, caption) + 24);
    }

    connect(m_data, &DataControl::reposition, this, &RecordGridView::followDataControl);
    connect(m_model, &QAbstractItemModel::modelReset, this, &RecordGridView::followDataControl);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { rowChosen(current); });
    // Selects the current record at once, since no reposition may come before the grid is first
    // shown.
    followDataControl();
}

void RecordGridView::setGroupVisible(int group, bool visible, int widthTwips)
{
    // A twip is 1/1440 inch, so at 96 dots per inch there are 15 twips per pixel, and 1500 twips
    // give 100 pixels.
    const qreal twipsPerPixel = 1440.0 / (screen() ? screen()->logicalDotsPerInchX() : 96.0);
    for (int c = 0; c < RecordGridModel::columns().size(); ++c) {
        if (RecordGridModel::columns().at(c).group != group)
            continue;
        setColumnHidden(c, !visible);
        // A width of zero or less leaves a shown column at its present width.
        if (visible && widthTwips > 0)
            setColumnWidth(c, qRound(widthTwips / twipsPerPixel));
    }
}

void RecordGridView::followDataControl()
{
    const Recordset *rs = m_data->recordset();
    // -1 stands for no record set, and it clears the selection below.
    const int row = rs ? rs->absolutePosition() : -1;
    m_following = true;
    if (row >= 0 && row < m_model->rowCount()) {
        // Keeps the cursor in the column it was in, or column 0 when there was none.
        const QModelIndex target = m_model->index(row, qMax(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    } else {
        selectionModel()->clearSelection();
    }
    m_following = false;
}

void RecordGridView::rowChosen(const QModelIndex &current)
{
    // Rows that come and go move the selection, never the record.
    if (m_following || m_model->changingRows() || !current.isValid() || !m_data->recordset())
        return;
    if (m_data->recordset()->absolutePosition() == current.row())
        return;
    try {
        m_data->setAbsolutePosition(current.row());
    } catch (const AppError &e) {
        if (e.number() != DbError::ActionCancelled)
            Q_EMIT moveFailed(e.description());
        // A refused or failed move leaves the old record current, so the selection is put back on
        // its row.
        followDataControl(); // back to the record that stayed current
    }
}
