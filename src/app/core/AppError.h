#pragma once

#include <QString>
#include <exception>

// The one error type of the application: a number and a description, as every
// command handler reports them. The engine raises its failures with its own
// numbers (3426: the validation cancelled the action); the common dialogs raise
// CancelPressed, which callers end on silently.
class AppError : public std::exception
{
public:
    static constexpr int CancelPressed = -2147219503;

    AppError(int number, QString description)
        : m_number(number), m_description(std::move(description)), m_utf8(m_description.toUtf8())
    {
    }

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    bool isCancel() const noexcept { return m_number == CancelPressed; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    static AppError cancelPressed() { return AppError(CancelPressed, QStringLiteral("Cancel Pressed")); }

private:
    int m_number;
    QString m_description;
    QByteArray m_utf8;
};
