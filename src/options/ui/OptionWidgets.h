#pragma once

#include "app/ui/Captions.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <initializer_list>

// Making the controls of the options pages: each carries its objectName and
// the number of its caption as its Tag, which the dialog turns into text
// when it loads.
namespace OptionWidgets {

template <typename Widget> Widget *make(QWidget *parent, const QString &name, int caption = 0)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    if (caption > 0)
        widget->setProperty(Captions::TagProperty, caption);
    return widget;
}

// A member of a control array: the array's name followed by the index.
template <typename Widget>
Widget *member(QWidget *parent, const char *array, int index, int caption = 0)
{
    return make<Widget>(parent, QLatin1String(array) + QString::number(index), caption);
}

// A frame with its controls one under the other, or side by side.
inline QGroupBox *frame(QWidget *parent, const QString &name, int caption,
    std::initializer_list<QWidget *> children, bool sideBySide = false)
{
    auto *box = make<QGroupBox>(parent, name, caption);
    QBoxLayout *layout = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(box))
                                    : static_cast<QBoxLayout *>(new QVBoxLayout(box));
    for (QWidget *child : children)
        layout->addWidget(child);
    if (sideBySide)
        layout->addStretch();
    return box;
}

// Buttons of one choice, numbered from 0 in the group.
inline QButtonGroup *choice(QObject *owner, std::initializer_list<QAbstractButton *> buttons)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *button : buttons)
        group->addButton(button, id++);
    return group;
}

} // namespace OptionWidgets
