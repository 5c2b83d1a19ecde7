#include "app/core/Messages.h"

#include "app/core/Platform.h"

QString AppTitle()
{
    return QStringLiteral("Veltro");
}

int ShowMessage(const QString &text, int style, const QString &caption, QWidget *owner)
{
    const QString title = caption.isEmpty() ? AppTitle() : caption;
    return Platform::instance().messageBox(owner, text, style, title);
}

void ReportError(const AppError &error, QWidget *owner)
{
    if (error.isCancel())
        return;
    ShowMessage(error.description(), MsgStyle::Exclamation, AppTitle(), owner);
}

void ReportError(const std::exception &error, QWidget *owner)
{
    if (const auto *appError = dynamic_cast<const AppError *>(&error)) {
        ReportError(*appError, owner);
        return;
    }
    ShowMessage(QString::fromUtf8(error.what()), MsgStyle::Exclamation, AppTitle(), owner);
}
