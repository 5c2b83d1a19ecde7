/*
 * Runs the query-by-example dialog: eight check boxes, each showing its row of controls when
 * ticked, an increment box, the sort options, and Apply and Cancel. The constructor builds the
 * widgets, lays them out in a scroll area, fills the lists with every row hidden, and only then
 * connects the signals. Apply reads the controls into QueryChoices and lets QueryBuilder write the
 * statement or the problem. On success it asks the QueryHost to open the statement, and the
 * outcome decides whether the dialog accepts, stays open over the whole table or closes as
 * cancelled. Each rejection tells the host that the order is Date.
 */
#include "query/ui/QueryByExampleDialog.h"

#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "query/core/QueryHost.h"
#include "query/ui/DigitKeyFilter.h"
#include "sports/core/SportList.h"
#include "winutil/ui/CentreWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Creates a child widget with an object name and, when caption is not TextId(), stores the
// caption's number in the Captions tag property.
template <typename Widget>
Widget *named(QWidget *parent, const QString &name, TextId caption = TextId())
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    if (caption != TextId())
        widget->setProperty(Captions::TagProperty, int(caption));
    // A hidden control keeps its place, so that ticking a box never reflows the dialog.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// A box that takes at most maxLength characters, all digits or characters from extra.
QLineEdit *numberBox(QWidget *parent, const QString &name, int maxLength, const QString &extra = {})
{
    auto *box = named<QLineEdit>(parent, name);
    box->setMaxLength(maxLength);
    DigitKeyFilter::install(box, extra);
    return box;
}

// Each item carries its operator as int data, which comparison() casts back; the first item is
// selected, and every caller lists Equal first.
void addComparisons(QComboBox *list, std::initializer_list<std::pair<TextId, QueryOperator>> items)
{
    for (const auto &[text, comparison] : items)
        list->addItem(Strings::text(text), int(comparison));
    list->setCurrentIndex(0);
}

void addNumberComparisons(QComboBox *list)
{
    addComparisons(list,
        {{TextId::QueryEqual, QueryOperator::Equal}, {TextId::QueryAtLeast, QueryOperator::AtLeast},
            {TextId::QueryAtMost, QueryOperator::AtMost},
            {TextId::QueryGreater, QueryOperator::Greater},
            {TextId::QueryLess, QueryOperator::Less}});
}

QueryOperator comparison(const QComboBox *list)
{
    return QueryOperator(list->currentData().toInt());
}

QueryChoices::Text textChoice(const QComboBox *list, const QLineEdit *box)
{
    return {comparison(list), box->text()};
}

QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *line = new QHBoxLayout;
    for (QWidget *widget : widgets)
        line->addWidget(widget);
    return line;
}

} // namespace

QueryByExampleDialog::QueryByExampleDialog(
    QueryHost &host, const SportList &sports, int primarySport, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_sports(sports)
{
    setObjectName(QStringLiteral("frm_Query"));
    setProperty(Captions::TagProperty, int(TextId::QueryTitle));
    setModal(true);
    buildCriteria();
    buildOrder();
    buildButtons();
    layOut();
    applyCaptions(this);
    fillLists(primarySport);
    // The signals are connected after the lists are filled, so adding items and setting the sport
    // index run none of the handlers.
    connectControls();
    // This is a first size before the dialog shows; showEvent measures again once the controls are
    // styled.
    fitToContents();
}

// ---- Building

void QueryByExampleDialog::buildCriteria()
{
    const TextId captions[] = {TextId::QueryDateCaption, TextId::QueryWorkoutTypeCaption,
        TextId::QuerySportCaption, TextId::QueryDistanceCaption, TextId::QueryTimeCaption,
        TextId::QueryLocationCaption, TextId::QueryWorkoutCaption, TextId::QueryCommentsCaption};
    // Check box i is criterion i: its grid row and its entry in m_rowControls use the same index.
    for (int i = 0; i < int(m_criteria.size()); ++i)
        m_criteria[i] = named<QCheckBox>(this, QStringLiteral("chkQuery%1").arg(i), captions[i]);
    buildDateRow();
    buildChoiceRows();
    buildDistanceRow();
    buildTimeRow();
    m_location = buildTextRow(Location, "cmb_Route", "txt_Route");
    m_workout = buildTextRow(Workout, "cmb_Workout", "txt_Workout");
    m_comments = buildTextRow(Comments, "cmb_Comments", "txt_Comments");
    m_incrementLabel
        = named<QLabel>(this, QStringLiteral("lblIncrement"), TextId::QueryIncrementCaption);
    // Two digits cap the band at 99 %.
    m_increment = numberBox(this, QStringLiteral("txt_increment"), 2);
    m_incrementLabel->setBuddy(m_increment);
}

void QueryByExampleDialog::buildDateRow()
{
    m_between = named<QLabel>(this, QStringLiteral("lblBetween"), TextId::QueryBetween);
    m_and = named<QLabel>(this, QStringLiteral("lblAnd"), TextId::QueryAnd);
    for (int i = 0; i < 2; ++i) {
        m_dates[i] = named<QDateEdit>(this, QStringLiteral("dcalQuery%1").arg(i));
        m_dates[i]->setCalendarPopup(true);
        // Both dates start at today, so ticking Date alone selects today's workouts.
        m_dates[i]->setDate(QDate::currentDate());
    }
    m_rowControls[Date] = {m_between, m_dates[0], m_and, m_dates[1]};
}

void QueryByExampleDialog::buildChoiceRows()
{
    m_type = named<QComboBox>(this, QStringLiteral("cmb_Type"));
    m_sport = named<QComboBox>(this, QStringLiteral("cmb_Sport"));
    m_rowControls[WorkoutType] = {m_type};
    m_rowControls[Sport] = {m_sport};
}

void QueryByExampleDialog::buildDistanceRow()
{
    m_distanceComparison = named<QComboBox>(this, QStringLiteral("cmb_Distance"));
    // The distance box takes up to six characters, digits and full stops.
    m_distance = numberBox(this, QStringLiteral("txtDistance"), 6, QStringLiteral("."));
    m_rowControls[Distance] = {m_distanceComparison, m_distance};
}

void QueryByExampleDialog::buildTimeRow()
{
    m_timeComparison = named<QComboBox>(this, QStringLiteral("cmb_Time"));
    m_hoursLabel = named<QLabel>(this, QStringLiteral("lblHours"), TextId::QueryHoursCaption);
    // The hours box takes two digits, and carryMinutes checks its maximum length before it
    // carries.
    m_hours = numberBox(this, QStringLiteral("txt_Hour"), 2);
    m_minutesLabel = named<QLabel>(this, QStringLiteral("lblMinutes"), TextId::QueryMinutesCaption);
    m_minutes = numberBox(this, QStringLiteral("txt_Min"), 2);
    m_hoursLabel->setBuddy(m_hours);
    m_minutesLabel->setBuddy(m_minutes);
    m_rowControls[Time] = {m_timeComparison, m_hoursLabel, m_hours, m_minutesLabel, m_minutes};
}

QueryByExampleDialog::TextRow QueryByExampleDialog::buildTextRow(
    Criterion criterion, const char *comboName, const char *boxName)
{
    TextRow row;
    row.comparison = named<QComboBox>(this, QLatin1String(comboName));
    row.text = named<QLineEdit>(this, QLatin1String(boxName));
    // The two controls are registered together, so ticking the criterion shows or hides both.
    m_rowControls[criterion] = {row.comparison, row.text};
    return row;
}

void QueryByExampleDialog::buildOrder()
{
    m_orderFrame
        = named<QGroupBox>(this, QStringLiteral("fraOrderBy"), TextId::QueryOrderByCaption);
    m_orderOptions = new QButtonGroup(this);
    const TextId captions[]
        = {TextId::QueryOrderDate, TextId::QueryOrderDistance, TextId::QueryOrderTime};
    auto *options = new QHBoxLayout(m_orderFrame);
    for (int i = 0; i < 3; ++i) {
        auto *option
            = named<QRadioButton>(m_orderFrame, QStringLiteral("optOrderBy%1").arg(i), captions[i]);
        // Button ids are the QuerySortOrder values, so order() turns checkedId straight into an
        // order.
        m_orderOptions->addButton(option, i);
        options->addWidget(option);
    }
    m_orderOptions->button(int(QuerySortOrder::Date))->setChecked(true);
    // Distance order starts disabled; updateDistanceOrder enables it for a ticked sport that has a
    // distance.
    m_orderOptions->button(int(QuerySortOrder::Distance))->setEnabled(false);
}

void QueryByExampleDialog::buildButtons()
{
    m_apply = named<QPushButton>(this, QStringLiteral("cmdQBEApply"), TextId::QueryApplyCaption);
    m_apply->setDefault(true);
    m_cancel = named<QPushButton>(this, QStringLiteral("cmdQBECancel"), TextId::QueryCancelCaption);
}

void QueryByExampleDialog::layOut()
{
    auto *criteria = new QGridLayout;
    // Row i of the grid holds check box i, and each criterion's controls go into the row of its
    // enum value.
    for (int i = 0; i < int(m_criteria.size()); ++i)
        criteria->addWidget(m_criteria[i], i, 0);
    auto *dates = row({m_between, m_dates[0], m_and, m_dates[1]});
    dates->addStretch();
    criteria->addLayout(dates, Date, 1);
    criteria->addWidget(m_type, WorkoutType, 1, Qt::AlignLeft);
    criteria->addWidget(m_sport, Sport, 1, Qt::AlignLeft);
    auto *distance = row({m_distanceComparison, m_distance});
    distance->addStretch();
    criteria->addLayout(distance, Distance, 1);
    auto *time = row({m_timeComparison, m_hoursLabel, m_hours, m_minutesLabel, m_minutes});
    time->addStretch();
    criteria->addLayout(time, Time, 1);
    criteria->addLayout(row({m_location.comparison, m_location.text}), Location, 1);
    criteria->addLayout(row({m_workout.comparison, m_workout.text}), Workout, 1);
    criteria->addLayout(row({m_comments.comparison, m_comments.text}), Comments, 1);
    criteria->setColumnStretch(1, 1);

    auto *increment = row({m_incrementLabel, m_increment});
    increment->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);

    // The criteria scroll where the screen has no room for all of them; the
    // buttons stay in view below them.
    m_contents = new QWidget;
    auto *body = new QVBoxLayout(m_contents);
    body->setContentsMargins(0, 0, 0, 0);
    body->addLayout(criteria);
    body->addLayout(increment);
    body->addWidget(m_orderFrame);
    body->addStretch(1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("criteriaArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The contents widget is resized with the area, so its width follows the dialog.
    m_scroll->setWidgetResizable(true);
    // Tab goes from the criteria to the buttons; the area scrolls to the
    // control that has the focus.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_contents);
    auto *dialog = new QVBoxLayout(this);
    dialog->addWidget(m_scroll, 1);
    dialog->addLayout(buttons);
    // The criteria moved into the area come after the buttons made before
    // them: Tab reaches the buttons last again.
    setTabOrder(m_orderOptions->button(int(QuerySortOrder::Time)), m_apply);
    setTabOrder(m_apply, m_cancel);
}

// The controls are measured in their style once the dialog is polished, as
// it shows; the dialog is then centred on its owner again.
void QueryByExampleDialog::showEvent(QShowEvent *event)
{
    fitToContents();
    centreWindow(this, parentWidget());
    // The focus starts at the first criterion, not at the default button.
    if (!focusWidget())
        m_criteria[0]->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

// As large as the criteria shown and the buttons ask for, and never smaller
// than the dialog is; the screen's edge stops it (ScreenFit).
void QueryByExampleDialog::fitToContents()
{
    QLayout *dialog = layout();
    dialog->activate();
    const QMargins margins = dialog->contentsMargins();
    const QSize contents = m_contents->sizeHint();
    const QSize buttons = m_apply->sizeHint();
    // Room for a vertical scroll bar is added every time, so a bar that appears on a short screen
    // does not cover the controls.
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    // With margins of 11, contents of 400 by 300, a 17-pixel bar, spacing 6 and a 23-pixel-high
    // button, this wants 439 by 351.
    const QSize wanted(margins.left() + contents.width() + scrollBar + margins.right(),
        margins.top() + contents.height() + dialog->spacing() + buttons.height()
            + margins.bottom());
    // Before the dialog is visible, the empty QSize leaves the wanted size unchanged.
    resize(wanted.expandedTo(isVisible() ? size() : QSize()));
}

void QueryByExampleDialog::fillLists(int primarySport)
{
    m_type->addItem(Strings::text(TextId::QueryTraining), int(WorkoutKind::Training));
    m_type->addItem(Strings::text(TextId::QueryCompetition), int(WorkoutKind::Competition));
    // Sports go in SportList order, so combo index i is SportList position i + 1.
    for (const ::Sport &sport : m_sports)
        m_sport->addItem(sport.sportName());
    // primarySport is 1-based, so 3 selects index 2; a value outside 1..count selects the first
    // sport.
    m_sport->setCurrentIndex(
        primarySport >= 1 && primarySport <= m_sports.count() ? primarySport - 1 : 0);
    addNumberComparisons(m_distanceComparison);
    addNumberComparisons(m_timeComparison);
    for (const TextRow *row : {&m_location, &m_workout, &m_comments}) {
        addComparisons(row->comparison,
            {{TextId::QueryEqual, QueryOperator::Equal}, {TextId::QueryLike, QueryOperator::Like}});
    }
    // The increment starts at the same 10 % that QueryChoices defaults to.
    m_increment->setText(QStringLiteral("10"));
    // No box is ticked yet, so every row starts hidden.
    for (const QList<QWidget *> &controls : m_rowControls) {
        for (QWidget *control : controls)
            control->hide();
    }
}

void QueryByExampleDialog::connectControls()
{
    for (int i = 0; i < int(m_criteria.size()); ++i) {
        connect(m_criteria[i], &QCheckBox::toggled, this,
            [this, i](bool on) { criterionToggled(Criterion(i), on); });
    }
    connect(m_sport, &QComboBox::currentIndexChanged, this, [this] {
        // The distance order depends on the sport only while Sport is ticked.
        if (ticked(Sport))
            updateDistanceOrder();
        refresh();
    });
    connect(m_minutes, &QLineEdit::textChanged, this, &QueryByExampleDialog::carryMinutes);
    // idToggled also fires for the button that is switched off; only the one switched on is
    // reported.
    connect(m_orderOptions, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_host.setQueryOrder(QuerySortOrder(id));
    });
    connect(m_apply, &QPushButton::clicked, this, &QueryByExampleDialog::apply);
    // Cancel goes through the reject override, which resets the host's order.
    connect(m_cancel, &QPushButton::clicked, this, &QueryByExampleDialog::reject);
}

// ---- Rules of the controls

void QueryByExampleDialog::criterionToggled(Criterion criterion, bool on)
{
    for (QWidget *control : m_rowControls[criterion])
        control->setVisible(on);
    // Ticking or unticking Sport can enable or disable the distance order.
    if (criterion == Sport)
        updateDistanceOrder();
    refresh();
    // The dialog grows to fit the row that was just shown.
    fitToContents();
}

void QueryByExampleDialog::updateDistanceOrder()
{
    // Workouts compare by distance only within one sport that has a distance;
    // a disabled option keeps its selection.
    bool available = false;
    if (ticked(Sport) && m_sport->currentIndex() >= 0)
        available = m_sports.item(m_sport->currentIndex() + 1).distanceKind() != DistanceKind::None;
    m_orderOptions->button(int(QuerySortOrder::Distance))->setEnabled(available);
}

void QueryByExampleDialog::refresh()
{
    bool any = false;
    for (const QCheckBox *criterion : m_criteria)
        any = any || criterion->isChecked();
    // Apply needs at least one ticked criterion, and the sort options show under the same
    // condition.
    m_apply->setEnabled(any);
    m_orderFrame->setVisible(any);
    // The increment matters only to Equal distance and time comparisons, so it shows only when one
    // of them is ticked.
    const bool band = ticked(Distance) || ticked(Time);
    m_incrementLabel->setVisible(band);
    m_increment->setVisible(band);
}

void QueryByExampleDialog::carryMinutes()
{
    // Sixty minutes or more become an hour more; two digits need one carry at
    // most. A full hours box keeps the minutes as typed, which count the same.
    const int minutes = m_minutes->text().toInt();
    if (minutes < 60)
        return;
    // Minutes "75" with hours "1" become "15" and "2". Hours "99" would need "100", which does not
    // fit, so nothing changes.
    const int hours = m_hours->text().toInt() + 1;
    const QString hoursText = QString::number(hours);
    if (hoursText.size() > m_hours->maxLength())
        return;
    // Setting the minutes fires textChanged again; the new value is under 60, so the second call
    // returns at once.
    m_minutes->setText(QString::number(minutes - 60));
    m_hours->setText(hoursText);
}

bool QueryByExampleDialog::ticked(Criterion criterion) const
{
    return m_criteria[criterion]->isChecked();
}

QuerySortOrder QueryByExampleDialog::order() const
{
    return QuerySortOrder(m_orderOptions->checkedId());
}

QueryChoices QueryByExampleDialog::choices() const
{
    QueryChoices chosen;
    if (ticked(Date))
        chosen.date = QueryChoices::Dates {m_dates[0]->date(), m_dates[1]->date()};
    if (ticked(WorkoutType))
        chosen.workoutType = WorkoutKind(m_type->currentData().toInt());
    // The sport is set only when the combo has a current item.
    if (ticked(Sport) && m_sport->currentIndex() >= 0)
        chosen.sport = m_sports.item(m_sport->currentIndex() + 1).sportName();
    if (ticked(Distance))
        chosen.distance
            = QueryChoices::Distance {comparison(m_distanceComparison), m_distance->text()};
    if (ticked(Time)) {
        chosen.time
            = QueryChoices::Time {comparison(m_timeComparison), m_hours->text(), m_minutes->text()};
    }
    if (ticked(Location))
        chosen.location = textChoice(m_location.comparison, m_location.text);
    if (ticked(Workout))
        chosen.workout = textChoice(m_workout.comparison, m_workout.text);
    if (ticked(Comments))
        chosen.comments = textChoice(m_comments.comparison, m_comments.text);
    // The increment is passed even when neither distance nor time is ticked; QueryBuilder reads it
    // only for their bands.
    chosen.increment = m_increment->text();
    chosen.order = order();
    return chosen;
}

// ---- Apply and Cancel

void QueryByExampleDialog::apply()
{
    const QueryBuilder::Result built = QueryBuilder::build(choices());
    // This is done before the problem check, so the boxes read 0 even when the time was refused.
    if (built.timeBoxesZeroed)
        zeroEmptyTimeBoxes();
    if (!built.ok()) {
        showMessage(Strings::text(*built.problem), MsgStyle::Exclamation, {}, this);
        // QueryBox::None gives no box, and the focus stays where it is.
        if (QWidget *focus = box(built.focus))
            focus->setFocus();
        return;
    }
    runQuery(built.statement);
}

void QueryByExampleDialog::runQuery(const QString &statement)
{
    // The busy cursor is restored on every path before a message is shown.
    Hourglass hourglass;
    QueryHost::Opened opened = QueryHost::Opened::Failed;
    try {
        opened = m_host.openQuery(statement);
        // Query mode is entered for a match and for no match, but not when the open failed.
        if (opened != QueryHost::Opened::Failed)
            m_host.enterQueryMode(order());
    } catch (const std::exception &error) {
        // After an exception the whole table is reopened and the dialog closes as cancelled.
        hourglass.restore();
        reportError(error, this);
        closeOverWholeTable();
        return;
    }
    hourglass.restore();
    switch (opened) {
    case QueryHost::Opened::Matched:
        accept();
        break;
    case QueryHost::Opened::NoMatch:
        showMessage(Strings::text(TextId::QueryNoMatch), MsgStyle::Information, {}, this);
        // The dialog stays open over the whole table so that the criteria can be changed.
        showWholeTable();
        break;
    case QueryHost::Opened::Failed:
        // The open has said why; the query is not in force.
        closeOverWholeTable();
        break;
    }
}

void QueryByExampleDialog::closeOverWholeTable()
{
    showWholeTable();
    reject();
}

void QueryByExampleDialog::showWholeTable()
{
    // A failure here is reported rather than thrown, so closeOverWholeTable still rejects.
    try {
        m_host.showWholeTable();
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}

void QueryByExampleDialog::reject()
{
    // Escape also comes here, since QDialog::reject is virtual.
    m_host.setQueryOrder(QuerySortOrder::Date);
    QDialog::reject();
}

void QueryByExampleDialog::zeroEmptyTimeBoxes()
{
    // Only empty boxes change; typed values stay as they are.
    for (QLineEdit *box : {m_hours, m_minutes}) {
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    }
}

// Maps a refused query's box to its control.
QWidget *QueryByExampleDialog::box(QueryBox which) const
{
    switch (which) {
    case QueryBox::Distance:
        return m_distance;
    case QueryBox::Hours:
        return m_hours;
    case QueryBox::Location:
        return m_location.text;
    case QueryBox::Workout:
        return m_workout.text;
    case QueryBox::Comments:
        return m_comments.text;
    case QueryBox::None:
        break;
    }
    return nullptr;
}
