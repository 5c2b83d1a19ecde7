/*
 * Installs two guards on a line edit. An event filter drops each key press whose text holds a
 * character other than a digit or one of the extra characters. A validator checks the whole text,
 * which also covers pasted input.
 */
#include "query/ui/DigitKeyFilter.h"

#include "app/core/Platform.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

bool passesUnfiltered(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    // Keys that type no text pass, and so does any key held with Ctrl or Meta; Ctrl+V therefore
    // reaches the box, and the validator judges what it pastes.
    return key.text().isEmpty()
        || key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
}

} // namespace

DigitKeyFilter::DigitKeyFilter(QLineEdit *box, const QString &extra)
    : QObject(box)
    , m_extra(extra)
{
}

void DigitKeyFilter::install(QLineEdit *box, const QString &extra)
{
    // The filter is a child of the box, so it is deleted with the box.
    auto *filter = new DigitKeyFilter(box, extra);
    box->installEventFilter(filter);
    // The extra characters are escaped, so "." gives the class [0-9\.]*, which matches only a full
    // stop.
    const QString allowed
        = QLatin1String("[0-9") + QRegularExpression::escape(extra) + QLatin1String("]*");
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), box));
}

bool DigitKeyFilter::accepts(const QString &typed) const
{
    for (QChar c : typed) {
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !m_extra.contains(c))
            return false;
    }
    return true;
}

bool DigitKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (passesUnfiltered(*key) || accepts(key->text()))
        return false;
    Platform::instance().beep();
    return true;
}
