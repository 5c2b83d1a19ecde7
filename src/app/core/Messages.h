#pragma once

#include "app/core/AppError.h"
#include "app/core/Platform.h"

#include <QString>
#include <exception>

class QWidget;

// The one way the program shows a message box, and the common reporting of
// errors that a command or event handler did not expect. Both go through
// Platform, so tests see every message through the scripted platform.

// The application title, the caption of every message box that names none.
QString appTitle();

// Shows a modal message box and returns the button pressed. style combines MsgStyle buttons, icon
// and default button; an empty caption means the application title; a null owner means the window
// that is active at the moment.
MsgResult showMessage(const QString &text, MessageStyle style = {},
    const QString &caption = QString(), QWidget *owner = nullptr);

// Shows the error's description with the exclamation icon under the
// application title. A cancelled common dialog (AppError::CancelPressed) ends
// its operation silently, so it shows nothing.
void reportError(const AppError &error, QWidget *owner = nullptr);
// The same for errors from the standard library or Qt; an AppError passed as
// std::exception is still recognised.
void reportError(const std::exception &error, QWidget *owner = nullptr);
