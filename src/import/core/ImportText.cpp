/*
 * Replaces the "|" placeholders of a string-table text from left to right, one argument each.
 */
#include "import/core/ImportText.h"

#include "app/core/Strings.h"

QString ImportText(TextId id, const QStringList &arguments)
{
    QString text = Strings::text(id);
    qsizetype from = 0;
    for (const QString &argument : arguments) {
        const qsizetype at = text.indexOf(u'|', from);
        if (at < 0)
            break;
        text.replace(at, 1, argument);
        // Searching resumes after the inserted argument, so a "|" inside it is never filled. Extra
        // arguments are ignored, and unfilled placeholders stay.
        from = at + argument.size();
    }
    return text;
}
