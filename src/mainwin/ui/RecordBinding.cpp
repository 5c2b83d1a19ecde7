#include "mainwin/ui/RecordBinding.h"

#include "app/core/AppState.h"
#include "app/core/NumericText.h"
#include "db/core/DataControl.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "db/core/DataControl.h"
#include "app/core/NumericText.h"
#include "app/core/Strings.h"
#include "mainwin/core/RecordKeyFilter.h"
#include "mainwin/ui/RecordPanel.h"
#include "sports/core/SportList.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

const char *const Fields[RecordBinding::BoxCount] = {"Distance", "Timehour", "Timeminute",
    "Timesec", "Weight", "Heart Rate", "Route", "Workout", "Comments"};

constexpr int SecondsBox = 3;
constexpr int NumericBoxCount = 6;
constexpr int LocationBox = 6;
constexpr int WorkoutBox = 7;
constexpr int CommentsBox = 8;
// A longer comment shows only its start, since laying out megabytes of text
// would hold up the window; its box is then read-only, so that the stored
// text is never cut.
constexpr int ShownCommentLength = 32768;
constexpr int TextLimit = 255;
constexpr char BoxProperty[] = "RecordBox";

RecordKeyFilter::Box filterBox(int box)
{
    using B = RecordKeyFilter::Box;
    static const B boxes[NumericBoxCount]
        = {B::Distance, B::Hours, B::Minutes, B::Seconds, B::Weight, B::HeartRate};
    return box < NumericBoxCount ? boxes[box] : B::Text;
}

// Characters a number box takes from the keyboard. The boxes themselves
// take any length, so that a converted distance ("1609.34") is never cut.
constexpr int InputLimit[] = {6, 2, 2, 5, 5, 3};
constexpr int UnlimitedLength = 32767;

bool isWholeNumberBox(int box)
{
    return box == 1 || box == 2 || box == 5;
}

} // namespace

RecordBinding::RecordBinding(RecordPanel *panel, DataControl *data, const AppState &state,
    const SportList &sports, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_data(data)
    , m_state(state)
    , m_sports(sports)
{
    connectBoxes();
    connect(m_data, &DataControl::valuesChanged, this, &RecordBinding::showValues);
    connect(m_panel->dateEdit(), &QDateEdit::dateChanged, this, &RecordBinding::dateChanged);
    m_panel->sportPicture()->installEventFilter(this);
}

QString RecordBinding::fieldOf(int box)
{
    return box >= 0 && box < BoxCount ? QLatin1String(Fields[box]) : QString();
}

QString RecordBinding::formatValue(const QVariant &value, QChar decimalSeparator)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Stored numbers carry at most four decimals.
        QString text = QString::number(value.toDouble(), 'f', 4);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        text.replace(u'.', decimalSeparator);
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    default:
        return value.toString();
    }
}

QChar RecordBinding::decimalSeparator() const
{
    return m_state.decimalPoint();
}

void RecordBinding::connectBoxes()
{
    for (int box = 0; box < BoxCount; ++box) {
        QWidget *widget = m_panel->fieldEdit(box);
        widget->setProperty(BoxProperty, box);
        widget->installEventFilter(this);
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            line->setMaxLength(UnlimitedLength);
            connect(line, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
            connect(text, &QPlainTextEdit::textChanged, this, [this, box] { boxChanged(box); });
    }
}

bool RecordBinding::editable() const
{
    const Recordset *records = m_data->recordset();
    return records && (m_data->editMode() == EditMode::Adding || records->hasCurrent());
}

void RecordBinding::showValues()
{
    m_loading = true;
    const QChar separator = decimalSeparator();
    for (int box = 0; box < BoxCount; ++box) {
        QString text = formatValue(m_data->value(fieldOf(box)), separator);
        if (box == CommentsBox)
            text = commentShown(text);
        if (m_panel->boxText(box) != text)
            m_panel->setBoxText(box, text);
    }
    const QVariant date = m_data->value(QStringLiteral("Date"));
    if (date.isValid() && !date.isNull())
        m_panel->dateEdit()->setDate(DateSerial::toDate(date.toDouble()));
    m_panel->fieldLabel(TotalTimeLabel)
        ->setText(formatValue(m_data->value(QStringLiteral("Totaltime")), separator));
    m_panel->fieldLabel(PaceLabel)->setText(m_data->value(QStringLiteral("Pace")).toString());
    m_loading = false;
}

QString RecordBinding::commentShown(const QString &comment)
{
    const bool inPart = comment.size() > ShownCommentLength;
    if (auto *box = qobject_cast<QPlainTextEdit *>(m_panel->fieldEdit(CommentsBox))) {
        box->setReadOnly(inPart);
        box->setToolTip(inPart ? Strings::text(TextId::CommentShownInPart) : QString());
    }
    return inPart ? comment.left(ShownCommentLength) : comment;
}

QVariant RecordBinding::boxValue(int box) const
{
    const QString text = m_panel->boxText(box);
    if (text.isEmpty())
        return QVariant();
    if (box >= NumericBoxCount)
        return text;
    const QChar separator = decimalSeparator();
    // A text that is no number stays as typed; the validation refuses it.
    if (!NumericText::isNumeric(text, separator))
        return text;
    const double number = NumericText::value(text, separator);
    if (isWholeNumberBox(box))
        return NumericText::wholeFieldValue(number);
    return number;
}

void RecordBinding::boxChanged(int box)
{
    if (m_loading || !editable())
        return;
    // Location and workout hold 255 characters, pasted text included.
    const QString text = m_panel->boxText(box);
    if ((box == LocationBox || box == WorkoutBox) && text.size() > TextLimit) {
        m_panel->setBoxText(box, text.left(TextLimit));
        return; // the shortened text comes back here
    }
    m_data->setValue(fieldOf(box), boxValue(box));
    // A cleared number box of an open record reads 0 again.
    if (box < NumericBoxCount && m_state.DatabaseOpen && m_panel->boxText(box).isEmpty()) {
        m_panel->setBoxText(box, QStringLiteral("0"));
        return; // the change to "0" has done the rest
    }
    if (box <= SecondsBox)
        Q_EMIT timeOrDistanceChanged();
}

void RecordBinding::dateChanged(const QDate &date)
{
    if (m_loading || !editable())
        return;
    m_data->setValue(QStringLiteral("Date"), DateSerial::fromDate(date));
}

void RecordBinding::setDate(const QDate &date)
{
    m_loading = true;
    m_panel->dateEdit()->setDate(date);
    m_loading = false;
    if (editable())
        m_data->setValue(QStringLiteral("Date"), DateSerial::fromDate(date));
}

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
        m_panel->fieldLabel(TotalTimeLabel)->setText(formatValue(seconds, decimalSeparator()));
        if (write && m_data->value(QStringLiteral("Totaltime")).toFloat() != seconds)
            m_data->setValue(QStringLiteral("Totaltime"), seconds);
        else if (write && m_data->value(QStringLiteral("Totaltime")).isNull())
            m_data->setValue(QStringLiteral("Totaltime"), seconds);
    }
    m_panel->fieldLabel(PaceLabel)->setText(pace.pace);
    if (write)
        writeIfDiffers(QStringLiteral("Pace"), pace.pace);
}

bool RecordBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel->sportPicture()) {
        if (event->type() == QEvent::MouseButtonPress && m_panel->sportPicture()->isEnabled())
            Q_EMIT sportPictureClicked(static_cast<QMouseEvent *>(event)->button());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const QVariant box = watched->property(BoxProperty);
    return box.isValid() && filterKey(box.toInt(), event);
}

bool RecordBinding::isFull(int box) const
{
    if (box >= NumericBoxCount)
        return false;
    const auto *line = qobject_cast<const QLineEdit *>(m_panel->fieldEdit(box));
    return line && line->text().size() - line->selectedText().size() >= InputLimit[box];
}

bool RecordBinding::filterKey(int box, QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Backspace && box >= NumericBoxCount) {
        Q_EMIT undoAvailable();
        return false;
    }
    const QString typed = key->text();
    if (typed.size() != 1 || typed.at(0).unicode() < 32)
        return false;
    RecordKeyFilter::Context context;
    context.decimalSeparator = decimalSeparator();
    context.metric = m_state.Metric;
    if (m_state.CurrentSport >= 1 && m_state.CurrentSport <= m_sports.count())
        context.lengthUnit = m_sports.item(m_state.CurrentSport).length();
    const RecordKeyFilter::Result result
        = RecordKeyFilter::filter(filterBox(box), typed.at(0), m_panel->boxText(box), context);
    if (result.enablesUndo)
        Q_EMIT undoAvailable();
    if (result.replace) {
        m_panel->setBoxText(box, result.newText);
        return true;
    }
    return !result.accept || isFull(box);
}
