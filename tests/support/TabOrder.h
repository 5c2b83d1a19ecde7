#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// The Tab order of a window as the user meets it: the widgets the focus
// visits, one after another, from the one that has it until it comes back
// there (a grid that moves from cell to cell on Tab counts once).
inline QList<QWidget *> tabChain(int mostKeys = 200)
{
    QList<QWidget *> chain {QApplication::focusWidget()};
    for (int i = 0; i < mostKeys; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (now == chain.first() && chain.size() > 1)
            break;
        if (now != chain.last())
            chain.append(now);
    }
    return chain;
}

// The first pair of the chain that is out of reading order (top to bottom,
// and left to right along a row, a row being widgets whose heights overlap),
// as "first/second"; empty when every step follows it.
inline QString outOfReadingOrder(const QList<QWidget *> &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget *window = chain[i]->window();
        const QRect a(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(window, QPoint()), chain[i]->size());
        const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
        const bool follows = sameRow ? b.left() > a.left() : b.top() > a.top();
        if (!follows)
            return chain[i - 1]->objectName() + QLatin1Char('/') + chain[i]->objectName();
    }
    return {};
}
