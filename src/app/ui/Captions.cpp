/*
 * Turns the Tag numbers of a window's controls into texts of the string table. ApplyCaptions makes
 * one CaptionWalker, which sets the window's title, walks the menus reached through the window's
 * actions, and then walks every descendant widget. Each widget is sent by its kind to a method
 * that reads the number from where that kind keeps it, and the text is replaced only when the
 * string table has a text for that number. The set of finished menus is the walker's only state,
 * so within one call a menu reached twice is handled once.
 */
#include "app/ui/Captions.h"

#include "app/core/Strings.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <cmath>
#include <optional>

namespace {

// NaN, infinities and magnitudes beyond 2147483647 give 0, which textFor treats as no number, so
// the int conversion cannot overflow; nearbyint rounds in the current mode, ties to even by
// default: 2.5 gives 2, 3.5 gives 4.
int roundedNumber(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
        return 0;
    return int(std::nearbyint(value));
}

// A Tag of the kinds that name their text outright must be a number as a
// whole; "12 apples" is not a Tag there.
int wholeNumber(const QVariant &tag)
{
    bool ok = false;
    // The whole trimmed text must convert: " 12 " gives 12, while "12 apples" fails and gives 0;
    // an int Tag converts through its text.
    const double value = tag.toString().trimmed().toDouble(&ok);
    return ok ? roundedNumber(value) : 0;
}

// The text for a number, or nothing when the number names none.
std::optional<QString> textFor(int number)
{
    // Numbers of zero or below are refused before the lookup, so the 0 the helpers return for "no
    // number" never reaches the table.
    if (number <= 0 || !Strings::contains(number))
        return std::nullopt;
    return Strings::text(number);
}

class CaptionWalker
{
public:
    void applyWindow(QWidget *window);

private:
    void applyWidget(QWidget *widget);
    void applyMenu(QWidget *menu);
    void applyMenuItem(QAction *action);
    void applyToolBar(QToolBar *toolBar);
    void applyTabBar(QTabBar *tabBar);
    void applyTreeHeader(QTreeWidget *tree);
    void applyTableHeader(QTableWidget *table);
    void applyOther(QWidget *widget);

    QSet<QWidget *> m_menusDone;
};

void CaptionWalker::applyWindow(QWidget *window)
{
    if (const auto title = textFor(wholeNumber(window->property(Captions::TagProperty))))
        window->setWindowTitle(*title);
    for (QAction *action : window->actions()) {
        if (action->menu())
            applyMenu(action->menu());
    }
    // findChildren searches recursively, so nested widgets are all reached from here; a menu
    // already done through an action is skipped by applyMenu's set.
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        applyWidget(child);
}

void CaptionWalker::applyWidget(QWidget *widget)
{
    // Menus and menu bars are tested first, so their actions follow the menu-item rule, where the
    // action's own text is the number.
    if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget))
        applyMenu(widget);
    else if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (const auto text = textFor(wholeNumber(label->property(Captions::TagProperty))))
            label->setText(*text);
    } else if (auto *toolBar = qobject_cast<QToolBar *>(widget))
        applyToolBar(toolBar);
    else if (auto *tabBar = qobject_cast<QTabBar *>(widget))
        applyTabBar(tabBar);
    else if (auto *tree = qobject_cast<QTreeWidget *>(widget))
        applyTreeHeader(tree);
    else if (auto *table = qobject_cast<QTableWidget *>(widget))
        applyTableHeader(table);
    else
        applyOther(widget);
}

// Menus may be reached more than once (as a child widget and through the
// action that opens them), and may even open each other; each is done once.
void CaptionWalker::applyMenu(QWidget *menu)
{
    if (m_menusDone.contains(menu))
        return;
    m_menusDone.insert(menu);
    for (QAction *action : menu->actions()) {
        applyMenuItem(action);
        if (action->menu())
            applyMenu(action->menu());
    }
}

void CaptionWalker::applyMenuItem(QAction *action)
{
    if (action->isSeparator())
        return;
    // The number here is the action's visible text rather than its Tag: a designed text "125"
    // becomes text 125, while a text such as "Open" gives 0 and stays.
    if (const auto text = textFor(wholeNumber(action->text())))
        action->setText(*text);
}

void CaptionWalker::applyToolBar(QToolBar *toolBar)
{
    for (QAction *action : toolBar->actions()) {
        if (const auto tip = textFor(wholeNumber(action->property(Captions::TagProperty))))
            action->setToolTip(*tip);
        if (action->menu())
            applyMenu(action->menu());
    }
}

void CaptionWalker::applyTabBar(QTabBar *tabBar)
{
    for (int i = 0; i < tabBar->count(); ++i) {
        // The same text becomes both the tab's caption and its tooltip.
        if (const auto text = textFor(wholeNumber(tabBar->tabData(i)))) {
            tabBar->setTabText(i, *text);
            tabBar->setTabToolTip(i, *text);
        }
    }
}

void CaptionWalker::applyTreeHeader(QTreeWidget *tree)
{
    QTreeWidgetItem *header = tree->headerItem();
    // headerItem may be null, and the loop then does nothing.
    for (int column = 0; header && column < header->columnCount(); ++column) {
        if (const auto text = textFor(wholeNumber(header->data(column, Captions::TagRole))))
            header->setText(column, *text);
    }
}

void CaptionWalker::applyTableHeader(QTableWidget *table)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem *header = table->horizontalHeaderItem(column);
        if (!header)
            continue;
        if (const auto text = textFor(wholeNumber(header->data(Captions::TagRole))))
            header->setText(*text);
    }
}

void CaptionWalker::applyOther(QWidget *widget)
{
    const QVariant tag = widget->property(Captions::TagProperty);
    // Unlike the kinds above, only the leading number counts here, so a Tag "12 apples" names text
    // 12.
    if (const auto caption = textFor(Captions::leadingNumber(tag.toString()))) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(*caption);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            group->setTitle(*caption);
    }
    if (const auto tip = textFor(Captions::leadingNumber(widget->toolTip())))
        widget->setToolTip(*tip);
}

} // namespace

// Scans blanks, one optional sign, ASCII digits and an optional fraction, then converts only that
// span: " -2.5x" gives -2, ".7" gives 1, and "+" or "." alone has no digits and gives 0.
int Captions::leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    return roundedNumber(text.mid(start, i - start).toDouble());
}

void ApplyCaptions(QWidget *window)
{
    if (!window)
        return;
    CaptionWalker().applyWindow(window);
}
