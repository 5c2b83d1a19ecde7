/*
 * Carries values both ways between the data control and the record panel's boxes. showValues runs
 * on the data control's valuesChanged signal and fills every box with m_loading set, so the change
 * signals that filling raises are ignored by boxChanged and dateChanged; any other change is
 * parsed by boxValue and written as a pending value. An event filter on each bound box passes
 * printable keys through RecordKeyFilter, and one on the sport picture turns presses into
 * sportPictureClicked. Every write is gated by editable: a recordset must exist and be adding or
 * have a current record.
 */
#include "mainwin/ui/RecordBinding.h"

#include "app/core/AppState.h"
#include "app/core/NumericText.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/core/RecordKeyFilter.h"
#include "mainwin/core/RecordLabel.h"
#include "mainwin/ui/DateBox.h"
#include "mainwin/ui/RecordPanel.h"
#include "sports/core/SportList.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cmath>

namespace {

// A longer comment shows only its start, since laying out megabytes of text
// would hold up the window; its box is then read-only, so that the stored
// text is never cut.
constexpr int ShownCommentLength = 32768;
// boxChanged cuts the Location and Workout boxes to this length.
constexpr int TextLimit = 255;
// Dynamic property on each bound box holding its RecordField as an int; eventFilter reads it back
// to learn which field a key press belongs to.
constexpr char FieldProperty[] = "RecordField";
// The number boxes take any length, so that a converted distance ("1609.34")
// is never cut; the key filter keeps typing within the field's input limit.
constexpr int UnlimitedLength = 32767;

} // namespace

RecordBinding::RecordBinding(RecordPanel *panel, DataControl *data, const AppState &state,
    const MainSession &session, const SportList &sports, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_data(data)
    , m_state(state)
    , m_session(session)
    , m_sports(sports)
{
    connectBoxes();
    // Each valuesChanged re-shows every box; the m_loading guard keeps that refresh from being
    // written back.
    connect(m_data, &DataControl::valuesChanged, this, &RecordBinding::showValues);
    connect(m_panel->dateEdit(), &QDateEdit::dateChanged, this, &RecordBinding::dateChanged);
    // The picture's filter only reports presses; it never consumes the picture's own events.
    m_panel->sportPicture()->installEventFilter(this);
}

QString RecordBinding::fieldOf(RecordField field)
{
    return QLatin1String(RecordFields::storedName(field));
}

QString RecordBinding::formatValue(const QVariant &value, QChar decimalSeparator)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Only doubles and floats are reformatted; any other type uses QVariant's own text conversion.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Stored numbers carry at most four decimals.
        QString text = QString::number(value.toDouble(), 'f', 4);
        // Example: 12.5 becomes "12.5000", loses its zeros to "12.5" and with a comma separator
        // reads "12,5"; 3.0 goes "3.0000", "3." and then "3".
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        text.replace(u'.', decimalSeparator);
        // A tiny negative such as -0.00001 prints as "-0.0000" and trims to "-0", which is shown
        // as "0".
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    default:
        return value.toString();
    }
}

QString RecordBinding::formatFieldValue(
    RecordField field, const QVariant &value, QChar decimalSeparator)
{
    if (field != RecordField::Weight || !value.isValid() || value.isNull())
        return formatValue(value, decimalSeparator);
    // Weight is rounded to hundredths first: 72.456 times 100 is 7245.6, rounds to 7246 and
    // divides back to 72.46.
    return formatValue(std::round(value.toDouble() * 100) / 100, decimalSeparator);
}

QChar RecordBinding::decimalSeparator() const
{
    return m_state.decimalPoint();
}

void RecordBinding::connectBoxes()
{
    // Each box gets the tag and the filter; line edits and plain text edits both feed boxChanged
    // with their field captured in the lambda, while a widget of neither kind gets no change
    // connection.
    for (RecordField field : RecordFields::TextBoxes) {
        QWidget *widget = m_panel->fieldEdit(field);
        widget->setProperty(FieldProperty, int(field));
        widget->installEventFilter(this);
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            line->setMaxLength(UnlimitedLength);
            connect(line, &QLineEdit::textChanged, this, [this, field] { boxChanged(field); });
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
            connect(text, &QPlainTextEdit::textChanged, this, [this, field] { boxChanged(field); });
    }
}

bool RecordBinding::editable() const
{
    const Recordset *records = m_data->recordset();
    // A record being added has no current position yet, so adding mode alone allows edits; without
    // a recordset nothing is written.
    return records && (m_data->editMode() == EditMode::Adding || records->hasCurrent());
}

void RecordBinding::showValues()
{
    // The flag covers the whole refresh, because setBoxText and setDate raise textChanged and
    // dateChanged, which would otherwise store the shown values as pending changes.
    m_loading = true;
    const QChar separator = decimalSeparator();
    for (RecordField field : RecordFields::TextBoxes) {
        QString text = formatFieldValue(field, m_data->value(fieldOf(field)), separator);
        if (field == RecordField::Comments)
            text = commentShown(text);
        // Text that already matches is left alone, so no textChanged fires and the caret stays
        // put.
        if (m_panel->boxText(field) != text)
            m_panel->setBoxText(field, text);
    }
    // Whatever was typed into the date box gives way to the record's date.
    m_panel->dateEdit()->cancelTyping();
    const QVariant date = m_data->value(fieldOf(RecordField::Date));
    // A null date leaves the picker on the date it showed before.
    if (date.isValid() && !date.isNull())
        m_panel->dateEdit()->setDate(DateSerial::toDate(date.toDouble()));
    // The two labels read their stored fields by name directly rather than through fieldOf.
    m_panel->fieldLabel(RecordLabel::TotalTime)
        ->setText(formatValue(m_data->value(QStringLiteral("Totaltime")), separator));
    m_panel->fieldLabel(RecordLabel::Pace)
        ->setText(m_data->value(QStringLiteral("Pace")).toString());
    m_loading = false;
}

QString RecordBinding::commentShown(const QString &comment)
{
    // Example: a 40000-character comment shows its first 32768 characters, turns the box read-only
    // and adds the tooltip; a shorter one makes the box editable again and clears the tooltip, so
    // the state is reset for each shown record.
    const bool inPart = comment.size() > ShownCommentLength;
    if (auto *box = qobject_cast<QPlainTextEdit *>(m_panel->fieldEdit(RecordField::Comments))) {
        box->setReadOnly(inPart);
        box->setToolTip(inPart ? Strings::text(TextId::CommentShownInPart) : QString());
    }
    return inPart ? comment.left(ShownCommentLength) : comment;
}

QVariant RecordBinding::boxValue(RecordField field) const
{
    const QString text = m_panel->boxText(field);
    // An empty box is stored as null; a text field keeps its string, a number field becomes a
    // double or, for whole-number fields, what NumericText::wholeFieldValue returns.
    if (text.isEmpty())
        return QVariant();
    if (!RecordFields::isNumber(field))
        return text;
    const QChar separator = decimalSeparator();
    // A text that is no number stays as typed; the validation refuses it.
    if (!NumericText::isNumeric(text, separator))
        return text;
    const double number = NumericText::value(text, separator);
    if (RecordFields::isWholeNumber(field))
        return NumericText::wholeFieldValue(number);
    return number;
}

void RecordBinding::boxChanged(RecordField field)
{
    // Changes raised while a record is shown, or with nothing to edit, are not stored.
    if (m_loading || !editable())
        return;
    // Location and workout hold 255 characters, pasted text included.
    const QString text = m_panel->boxText(field);
    if ((field == RecordField::Location || field == RecordField::Workout)
        && text.size() > TextLimit) {
        m_panel->setBoxText(field, text.left(TextLimit));
        // setBoxText raises textChanged again, so the cut text is stored by that nested call and
        // the overlong text is never written.
        return; // the shortened text comes back here
    }
    // The value is written first, so clearing a number box stores null before the "0" below
    // replaces it.
    m_data->setValue(fieldOf(field), boxValue(field));
    // A cleared number box of an open record reads 0 again.
    if (RecordFields::isNumber(field) && m_state.databaseOpen()
        && m_panel->boxText(field).isEmpty()) {
        // The "0" re-enters boxChanged, is stored through boxValue and, for a time or distance
        // box, raises timeOrDistanceChanged there.
        m_panel->setBoxText(field, QStringLiteral("0"));
        return; // the change to "0" has done the rest
    }
    // Only the distance and time boxes feed the derived total time and pace.
    if (RecordFields::isTimeOrDistance(field))
        Q_EMIT timeOrDistanceChanged();
}

void RecordBinding::dateChanged(const QDate &date)
{
    if (m_loading || !editable())
        return;
    // The date is stored in DateSerial's form, the one showValues turns back into a date with
    // toDate.
    m_data->setValue(fieldOf(RecordField::Date), DateSerial::fromDate(date));
}

void RecordBinding::setDate(const QDate &date)
{
    // The flag stops dateChanged from writing, and the write below happens anyway, so the pending
    // date is set even when the picker already showed this date and raised no signal.
    m_loading = true;
    m_panel->dateEdit()->cancelTyping();
    m_panel->dateEdit()->setDate(date);
    m_loading = false;
    if (editable())
        m_data->setValue(fieldOf(RecordField::Date), DateSerial::fromDate(date));
}

// The comparison is by text; a null or invalid stored value is always overwritten.
void RecordBinding::writeIfDiffers(const QString &field, const QVariant &value)
{
    const QVariant now = m_data->value(field);
    if (now.isValid() && !now.isNull() && now.toString() == value.toString())
        return;
    m_data->setValue(field, value);
}

void RecordBinding::showPace(const RecordPace &pace, bool store)
{
    const bool write = store && editable();
    if (pace.totalSeconds) {
        const float seconds = *pace.totalSeconds;
        m_panel->fieldLabel(RecordLabel::TotalTime)
            ->setText(formatValue(seconds, decimalSeparator()));
        // toFloat reads a null field as 0, so a total of 0 over a null field would pass the first
        // test unwritten; the second branch catches that case.
        if (write && m_data->value(QStringLiteral("Totaltime")).toFloat() != seconds)
            m_data->setValue(QStringLiteral("Totaltime"), seconds);
        else if (write && m_data->value(QStringLiteral("Totaltime")).isNull())
            m_data->setValue(QStringLiteral("Totaltime"), seconds);
    }
    m_panel->fieldLabel(RecordLabel::Pace)->setText(pace.pace);
    if (write)
        writeIfDiffers(QStringLiteral("Pace"), pace.pace);
}

bool RecordBinding::eventFilter(QObject *watched, QEvent *event)
{
    // Picture events are never consumed, so the picture still receives its presses.
    if (watched == m_panel->sportPicture()) {
        if (event->type() == QEvent::MouseButtonPress && m_panel->sportPicture()->isEnabled())
            Q_EMIT sportPictureClicked(static_cast<QMouseEvent *>(event)->button());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const QVariant field = watched->property(FieldProperty);
    // Only boxes tagged in connectBoxes carry the property; keys for any other watched object pass
    // through untouched.
    return field.isValid() && filterKey(RecordField(field.toInt()), event);
}

bool RecordBinding::isFull(RecordField field) const
{
    if (!RecordFields::isNumber(field))
        return false;
    const auto *line = qobject_cast<const QLineEdit *>(m_panel->fieldEdit(field));
    // Selected text is discounted because typing replaces it: with a limit of 5, a 5-character box
    // with 2 selected counts as 3, so a key still goes in. Text fields and boxes that are not line
    // edits are never full.
    return line
        && line->text().size() - line->selectedText().size() >= RecordFields::inputLimit(field);
}

bool RecordBinding::filterKey(RecordField field, QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    // Backspace in a text box makes undo available but still reaches the box.
    if (key->key() == Qt::Key_Backspace && RecordFields::isText(field)) {
        Q_EMIT undoAvailable();
        return false;
    }
    const QString typed = key->text();
    // Only single printable characters go to the filter; navigation keys, control characters and
    // multi-character input reach the box as usual.
    if (typed.size() != 1 || typed.at(0).unicode() < 32)
        return false;
    RecordKeyFilter::Context context;
    context.decimalSeparator = decimalSeparator();
    context.metric = m_state.options().metric;
    // When the current sport is not in the list, the context keeps its default length unit.
    if (const Sport *sport = m_sports.find(m_session.currentSport()))
        context.lengthUnit = sport->distanceKind();
    const RecordKeyFilter::Result result
        = RecordKeyFilter::filter(field, typed.at(0), m_panel->boxText(field), context);
    if (result.enablesUndo)
        Q_EMIT undoAvailable();
    if (result.replace) {
        // The filter's new text replaces the box's text and the key itself is swallowed;
        // setBoxText raises textChanged, so the new text is stored through boxChanged.
        m_panel->setBoxText(field, result.newText);
        return true;
    }
    // Returning true swallows the key: either the filter refused it or the number box is at its
    // input limit.
    return !result.accept || isFull(field);
}
