#pragma once

#include <QIcon>
#include <QString>

class CommandBar;
class QMainWindow;

// Builds the main window's command bar (abVelt) as designed: the layout of
// the command table, then what a layout file does not carry: the toolbar
// pictures, the shortcut keys and the panes that show the date and time.
class MainCommandBar
{
public:
    static CommandBar *create(QMainWindow *host);

    // The picture of a toolbar tool. The desktop's icon theme is used only
    // when it has a picture for every toolbar tool, so that the toolbar never
    // mixes two styles; otherwise our own pictures are.
    static QIcon icon(const QString &name);
    static bool themeHasAllIcons();
    static QString fallbackIconPath(const QString &name);

private:
    static void applyIcons(CommandBar *bar);
    static void applyShortcuts(CommandBar *bar);
};
