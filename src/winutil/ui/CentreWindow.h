#pragma once

class QWidget;

// Centres a window over its owner when the owner is at least as wide and as
// tall as the window, otherwise (or without an owner) on the screen. Sizes
// are outer sizes, frame included. The window stays on the screen's
// available area.
void centreWindow(QWidget *window, const QWidget *owner = nullptr);
