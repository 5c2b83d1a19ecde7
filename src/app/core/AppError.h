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
    // Numbers of the run-time errors raised by the factories below.
    static constexpr int InvalidArgument = 5;
    static constexpr int Overflow = 6;
    static constexpr int SubscriptOutOfRange = 9;
    static constexpr int DivisionByZero = 11;
    static constexpr int InvalidUseOfNull = 94;
    static constexpr int DuplicateKey = 457;
    static constexpr int PrinterError = 482;

    AppError(int number, QString description)
        : m_number(number)
        , m_description(std::move(description))
        , m_utf8(m_description.toUtf8())
    {
    }

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    bool isCancel() const noexcept { return m_number == CancelPressed; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    static AppError cancelPressed()
    {
        return AppError(CancelPressed, QStringLiteral("Cancel Pressed"));
    }

    // The run-time errors the program's own arithmetic and collections raise,
    // each with its number above and its text from the string table.
    static AppError invalidArgument();
    static AppError overflow();
    static AppError subscriptOutOfRange();
    static AppError divisionByZero();
    static AppError invalidUseOfNull();
    static AppError duplicateKey();
    static AppError printerError();

private:
    int m_number;
    QString m_description;
    QByteArray m_utf8;
};
