#include "mainwin/ui/DateBox.h"

#include "TextId.h"
#include "app/core/Messages.h"
#include "app/core/Strings.h"
#include "mainwin/core/WholeDateText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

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

// Keys that edit the typed text as in a text box.
bool editsText(const QKeyEvent &event)
{
    if (typesText(event))
        return true;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(event.modifiers() & Qt::AltModifier);
    default:
        return event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Undo);
    }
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
    cancelTyping();
    const QSignalBlocker blocker(this);
    setDate(BlankDate);
}

QValidator::State DateBox::validate(QString &input, int &pos) const
{
    if (isTyping())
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

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (!isTyping() && typesText(*event))
        startTyping();
    if (!isTyping()) {
        stepFromWholeText(*event);
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        abandonTyping();
        event->accept();
    } else if (editsText(*event)) {
        typeKey(event);
    } else if (commitTyping()) {
        // Enter reaches a dialog's default button; Up and Down step the date.
        QDateEdit::keyPressEvent(event);
    } else {
        event->accept();
    }
}

// With the whole text selected no section is, and Up and Down step the day.
void DateBox::stepFromWholeText(const QKeyEvent &event)
{
    const int key = event.key();
    const bool steps = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
        || key == Qt::Key_PageDown;
    const QLineEdit *edit = lineEdit();
    if (steps && edit->hasSelectedText() && edit->selectedText() == edit->text())
        setCurrentSection(QDateTimeEdit::DaySection);
}

// While the user types, the box's own section editing stays out of the way:
// the text box under it edits the text, with its signals held back, and the
// box validates nothing until the text is read.
void DateBox::startTyping()
{
    m_typed = QLatin1String("");
    QLineEdit *edit = lineEdit();
    edit->blockSignals(true);
    edit->setText(QString());
}

void DateBox::typeKey(QKeyEvent *event)
{
    QLineEdit *edit = lineEdit();
    edit->event(event);
    m_typed = edit->text();
    event->accept();
}

void DateBox::endTyping()
{
    m_typed = QString();
    lineEdit()->blockSignals(false);
}

bool DateBox::commitTyping()
{
    if (!isTyping())
        return true;
    const QDate typed = parseWhole(m_typed);
    if (!typed.isValid() || typed <= minimumDate() || typed > maximumDate()) {
        refuseTyped();
        return false;
    }
    endTyping();
    // setDate() shows the date in the box's format, also when it is unchanged.
    setDate(typed);
    return true;
}

void DateBox::cancelTyping()
{
    if (isTyping())
        abandonTyping();
}

void DateBox::abandonTyping()
{
    endTyping();
    setDate(date());
    selectAll();
}

void DateBox::refuseTyped()
{
    if (m_refusing)
        return;
    m_refusing = true;
    showMessage(Strings::text(TextId::InvalidDate), MsgStyle::Exclamation, {}, window());
    m_refusing = false;
    setFocus(Qt::OtherFocusReason);
    lineEdit()->selectAll();
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    if (isTyping()) {
        // The typed text stays as it is; only the text box learns of the focus.
        lineEdit()->event(event);
        QWidget::focusInEvent(event);
        return;
    }
    QDateEdit::focusInEvent(event);
    // Entered by the keyboard, the box offers its whole text to be typed over.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    if (!isTyping()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // A menu or another window takes the focus for a while: the typing goes
    // on when the user comes back. Leaving for another control reads the
    // text once the focus has arrived there.
    lineEdit()->event(event);
    QWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason
        && !m_refusing)
        QTimer::singleShot(0, this, &DateBox::commitAfterLeaving);
}

void DateBox::commitAfterLeaving()
{
    if (!hasFocus())
        commitTyping();
}

void DateBox::mousePressEvent(QMouseEvent *event)
{
    // The arrows and the calendar work on the box's date.
    if (commitTyping())
        QDateEdit::mousePressEvent(event);
}

// The box is one stop of the Tab order: Tab leaves it, as long as what was
// typed is a date.
bool DateBox::focusNextPrevChild(bool next)
{
    if (!commitTyping())
        return true;
    return QWidget::focusNextPrevChild(next);
}
