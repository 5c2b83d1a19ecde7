/*
 * Holds the grid page and makes its RecordGridView on first demand, either from showEvent() or
 * from a call to grid(). Column group settings made before then are stored and replayed onto the
 * new grid.
 */
#include "mainwin/ui/GridPage.h"

#include "mainwin/ui/RecordGridView.h"

#include <QVBoxLayout>

GridPage::GridPage(DataControl *data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

RecordGridView *GridPage::grid()
{
    if (m_grid)
        return m_grid;
    m_grid = new RecordGridView(m_data, this);
    // Replays every group setting made before the grid existed.
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        m_grid->setGroupVisible(it.key(), it->visible, it->widthTwips);
    layout()->addWidget(m_grid);
    setFocusProxy(m_grid);
    // Made while the page shows: the page has shown and laid out its
    // children already.
    if (isVisible()) {
        m_grid->show();
        layout()->activate();
    }
    Q_EMIT gridMade(m_grid);
    return m_grid;
}

void GridPage::setGroupVisible(int group, bool visible, int widthTwips)
{
    GroupLook &look = m_groups[group];
    look.visible = visible;
    // A width of 0 keeps the stored width, so a grid made later gets the last width actually
    // given.
    if (widthTwips > 0)
        look.widthTwips = widthTwips;
    if (m_grid)
        m_grid->setGroupVisible(group, visible, widthTwips);
}

void GridPage::refreshRows()
{
    if (m_grid)
        m_grid->viewport()->update();
}

void GridPage::showEvent(QShowEvent *event)
{
    grid();
    QWidget::showEvent(event);
}
