/*
 * Routes every message box through Platform::instance(), filling in the application title when no
 * caption is given. Errors are reported with the exclamation icon, except cancellations.
 */
#include "app/core/Messages.h"

#include "app/core/Platform.h"

QString appTitle()
{
    return QStringLiteral("Veltro");
}

MsgResult showMessage(
    const QString &text, MessageStyle style, const QString &caption, QWidget *owner)
{
    const QString title = caption.isEmpty() ? appTitle() : caption;
    return Platform::instance().messageBox(owner, text, style, title);
}

void reportError(const AppError &error, QWidget *owner)
{
    if (error.isCancel())
        return;
    showMessage(error.description(), MsgStyle::Exclamation, appTitle(), owner);
}

void reportError(const std::exception &error, QWidget *owner)
{
    // An AppError caught as std::exception goes down the AppError path, so a cancellation still
    // shows nothing.
    if (const auto *appError = dynamic_cast<const AppError *>(&error)) {
        reportError(*appError, owner);
        return;
    }
    showMessage(QString::fromUtf8(error.what()), MsgStyle::Exclamation, appTitle(), owner);
}
