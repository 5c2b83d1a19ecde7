#include "mainwin/ui/RecordPanel.h"

#include "TextId.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "mainwin/ui/DateBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Caption tags of the labels lblRecord0 … lblRecord14; none (TextId {}) for
// labels that show values.
constexpr TextId LabelTags[RecordLabels::Count]
    = {TextId::RecordDateCaption, TextId::RecordDistanceCaption, TextId::RecordTimeCaption,
        TextId {}, TextId::RecordHoursCaption, TextId::RecordMinutesCaption,
        TextId::RecordSecondsCaption, TextId::RecordWeightCaption, TextId::RecordHeartRateCaption,
        TextId::RecordSportCaption, TextId {}, TextId::RecordLocationCaption,
        TextId::RecordWorkoutCaption, TextId::RecordCommentsCaption, TextId {}};

// The caption whose accelerator leads to the field's box; none for the
// minutes and seconds, which share the hours' caption.
const QHash<RecordField, RecordLabel> CaptionOf = {
    {RecordField::Distance, RecordLabel::Distance},
    {RecordField::Hours, RecordLabel::Time},
    {RecordField::Weight, RecordLabel::Weight},
    {RecordField::HeartRate, RecordLabel::HeartRate},
    {RecordField::Location, RecordLabel::Location},
    {RecordField::Workout, RecordLabel::Workout},
    {RecordField::Comments, RecordLabel::Comments},
};

constexpr int SportCaptionPoints = 24;

// Grid columns: captions, the fields on the left, the pace and workout type
// in the middle, the sport on the right. A wider panel gives the three field
// columns its extra width in these proportions, so that the middle and right
// groups keep their share of the width.
enum Column { CaptionColumn, FieldColumn, MiddleColumn, SportColumn, ColumnCount };
constexpr int ColumnStretch[ColumnCount] = {0, 17, 18, 17};

// Grid rows, with gap rows of a fixed height between them. The free-text
// rows take a taller panel's extra height, the comments twice as much as
// the location and the workout.
enum Row {
    DateRow,
    DistanceRow = 2,
    TimeRow = 4,
    TimeCaptionRow,
    WeightRow = 7,
    LocationRow = 9,
    WorkoutRow = 11,
    CommentsRow = 13,
};
constexpr int GapRows[] = {1, 3, 6, 8, 10, 12};
constexpr std::pair<int, int> TextRowStretch[]
    = {{LocationRow, 1}, {WorkoutRow, 1}, {CommentsRow, 2}};

// The boxes in the order they are read, after the date; the workout type
// stands between the seconds and the weight.
constexpr RecordField TabOrderBeforeType[]
    = {RecordField::Distance, RecordField::Hours, RecordField::Minutes, RecordField::Seconds};
constexpr RecordField TabOrderAfterType[] = {RecordField::Weight, RecordField::HeartRate,
    RecordField::Location, RecordField::Workout, RecordField::Comments};

// The time boxes with the captions under them.
const std::pair<RecordField, RecordLabel> TimeParts[]
    = {{RecordField::Hours, RecordLabel::HoursCaption},
        {RecordField::Minutes, RecordLabel::MinutesCaption},
        {RecordField::Seconds, RecordLabel::SecondsCaption}};

// Lines of text the location, workout and comments boxes show at the least.
constexpr int TextBoxLines = 2;
// The sport picture's side at the standard 96 dots per inch.
constexpr int SportPictureSide = 40;
constexpr double StandardDpi = 96.0;

void nameIndexed(QObject *object, const char *array, int index)
{
    object->setObjectName(QLatin1String(array) + QString::number(index));
    object->setProperty("Index", index);
}

// A one-line box with room for that many digits and two more.
int lineBoxWidth(const QLineEdit *line, int digits)
{
    // A line edit's size hint holds 17 "x" and the style's frame and margins.
    const QFontMetrics metrics = line->fontMetrics();
    const int frame = line->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
    return frame + metrics.horizontalAdvance(QString(digits + 2, u'0'));
}

int textBoxHeight(const QPlainTextEdit *text, int lines)
{
    const int margin = int(std::ceil(text->document()->documentMargin()));
    return lines * text->fontMetrics().lineSpacing() + 2 * (text->frameWidth() + margin);
}

// The date box's size hint holds the dates of its range, whose weekdays need
// not be the widest: it is made wide enough for a date of every weekday.
void fitDateToFont(DateBox *date)
{
    const QFontMetrics metrics = date->fontMetrics();
    const auto width = [&](QDate day) {
        return metrics.horizontalAdvance(date->locale().toString(day, date->displayFormat()));
    };
    const int hinted = std::max(width(date->minimumDate()), width(date->maximumDate()));
    int widest = hinted;
    for (int day = 25; day <= 31; ++day)
        widest = std::max(widest, width(QDate(2000, 12, day)));
    date->setMinimumWidth(0);
    date->setMinimumWidth(date->sizeHint().width() + widest - hinted);
}

} // namespace

RecordPanel::RecordPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("fraHolder"));
    setFrameStyle(QFrame::NoFrame);
    buildLabels();
    buildBoxes();
    buildDateAndType();
    buildSport();
    buildLayout();
    fitToFont();
    setWindowTabOrder();
}

void RecordPanel::buildLabels()
{
    for (int i = 0; i < RecordLabels::Count; ++i) {
        auto *label = new QLabel(this);
        nameIndexed(label, "lblRecord", i);
        if (LabelTags[i] != TextId {})
            label->setProperty(Captions::TagProperty, int(LabelTags[i]));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_labels.append(label);
    }
    // Labels take no tooltip from their Tag.
    fieldLabel(RecordLabel::Pace)->setToolTip(Strings::text(TextId::RecordPaceTip));
    // The pace takes the middle column's width, whatever its length.
    fieldLabel(RecordLabel::Pace)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (auto caption :
        {RecordLabel::HoursCaption, RecordLabel::MinutesCaption, RecordLabel::SecondsCaption})
        fieldLabel(caption)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (auto caption : {RecordLabel::Location, RecordLabel::Workout, RecordLabel::Comments})
        fieldLabel(caption)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fieldLabel(RecordLabel::TotalTime)->hide();
}

void RecordPanel::buildBoxes()
{
    for (RecordField field : RecordFields::TextBoxes) {
        const int index = RecordFields::boxIndex(field);
        QWidget *box = nullptr;
        if (RecordFields::isNumber(field)) {
            auto *line = new QLineEdit(this);
            line->setMaxLength(RecordFields::inputLimit(field));
            line->setAlignment(Qt::AlignRight);
            box = line;
        } else {
            auto *text = new QPlainTextEdit(this);
            text->setTabChangesFocus(true);
            text->setVerticalScrollBarPolicy(
                field == RecordField::Comments ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
            box = text;
        }
        nameIndexed(box, "txtdbRecord", index);
        if (CaptionOf.contains(field))
            fieldLabel(CaptionOf.value(field))->setBuddy(box);
        m_boxes.append(box);
    }
}

void RecordPanel::buildDateAndType()
{
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("dcalDate"));
    m_date->setCalendarPopup(true);
    fieldLabel(RecordLabel::Date)->setBuddy(m_date);

    m_workoutType = new QGroupBox(this);
    m_workoutType->setObjectName(QStringLiteral("fraWorkoutType"));
    m_workoutType->setProperty(Captions::TagProperty, int(TextId::RecordWorkoutTypeCaption));
    auto *group = new QButtonGroup(m_workoutType);
    auto *row = new QHBoxLayout(m_workoutType);
    const int captions[]
        = {int(TextId::RecordTrainingCaption), int(TextId::RecordCompetitionCaption)};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(m_workoutType);
        nameIndexed(button, "optWorkType", i);
        button->setProperty(Captions::TagProperty, captions[i]);
        group->addButton(button, i);
        row->addWidget(button);
        m_types.append(button);
    }
    row->addStretch();
    m_workoutType->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RecordPanel::buildSport()
{
    QLabel *caption = fieldLabel(RecordLabel::Sport);
    QFont font = caption->font();
    font.setPointSize(SportCaptionPoints);
    font.setBold(true);
    caption->setFont(font);
    caption->setAlignment(Qt::AlignCenter);

    m_sport = new QLabel(this);
    m_sport->setObjectName(QStringLiteral("imgSport"));
    m_sport->setAlignment(Qt::AlignCenter);
}

void RecordPanel::buildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    for (int column = 0; column < ColumnCount; ++column)
        grid->setColumnStretch(column, ColumnStretch[column]);
    const int gapHeight = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    for (int gap : GapRows)
        grid->setRowMinimumHeight(gap, gapHeight);
    for (const auto &[row, stretch] : TextRowStretch)
        grid->setRowStretch(row, stretch);
    placeTopRows(grid);
    placeTextRows(grid);
}

void RecordPanel::placeTopRows(QGridLayout *grid)
{
    const auto row = [grid] {
        auto *layout = new QHBoxLayout;
        layout->setSpacing(grid->horizontalSpacing());
        return layout;
    };
    const auto caption = [&](RecordLabel label, int row) {
        grid->addWidget(fieldLabel(label), row, CaptionColumn);
    };
    caption(RecordLabel::Date, DateRow);
    grid->addWidget(m_date, DateRow, FieldColumn, 1, 2, Qt::AlignLeft);

    caption(RecordLabel::Distance, DistanceRow);
    auto *distance = row();
    distance->addWidget(fieldEdit(RecordField::Distance));
    distance->addWidget(fieldLabel(RecordLabel::DistanceUnit));
    distance->addStretch();
    grid->addLayout(distance, DistanceRow, FieldColumn);
    grid->addWidget(fieldLabel(RecordLabel::Pace), DistanceRow, MiddleColumn);

    caption(RecordLabel::Time, TimeRow);
    auto *time = row();
    auto *timeCaptions = row();
    for (const auto &[field, label] : TimeParts) {
        time->addWidget(fieldEdit(field));
        timeCaptions->addWidget(fieldLabel(label));
    }
    time->addStretch();
    timeCaptions->addStretch();
    grid->addLayout(time, TimeRow, FieldColumn);
    grid->addLayout(timeCaptions, TimeCaptionRow, FieldColumn);
    grid->addWidget(m_workoutType, TimeRow, MiddleColumn, 2, 1, Qt::AlignLeft | Qt::AlignTop);

    caption(RecordLabel::Weight, WeightRow);
    auto *weight = row();
    weight->addWidget(fieldEdit(RecordField::Weight));
    weight->addWidget(fieldLabel(RecordLabel::HeartRate));
    weight->addWidget(fieldEdit(RecordField::HeartRate));
    weight->addStretch();
    grid->addLayout(weight, WeightRow, FieldColumn, 1, 2);

    auto *sport = new QVBoxLayout;
    sport->addWidget(fieldLabel(RecordLabel::Sport), 0, Qt::AlignHCenter);
    sport->addWidget(m_sport, 0, Qt::AlignHCenter);
    sport->addStretch();
    grid->addLayout(sport, DateRow, SportColumn, TimeCaptionRow - DateRow + 1, 1);
}

void RecordPanel::placeTextRows(QGridLayout *grid)
{
    const std::pair<RecordField, int> rows[] = {{RecordField::Location, LocationRow},
        {RecordField::Workout, WorkoutRow}, {RecordField::Comments, CommentsRow}};
    for (const auto &[field, row] : rows) {
        grid->addWidget(fieldLabel(CaptionOf.value(field)), row, CaptionColumn);
        grid->addWidget(fieldEdit(field), row, FieldColumn, 1, ColumnCount - FieldColumn);
    }
    // The weight box keeps its place when hidden, so the heart rate keeps its
    // own and the row its height.
    QSizePolicy weight = fieldEdit(RecordField::Weight)->sizePolicy();
    weight.setRetainSizeWhenHidden(true);
    fieldEdit(RecordField::Weight)->setSizePolicy(weight);
}

// Sizes that follow the font: number boxes as wide as their input limit (a
// time box at least as wide as its caption, which is centred under it), text
// boxes of at least TextBoxLines lines with their captions level with the
// first line, a unit label wide enough for every unit.
void RecordPanel::fitToFont()
{
    for (RecordField field : RecordFields::TextBoxes) {
        QWidget *box = fieldEdit(field);
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            line->setFixedWidth(lineBoxWidth(line, RecordFields::inputLimit(field)));
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(box)) {
            text->setMinimumHeight(textBoxHeight(text, TextBoxLines));
            text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            const int firstLine
                = text->frameWidth() + int(std::ceil(text->document()->documentMargin()));
            fieldLabel(CaptionOf.value(field))->setContentsMargins(0, firstLine, 0, 0);
        }
    }
    for (const auto &[field, label] : TimeParts) {
        QLabel *caption = fieldLabel(label);
        // The caption's text comes from its Tag when the window applies captions.
        const QString text = Strings::text(LabelTags[int(label)]);
        const int captionWidth = caption->fontMetrics().horizontalAdvance(text);
        const int width = std::max(fieldEdit(field)->width(), captionWidth);
        fieldEdit(field)->setFixedWidth(width);
        caption->setFixedWidth(width);
    }

    QLabel *unit = fieldLabel(RecordLabel::DistanceUnit);
    int unitWidth = 0;
    for (TextId name :
        {TextId::UnitMeters, TextId::UnitKilometers, TextId::UnitYards, TextId::UnitMiles})
        unitWidth = std::max(unitWidth, unit->fontMetrics().horizontalAdvance(Strings::text(name)));
    unit->setMinimumWidth(unitWidth + 2 * unit->margin());

    fitDateToFont(m_date);

    const int side = int(std::lround(SportPictureSide * logicalDpiX() / StandardDpi));
    m_sport->setFixedSize(side, side);
}

QList<QWidget *> RecordPanel::tabChain() const
{
    QList<QWidget *> chain {m_date};
    for (RecordField field : TabOrderBeforeType)
        chain.append(fieldEdit(field));
    chain.append(m_types[1]->isChecked() ? m_types[1] : m_types[0]);
    for (RecordField field : TabOrderAfterType)
        chain.append(fieldEdit(field));
    return chain;
}

// The window's own focus chain follows the same order, for whatever walks
// it; the two workout-type buttons stand together in it.
void RecordPanel::setWindowTabOrder()
{
    QList<QWidget *> order {m_date};
    for (RecordField field : TabOrderBeforeType)
        order.append(fieldEdit(field));
    order.append(m_types[0]);
    order.append(m_types[1]);
    for (RecordField field : TabOrderAfterType)
        order.append(fieldEdit(field));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool RecordPanel::focusNextPrevChild(bool next)
{
    const QList<QWidget *> chain = tabChain();
    QWidget *focused = QApplication::focusWidget();
    qsizetype at = chain.indexOf(focused);
    if (at < 0 && m_types.contains(focused))
        at = chain.indexOf(m_types[1]->isChecked() ? m_types[1] : m_types[0]);
    if (at < 0)
        return QFrame::focusNextPrevChild(next);
    const qsizetype count = chain.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget *candidate = chain[(at + (next ? step : count - step)) % count];
        // Qt takes the Tab focus from a group's unchecked buttons; the chain
        // names the checked one itself.
        if (candidate->isVisible() && candidate->isEnabled()
            && candidate->focusPolicy() != Qt::NoFocus) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void RecordPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    const bool built = m_sport != nullptr;
    if (built && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fitToFont();
}

QWidget *RecordPanel::fieldEdit(RecordField field) const
{
    if (field == RecordField::Date)
        return m_date;
    return m_boxes.value(RecordFields::boxIndex(field));
}

QString RecordPanel::boxText(RecordField field) const
{
    if (auto *line = qobject_cast<QLineEdit *>(fieldEdit(field)))
        return line->text();
    if (auto *text = qobject_cast<QPlainTextEdit *>(fieldEdit(field)))
        return text->toPlainText();
    return {};
}

void RecordPanel::setBoxText(RecordField field, const QString &value)
{
    if (auto *line = qobject_cast<QLineEdit *>(fieldEdit(field)))
        line->setText(value);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(fieldEdit(field)))
        text->setPlainText(value);
}

void RecordPanel::clearAndDisable()
{
    m_sport->clear();
    m_sport->setEnabled(false);
    // Exclusive buttons cannot all be off; the group lets go for a moment.
    auto *group = m_types[0]->group();
    group->setExclusive(false);
    for (QRadioButton *button : std::as_const(m_types)) {
        button->setChecked(false);
        button->setEnabled(false);
    }
    group->setExclusive(true);
    for (RecordField field : RecordFields::TextBoxes) {
        setBoxText(field, QString());
        fieldEdit(field)->setEnabled(false);
    }
    setBoxColours(false);
    m_date->showBlank();
    m_date->setEnabled(false);
}

void RecordPanel::enableAll()
{
    for (QWidget *box : std::as_const(m_boxes))
        box->setEnabled(true);
    setBoxColours(true);
    for (QRadioButton *button : std::as_const(m_types))
        button->setEnabled(true);
    m_sport->setEnabled(true);
    m_date->setEnabled(true);
}

void RecordPanel::setBoxColours(bool enabled)
{
    for (QWidget *box : std::as_const(m_boxes)) {
        QPalette colours = box->palette();
        const QPalette standard = palette();
        const QColor base = enabled ? standard.color(QPalette::Active, QPalette::Base)
                                    : standard.color(QPalette::Active, QPalette::Button);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setColor(group, QPalette::Base, base);
        box->setPalette(colours);
    }
}

void RecordPanel::setWeightVisible(bool visible)
{
    fieldEdit(RecordField::Weight)->setVisible(visible);
    fieldLabel(RecordLabel::Weight)->setVisible(visible);
}

void RecordPanel::setHeartRateVisible(bool visible)
{
    fieldEdit(RecordField::HeartRate)->setVisible(visible);
    fieldLabel(RecordLabel::HeartRate)->setVisible(visible);
}
