#include "mainwin/ui/RecordPanel.h"

#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "mainwin/ui/DateBox.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Designed geometry, in pixels of the designed panel: about the size the
// tab strip gives it in a window of the designed size, so that at that size
// the boxes keep their natural heights.
constexpr QSize DesignSize(620, 340);
constexpr int CaptionLeft = 12;
constexpr int CaptionWidth = 74;
constexpr int FieldLeft = 90;
constexpr int WideFieldWidth = 518;

struct LabelDesign
{
    int tag; // text number; 0 for labels that show values
    QRect rect;
};

// Labels lblRecord0 … lblRecord14.
const LabelDesign Labels[] = {
    {2092, {CaptionLeft, 16, CaptionWidth, 22}}, // Date
    {2093, {CaptionLeft, 54, CaptionWidth, 22}}, // Distance
    {2094, {CaptionLeft, 92, CaptionWidth, 22}}, // Time
    {0, {258, 54, 160, 22}}, // pace value
    {2095, {FieldLeft, 116, 36, 16}}, // Hrs.
    {2096, {132, 116, 36, 16}}, // Min.
    {2097, {174, 116, 52, 16}}, // Sec.
    {2101, {CaptionLeft, 148, CaptionWidth, 22}}, // Weight
    {2102, {156, 148, 80, 22}}, // Heart Rate
    {2103, {440, 6, 170, 40}}, // " Sport "
    {0, {0, 0, 0, 0}}, // total time, never shown
    {2104, {CaptionLeft, 184, CaptionWidth, 37}}, // Location
    {2105, {CaptionLeft, 236, CaptionWidth, 22}}, // Workout
    {2106, {CaptionLeft, 288, CaptionWidth, 22}}, // Comments
    {0, {168, 54, 84, 22}}, // distance unit
};

// Text boxes txtdbRecord0 … txtdbRecord8.
const QRect Boxes[] = {
    {FieldLeft, 52, 72, 26}, // distance
    {FieldLeft, 90, 36, 26}, // hours
    {132, 90, 36, 26}, // minutes
    {174, 90, 52, 26}, // seconds
    {FieldLeft, 146, 60, 26}, // weight
    {240, 146, 44, 26}, // heart rate
    {FieldLeft, 184, WideFieldWidth, 44}, // location
    {FieldLeft, 236, WideFieldWidth, 44}, // workout
    {FieldLeft, 288, WideFieldWidth, 46}, // comments
};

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

constexpr int PaceTip = 2107;
constexpr int WorkoutTypeCaption = 2098;
constexpr int TrainingCaption = 2099;
constexpr int CompetitionCaption = 2100;
constexpr int SportCaptionPoints = 24;

void nameIndexed(QObject *object, const char *array, int index)
{
    object->setObjectName(QLatin1String(array) + QString::number(index));
    object->setProperty("Index", index);
}

} // namespace

RecordPanel::RecordPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("fraHolder"));
    setFrameStyle(QFrame::NoFrame);
    resize(DesignSize);
    buildLabels();
    buildBoxes();
    buildDateAndType();
    buildSport();
}

QSize RecordPanel::designSize()
{
    return DesignSize;
}

void RecordPanel::buildLabels()
{
    for (int i = 0; i < RecordLabels::Count; ++i) {
        auto *label = new QLabel(this);
        nameIndexed(label, "lblRecord", i);
        label->setGeometry(Labels[i].rect);
        if (Labels[i].tag)
            label->setProperty(Captions::TagProperty, Labels[i].tag);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_labels.append(label);
    }
    // Labels take no tooltip from their Tag.
    fieldLabel(RecordLabel::Pace)->setToolTip(Strings::text(PaceTip));
    for (auto caption :
        {RecordLabel::HoursCaption, RecordLabel::MinutesCaption, RecordLabel::SecondsCaption})
        fieldLabel(caption)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fieldLabel(RecordLabel::Location)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fieldLabel(RecordLabel::Location)->setContentsMargins(0, 3, 0, 0);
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
        box->setGeometry(Boxes[index]);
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
    m_date->setGeometry(FieldLeft, 14, 210, 26);
    fieldLabel(RecordLabel::Date)->setBuddy(m_date);

    m_workoutType = new QGroupBox(this);
    m_workoutType->setObjectName(QStringLiteral("fraWorkoutType"));
    m_workoutType->setProperty(Captions::TagProperty, WorkoutTypeCaption);
    m_workoutType->setGeometry(258, 84, 236, 56);
    auto *group = new QButtonGroup(m_workoutType);
    const int captions[] = {TrainingCaption, CompetitionCaption};
    const QRect places[] = {{12, 24, 100, 22}, {118, 24, 112, 22}};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(m_workoutType);
        nameIndexed(button, "optWorkType", i);
        button->setProperty(Captions::TagProperty, captions[i]);
        button->setGeometry(places[i]);
        group->addButton(button, i);
        m_types.append(button);
    }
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
    m_sport->setGeometry(505, 54, 40, 40);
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

QList<QWidget *> RecordPanel::stretchedControls() const
{
    QList<QWidget *> controls = m_boxes;
    for (QLabel *label : m_labels)
        controls.append(label);
    controls << m_date << m_workoutType << m_sport;
    return controls;
}

QList<QWidget *> RecordPanel::workoutTypeButtons() const
{
    return {m_types[0], m_types[1]};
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

void RecordPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    Q_EMIT resized();
}

void RecordPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    Q_EMIT resized();
}
