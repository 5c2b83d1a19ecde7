/*
 * Sets the wait cursor when constructed in a running GUI application and restores it exactly once,
 * by restore() or by the destructor.
 */
#include "app/core/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

Hourglass::Hourglass()
{
    if (!qGuiApp)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_active = true;
}

Hourglass::~Hourglass()
{
    restore();
}

void Hourglass::restore()
{
    if (!m_active)
        return;
    m_active = false;
    QGuiApplication::restoreOverrideCursor();
}
