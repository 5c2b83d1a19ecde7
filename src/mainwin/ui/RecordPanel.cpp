#include "mainwin/ui/RecordPanel.h"

#include "app/ui/Captions.h"
#include "app/core/Strings.h"
#include "mainwin/ui/DateBox.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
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

// lblRecord 0 … 14.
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

// txtdbRecord 0 … 8: position and input limit (0: none).
struct BoxDesign
{
    QRect rect;
    int maxLength;
};

const BoxDesign Boxes[] = {
    {{FieldLeft, 52, 72, 26}, 6}, // distance
    {{FieldLeft, 90, 36, 26}, 2}, // hours
    {{132, 90, 36, 26}, 2}, // minutes
    {{174, 90, 52, 26}, 5}, // seconds
    {{FieldLeft, 146, 60, 26}, 5}, // weight
    {{240, 146, 44, 26}, 3}, // heart rate
    {{FieldLeft, 184, WideFieldWidth, 44}, 255}, // location
    {{FieldLeft, 236, WideFieldWidth, 44}, 255}, // workout
    {{FieldLeft, 288, WideFieldWidth, 46}, 0}, // comments
};

// The label each box answers to through its accelerator.
constexpr int BuddyOf[] = {1, 2, -1, -1, 7, 8, 11, 12, 13};

constexpr int LineBoxCount = 6;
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
    for (int i = 0; i < LabelCount; ++i) {
        auto *label = new QLabel(this);
        nameIndexed(label, "lblRecord", i);
        label->setGeometry(Labels[i].rect);
        if (Labels[i].tag)
            label->setProperty(Captions::TagProperty, Labels[i].tag);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_labels.append(label);
    }
    // Labels take no tooltip from their Tag.
    m_labels[3]->setToolTip(Strings::text(PaceTip));
    for (int i : {4, 5, 6})
        m_labels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labels[11]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labels[11]->setContentsMargins(0, 3, 0, 0);
    m_labels[10]->hide();
}

void RecordPanel::buildBoxes()
{
    for (int i = 0; i < TextBoxCount; ++i) {
        QWidget *box = nullptr;
        if (i < LineBoxCount) {
            auto *line = new QLineEdit(this);
            line->setMaxLength(Boxes[i].maxLength);
            line->setAlignment(Qt::AlignRight);
            box = line;
        } else {
            auto *text = new QPlainTextEdit(this);
            text->setTabChangesFocus(true);
            text->setVerticalScrollBarPolicy(
                i == 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
            box = text;
        }
        nameIndexed(box, "txtdbRecord", i);
        box->setGeometry(Boxes[i].rect);
        if (BuddyOf[i] >= 0)
            m_labels[BuddyOf[i]]->setBuddy(box);
        m_boxes.append(box);
    }
}

void RecordPanel::buildDateAndType()
{
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("dcalDate"));
    m_date->setCalendarPopup(true);
    m_date->setGeometry(FieldLeft, 14, 210, 26);
    m_labels[0]->setBuddy(m_date);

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
    QLabel *caption = m_labels[9];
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

QString RecordPanel::boxText(int index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(txtdbRecord(index)))
        return line->text();
    if (auto *text = qobject_cast<QPlainTextEdit *>(txtdbRecord(index)))
        return text->toPlainText();
    return {};
}

void RecordPanel::setBoxText(int index, const QString &value)
{
    if (auto *line = qobject_cast<QLineEdit *>(txtdbRecord(index)))
        line->setText(value);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(txtdbRecord(index)))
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
    for (int i = 0; i < TextBoxCount; ++i) {
        setBoxText(i, QString());
        m_boxes[i]->setEnabled(false);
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
    m_boxes[4]->setVisible(visible);
    m_labels[7]->setVisible(visible);
}

void RecordPanel::setHeartRateVisible(bool visible)
{
    m_boxes[5]->setVisible(visible);
    m_labels[8]->setVisible(visible);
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
