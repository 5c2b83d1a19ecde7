#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class CommandBar;
class QMainWindow;

// Builds the main window's command bar (object name abVelt) as designed: the
// toolbar pictures, which a layout file does not carry, then the layout of
// the command table, then the shortcut keys and the panes that show the date
// and time, which a layout file does not carry either.
class MainCommandBar
{
public:
    static CommandBar *create(QMainWindow *host);

    // The picture of a toolbar tool: always our own, so that the toolbar looks
    // the same on every desktop, and no icon theme is read at start.
    static QIcon icon(const QString &name);
    static QString iconPath(const QString &name);

private:
    static QHash<QString, QIcon> toolIcons();
    static void applyShortcuts(CommandBar *bar);
};
