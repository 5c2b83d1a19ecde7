#pragma once

#include <QIcon>
#include <QString>

class CommandBar;
class QMainWindow;

// Builds the main window's command bar (object name abVelt) as designed: the layout of
// the command table, then what a layout file does not carry: the toolbar
// pictures, the shortcut keys and the panes that show the date and time.
class MainCommandBar
{
public:
    static CommandBar *create(QMainWindow *host);

    // The picture of a toolbar tool: always our own, so that the toolbar looks
    // the same on every desktop, and no icon theme is read at start.
    static QIcon icon(const QString &name);
    static QString iconPath(const QString &name);

private:
    static void applyIcons(CommandBar *bar);
    static void applyShortcuts(CommandBar *bar);
};
