#pragma once

class QTreeWidget;

// Makes a list at least as wide as its columns, so that none of them hides
// behind a scroll bar.
void fitListWidth(QTreeWidget *list);
