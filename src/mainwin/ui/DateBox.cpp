#include "mainwin/ui/DateBox.h"

#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// No workout is ever dated on the first day a date box can hold, so that day
// stands for "no date".
const QDate BlankDate(1752, 9, 14);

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

QDate DateBox::parseWhole(const QString &text)
{
    // Month/day/year with a four-digit year, or year-month-day; a weekday
    // name may follow and is not checked against the date.
    static const QRegularExpression monthFirst(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{4})(\\s+\\p{L}+)?\\s*$"));
    static const QRegularExpression yearFirst(
        QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})(\\s+\\p{L}+)?\\s*$"));
    QRegularExpressionMatch match = monthFirst.match(text);
    if (match.hasMatch())
        return QDate(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    match = yearFirst.match(text);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return {};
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
