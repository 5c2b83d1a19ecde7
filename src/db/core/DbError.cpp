/*
 * Builds AppError values whose text is the string-table entry at 3000 plus the error number, or
 * the Generic number's entry when that is empty; raise throws what make builds.
 */
#include "db/core/DbError.h"

#include "app/core/Strings.h"

namespace DbError {

namespace {
// The engine's error n has text EngineTexts + n.
constexpr int EngineTexts = 3000;
} // namespace

AppError make(int number, const QStringList &arguments)
{
    QString text = Strings::text(EngineTexts + number);
    if (text.isEmpty())
        text = Strings::text(EngineTexts + Generic);
    for (const QString &argument : arguments) {
        // Arguments fill the '|' marks from left to right, and arguments beyond the last mark are
        // dropped.
        const int at = text.indexOf(QLatin1Char('|'));
        if (at < 0)
            break;
        text.replace(at, 1, argument);
    }
    return AppError(number, text);
}

void raise(int number, const QStringList &arguments)
{
    throw make(number, arguments);
}

} // namespace DbError
