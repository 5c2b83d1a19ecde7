/*
 * Computes the personal records once, at construction, from the workouts of the given record set,
 * then lists only the sports that have records in a combo box. The list is redrawn whenever the
 * sport or the period changes. Period 1 shows the records of m_year, the year of the current
 * workout, and period 0 shows those of all time. Rows with a date store their workout number under
 * WorkoutRole, and a double click on such a row emits workoutChosen() with that number.
 */
#include "insight/ui/PersonalRecordsDialog.h"

#include "analysis/core/RecordDates.h"
#include "app/core/Hourglass.h"
#include "app/core/Strings.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "insight/core/InsightText.h"
#include "insight/core/VisibleWorkouts.h"
#include "insight/ui/ListWidth.h"
#include "sports/core/SportList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels set in buildControls().
enum Column { RecordColumn, BestColumn, DateColumn, FromColumn };

// Set only on rows whose record has a date. Other rows carry no value, and recordChosen() ignores
// them.
constexpr int WorkoutRole = Qt::UserRole;

// The year of the current workout; this year without one.
int currentYear(const Recordset &records)
{
    // With no current record, the calendar year of today is used instead.
    if (!records.hasCurrent())
        return QDate::currentDate().year();
    return DateSerial::toDate(RecordDates::currentDate(records)).year();
}

} // namespace

PersonalRecordsDialog::PersonalRecordsDialog(Database &database, const Recordset &records,
    const SportList &sports, bool metric, int currentSport, QWidget *owner)
    : QDialog(owner)
    , m_sports(sports)
    , m_metric(metric)
    , m_year(currentYear(records))
{
    setObjectName(QStringLiteral("frm_Records"));
    setWindowTitle(Strings::text(TextId::RecordsCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    {
        // The Hourglass and the read workouts end with this block. Only m_records outlives it.
        Hourglass hourglass;
        VisibleWorkouts visible(database, records, sports);
        // m_year is passed here so that the year records match the year named in the period list.
        m_records = PersonalRecords::compute(visible, sports, metric, m_year);
    }
    buildControls();
    fillSports(currentSport);
    showRecords();
    // These connections are made only after fillSports() and the first showRecords(), so filling
    // the combo box does not redraw the list again.
    connect(m_sport, &QComboBox::currentIndexChanged, this, &PersonalRecordsDialog::showRecords);
    connect(m_period, &QComboBox::currentIndexChanged, this, &PersonalRecordsDialog::showRecords);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &PersonalRecordsDialog::recordChosen);
}

void PersonalRecordsDialog::buildControls()
{
    m_sport = new QComboBox(this);
    m_sport->setObjectName(QStringLiteral("cmbSport"));
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("cmbPeriod"));
    m_period->addItems(
        {Strings::text(TextId::RecordsAllTime), Strings::text(TextId::RecordsYear).arg(m_year)});
    auto *choices = new QFormLayout;
    choices->addRow(Strings::text(TextId::RecordsSport), m_sport);
    choices->addRow(Strings::text(TextId::RecordsPeriod), m_period);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setHeaderLabels(
        {Strings::text(TextId::RecordsRecordHeading), Strings::text(TextId::RecordsBestHeading),
            Strings::text(TextId::RecordsDateHeading), Strings::text(TextId::RecordsFromHeading)});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Starts at 34 'M' widths and 16 lines. fitListWidth() may raise the width later but never
    // lowers it.
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 34);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 16);
    m_empty = new QLabel(Strings::text(TextId::RecordsNoSports), this);
    m_empty->setObjectName(QStringLiteral("lblEmpty"));
    // Set once, because m_records never changes after construction.
    m_empty->setVisible(m_records.isEmpty());
    auto *hint = new QLabel(Strings::text(TextId::RecordsHint), this);
    hint->setObjectName(QStringLiteral("lblHint"));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close
        = buttons->addButton(Strings::text(TextId::InsightClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_empty);
    layout->addWidget(hint);
    layout->addWidget(buttons);
}

void PersonalRecordsDialog::fillSports(int currentSport)
{
    // The combo box gets one item per entry of m_records, in the same order, with the sport number
    // as its data. The current sport is chosen when it has records, and the first item otherwise.
    // For example, with records for sports 3 and 5 and currentSport 5, chosen is 1. With no
    // records, the index is -1 and showRecords() draws nothing.
    int chosen = 0;
    for (const SportRecords &records : m_records) {
        if (records.sport == currentSport)
            chosen = m_sport->count();
        m_sport->addItem(m_sports.item(records.sport).sportName(), records.sport);
    }
    m_sport->setCurrentIndex(m_records.isEmpty() ? -1 : chosen);
}

void PersonalRecordsDialog::showRecords()
{
    m_list->clear();
    const int index = m_sport->currentIndex();
    // The combo index doubles as the index into m_records, because fillSports() adds them in the
    // same order.
    if (index < 0 || index >= m_records.size())
        return;
    const SportRecords &sport = m_records.at(index);
    const Sport &entry = m_sports.item(sport.sport);
    const QList<PersonalRecord> &list = m_period->currentIndex() == 1 ? sport.year : sport.allTime;
    for (const PersonalRecord &record : list) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(RecordColumn, record.label);
        item->setText(BestColumn, InsightText::recordValue(record, entry, m_metric));
        item->setTextAlignment(BestColumn, Qt::AlignRight | Qt::AlignVCenter);
        // A record that was not set shows only its label and value. With no workout data on the
        // row, a double click on it does nothing.
        if (!record.set)
            continue;
        item->setText(DateColumn, InsightText::date(record.date));
        item->setText(FromColumn,
            Strings::text(
                record.fromSplit ? TextId::RecordsFromSplit : TextId::RecordsFromWorkout));
        item->setData(RecordColumn, WorkoutRole, record.workout);
    }
    // The list is refitted after each fill, since new values can widen the columns.
    fitListWidth(m_list);
}

void PersonalRecordsDialog::recordChosen(QTreeWidgetItem *item)
{
    // A null item or a row without WorkoutRole data yields an invalid QVariant, so no signal is
    // emitted.
    const QVariant workout = item ? item->data(RecordColumn, WorkoutRole) : QVariant();
    if (workout.isValid())
        Q_EMIT workoutChosen(workout.toLongLong());
}
