#pragma once

#include "query/core/QueryHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>

// Driving the query dialog as a user does: ticking boxes and options on
// their indicators, choosing list items with the keyboard.
namespace QueryTest {

template <typename Widget> Widget *child(const QDialog &dialog, const QString &name)
{
    auto *widget = dialog.findChild<Widget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// A click on a check box's or option's indicator, at its left end.
inline void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void tick(const QDialog &dialog, int criterion)
{
    clickIndicator(child<QCheckBox>(dialog, QStringLiteral("chkQuery%1").arg(criterion)));
}

inline void choose(QComboBox *list, int index)
{
    list->setFocus();
    for (int i = 0; i < list->count(); ++i)
        QTest::keyClick(list, Qt::Key_Up);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

} // namespace QueryTest
