#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

class QWidget;

// The Tag convention: windows name the texts of their controls by number, and
// ApplyCaptions turns those numbers into texts of the string table when a
// window loads. A Tag is the dynamic property "Tag" (an int or a QString, set
// in code or in a .ui file) unless said otherwise:
//
// - the window itself: its Tag is the number of its title;
// - QLabel: its Tag is the number of its text;
// - a menu item (a QAction in a QMenu or QMenuBar, submenus included): the
//   action's text itself is the number of its text;
// - a tab of a QTabBar or QTabWidget: the tab's data (QTabBar::tabData, for a
//   tab widget tabBar()->tabData) is the number of its text and its tooltip;
// - a QToolBar: each action's Tag is the number of its tooltip;
// - a QTreeWidget or QTableWidget: each header item's data under
//   Captions::TagRole is the number of its text;
// - any other widget: the leading number of its Tag, rounded to the nearest
//   integer, names its caption when it is above 0 (button text, group box
//   title; other kinds have no caption and are left alone), and the leading
//   number of its tooltip, likewise, names its tooltip.
//
// Anything that does not apply (no Tag, a Tag that is not a number, a number
// without a text, a kind without a caption) is skipped silently, and the
// designed text stays.
namespace Captions {
inline constexpr char TagProperty[] = "Tag";
inline constexpr int TagRole = Qt::UserRole + 0x7A6;

// The number a text starts with, after leading blanks, rounded to the nearest
// integer (ties to even); 0 when it does not start with a number.
int leadingNumber(const QString &text);
} // namespace Captions

void ApplyCaptions(QWidget *window);
