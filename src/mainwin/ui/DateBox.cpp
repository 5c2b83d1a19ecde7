#include "mainwin/ui/DateBox.h"

#include "mainwin/core/WholeDateText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// No workout is ever dated on the first day a date box can hold, so that day
// stands for "no date".
const QDate BlankDate(1752, 9, 14);

// A key that types text into the box, as opposed to one that moves or edits.
bool typesText(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers other
        = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return other == Qt::NoModifier && !event.text().isEmpty() && event.text().at(0).isPrint();
}

} // namespace

DateBox::DateBox(QWidget *parent)
    : QDateEdit(parent)
{
    setDisplayFormat(displayFormatText());
    setMinimumDate(BlankDate);
    // A single blank stands for the empty text: an empty special text would
    // turn the special value off.
    setSpecialValueText(QStringLiteral(" "));
    lineEdit()->installEventFilter(this);
}

QString DateBox::displayFormatText()
{
    return QStringLiteral("M/d/yyyy dddd");
}

// Month/day/year with a four-digit year, or year-month-day; a weekday name
// may follow and is not checked against the date. Read by hand: the box
// checks every key typed into it.
QDate DateBox::parseWhole(const QString &text)
{
    return WholeDateText(text).read();
}

void DateBox::showBlank()
{
    const QSignalBlocker blocker(this);
    setDate(BlankDate);
}

bool DateBox::isBlank() const
{
    return date() == BlankDate;
}

QValidator::State DateBox::validate(QString &input, int &pos) const
{
    if (!m_typed.isNull())
        return QValidator::Intermediate;
    const QDate whole = parseWhole(input);
    if (whole.isValid())
        return whole > minimumDate() && whole <= maximumDate() ? QValidator::Acceptable
                                                               : QValidator::Invalid;
    return QDateEdit::validate(input, pos);
}

QDateTime DateBox::dateTimeFromText(const QString &text) const
{
    const QDate whole = parseWhole(text);
    if (whole.isValid())
        return QDateTime(whole, QTime(0, 0));
    return QDateEdit::dateTimeFromText(text);
}

bool DateBox::startsWholeDate(const QKeyEvent &event) const
{
    const QLineEdit *edit = lineEdit();
    return typesText(event) && edit->hasSelectedText() && edit->selectedText() == edit->text();
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (m_typed.isNull() && startsWholeDate(*event))
        m_typed = QLatin1String("");
    if (m_typed.isNull()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        abandonTyping();
        event->accept();
    } else if (event->key() == Qt::Key_Backspace) {
        m_typed.chop(1);
        showTyped();
    } else if (typesText(*event)) {
        m_typed += event->text();
        showTyped();
    } else {
        finishTyping();
        QDateEdit::keyPressEvent(event);
    }
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        finishTyping();
    return QDateEdit::eventFilter(watched, event);
}

// The typed text is shown as it stands; the box's own section editing and
// validation stay out of the way until the typing is finished.
void DateBox::showTyped()
{
    QLineEdit *edit = lineEdit();
    const QSignalBlocker blocker(edit);
    edit->setText(m_typed);
    edit->setCursorPosition(int(m_typed.size()));
}

void DateBox::finishTyping()
{
    if (m_typed.isNull())
        return;
    const QDate typed = parseWhole(m_typed);
    m_typed = QString();
    const bool fits = typed.isValid() && typed > minimumDate() && typed <= maximumDate();
    // setDate() shows the date in the box's format, also when it is unchanged.
    setDate(fits ? typed : date());
}

void DateBox::abandonTyping()
{
    m_typed = QString();
    setDate(date());
    selectAll();
}
