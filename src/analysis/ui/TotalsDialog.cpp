/*
 * Shows count, time, distance and pace totals of the records for week, month, year and all
 * records, around the current record's date, for one sport or for all. The constructor builds the
 * table, fills the sport list, ticks rows from the options and may calculate at once. Calculate
 * fills each ticked row through TotalsCalculator and TotalsText; choosing another sport clears the
 * values and headings until the next calculation. m_reportedNullDate is reset at the start of each
 * calculation and shared by its rows, so a missing date is reported once.
 */
#include "analysis/ui/TotalsDialog.h"

#include "analysis/core/TotalsCalculator.h"
#include "analysis/core/TotalsText.h"
#include "app/core/AppError.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "sports/core/SportChoice.h"
#include "sports/core/SportList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Listed in row order; int(period) is used as the row index, so for example AllRecords selects row
// 3.
constexpr TotalsPeriod Periods[]
    = {TotalsPeriod::Week, TotalsPeriod::Month, TotalsPeriod::Year, TotalsPeriod::AllRecords};

constexpr TextId RowCaptions[]
    = {TextId::TotalsWeek, TextId::TotalsMonth, TextId::TotalsYear, TextId::TotalsAllRecords};

void setTag(QObject *object, TextId text)
{
    object->setProperty(Captions::TagProperty, int(text));
}

// Names follow the array plus index, e.g. lbl_Num_Total2; the minimum width fits the sample text
// so columns keep their width as values change.
QLabel *valueLabel(QWidget *parent, const char *array, int index, const QString &widest)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(array) + QString::number(index));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *heading(QWidget *parent, const char *name, TextId text)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    setTag(label, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

// The current date is read once from the record's Date field here; every later calculation uses
// this stored value.
TotalsDialog::TotalsDialog(Database &database, const Recordset &records, const SportList &sports,
    const TotalsOptions &options, QWidget *owner)
    : QDialog(owner)
    , m_database(database)
    , m_records(records)
    , m_sports(sports)
    , m_options(options)
    , m_currentDate(records.value(QStringLiteral("Date")))
{
    setObjectName(QStringLiteral("frm_Summary"));
    setTag(this, TextId::TotalsCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    applyCaptions(this);
    // Set after applyCaptions, which would otherwise replace this two-line heading with the tag's
    // single caption.
    m_periodHeading->setText(Strings::text(TextId::TotalsTimePeriod) + u'\n'
        + Strings::text(TextId::TotalsFromCurrentRecord));
    fillSports();
    tickRows();
    // Connected after the list is filled and selected, so filling does not run sportChanged and
    // clear the table.
    connect(m_sport, &QComboBox::currentIndexChanged, this, &TotalsDialog::sportChanged);
    connect(m_calculate, &QPushButton::clicked, this, &TotalsDialog::calculateTotals);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    const auto &automatic = m_options.autoCalculate;
    // Calculates at once when any period is set for automatic calculation.
    if (std::find(automatic.begin(), automatic.end(), true) != automatic.end())
        calculateTotals();
}

TotalsDialog::~TotalsDialog() = default;

void TotalsDialog::buildControls()
{
    m_sport = new QComboBox(this);
    m_sport->setObjectName(QStringLiteral("cmb_Sport"));
    // The combo widens to its longest sport name.
    m_sport->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_calculate = new QPushButton(this);
    m_calculate->setObjectName(QStringLiteral("cmdCalculate"));
    setTag(m_calculate, TextId::TotalsCalculate);
    m_calculate->setDefault(true);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    setTag(m_close, TextId::TotalsClose);

    auto *sportRow = new QHBoxLayout;
    sportRow->addWidget(m_sport);
    sportRow->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sportRow);
    layout->addWidget(buildTable());
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes down the sport and the periods before the buttons under them.
    QWidget *previous = m_sport;
    for (QCheckBox *check : m_rowChecks) {
        setTabOrder(previous, check);
        previous = check;
    }
    setTabOrder(previous, m_calculate);
    setTabOrder(m_calculate, m_close);
}

QWidget *TotalsDialog::buildTable()
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(8);

    m_periodHeading = heading(frame, "lbl_Timeperiod", TextId::TotalsTimePeriod);
    // The period heading is left aligned and spans rows 0 and 1; the unit heading sits in row 1
    // under the distance heading.
    m_periodHeading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_distanceHeading = heading(frame, "lbl_Distance", TextId::TotalsDistanceHeading);
    m_paceHeading = heading(frame, "lbl_Pace", TextId::TotalsPaceHeading);
    m_unitHeading = new QLabel(frame);
    m_unitHeading->setObjectName(QStringLiteral("lbl_Dis_Measure"));
    m_unitHeading->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_periodHeading, 0, 0, 2, 1);
    grid->addWidget(heading(frame, "lbl_Number", TextId::TotalsNumberHeading), 0, 1);
    grid->addWidget(heading(frame, "lbl_Time", TextId::TotalsTimeHeading), 0, 2);
    grid->addWidget(m_distanceHeading, 0, 3);
    grid->addWidget(m_unitHeading, 1, 3);
    grid->addWidget(m_paceHeading, 0, 4);

    auto *rule = new QFrame(frame);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule fills row 2 across all five columns, so the period rows start at row 3.
    grid->addWidget(rule, 2, 0, 1, 5);

    static constexpr const char *CheckNames[] = {"chkWeek", "chkMonth", "chkYear", "chkAllRecords"};
    for (int k = 0; k < Rows; ++k) {
        m_rowChecks[k] = new QCheckBox(frame);
        m_rowChecks[k]->setObjectName(QLatin1String(CheckNames[k]));
        setTag(m_rowChecks[k], RowCaptions[k]);
        m_count[k] = valueLabel(frame, "lbl_Num_Total", k, QStringLiteral("000000"));
        m_time[k] = valueLabel(frame, "lbl_Time_Total", k, QStringLiteral("00000:00:00"));
        m_distance[k] = valueLabel(frame, "lbl_Dis_Total", k, QStringLiteral("0000000.0000"));
        m_pace[k] = valueLabel(frame, "lbl_Pace_Total", k, QStringLiteral("000.00 KPH"));
        const int row = 3 + k;
        grid->addWidget(m_rowChecks[k], row, 0);
        grid->addWidget(m_count[k], row, 1);
        grid->addWidget(m_time[k], row, 2);
        grid->addWidget(m_distance[k], row, 3);
        grid->addWidget(m_pace[k], row, 4);
    }
    return frame;
}

void TotalsDialog::fillSports()
{
    for (const Sport &sport : m_sports)
        m_sport->addItem(sport.sportName());
    m_sport->addItem(Strings::text(TextId::TotalsAllSports));
    const int first = m_options.defaultSport;
    // defaultSport counts from 1; e.g. 3 with five sports selects index 2, while 0 or a number
    // past the count selects the first sport, never the all-sports entry.
    m_sport->setCurrentIndex(first >= 1 && first <= m_sports.count() ? first - 1 : 0);
}

void TotalsDialog::tickRows()
{
    // The flag passed tells the options whether the records are not a plain table; in that case
    // the options' ticks are not used.
    if (m_options.onlyAllRecords(m_records.type() != RecordsetType::Table)) {
        for (int k = 0; k < 3; ++k)
            m_rowChecks[k]->setEnabled(false);
        // Only All Records is ticked, and the other rows cannot be ticked by the user.
        m_rowChecks[int(TotalsPeriod::AllRecords)]->setChecked(true);
        calculateTotals();
        return;
    }
    for (int k = 0; k < Rows; ++k)
        m_rowChecks[k]->setChecked(m_options.autoCalculate[k]);
}

const Sport *TotalsDialog::sport() const
{
    // The combo index is mapped to a sport choice and looked up in the list; the result may be no
    // sport.
    return SportChoice::ofListIndex(m_sport->currentIndex(), m_sports).in(m_sports);
}

void TotalsDialog::sportChanged()
{
    // Values for the previous sport would be misleading, so every row is emptied and the headings
    // go back to their plain captions.
    for (int k = 0; k < Rows; ++k) {
        m_count[k]->clear();
        m_time[k]->clear();
        m_distance[k]->clear();
        m_pace[k]->clear();
    }
    m_distanceHeading->setText(Strings::text(TextId::TotalsDistanceHeading));
    m_paceHeading->setText(Strings::text(TextId::TotalsPaceHeading));
    m_unitHeading->clear();
}

void TotalsDialog::calculateTotals()
{
    Hourglass hourglass;
    // Reset on each run so a missing date is reported once per calculation, not once per dialog.
    m_reportedNullDate = false;
    const bool anyTicked = std::any_of(
        m_rowChecks.begin(), m_rowChecks.end(), [](QCheckBox *box) { return box->isChecked(); });
    // Headings change only when at least one row will be filled.
    if (anyTicked) {
        const TotalsHeadings headings = TotalsText::headings(sport(), m_options.metric);
        m_distanceHeading->setText(headings.distance);
        m_paceHeading->setText(headings.pace);
        m_unitHeading->setText(headings.unit);
    }
    // Rows are filled in Periods order, week first.
    for (TotalsPeriod period : Periods) {
        if (m_rowChecks[int(period)]->isChecked())
            showPeriodTotals(period);
    }
}

void TotalsDialog::showPeriodTotals(TotalsPeriod period)
{
    const int k = int(period);
    try {
        // All records keeps these empty dates; the other periods replace them with bounds around
        // the current date.
        PeriodBounds bounds {QDate(), QDate(), true};
        if (period != TotalsPeriod::AllRecords) {
            // One message for the rows that need the date, not one each.
            if (m_currentDate.isNull() && m_reportedNullDate)
                return;
            // The first row that needs a missing date raises the error below, and later rows in
            // the same run return silently.
            if (m_currentDate.isNull()) {
                m_reportedNullDate = true;
                throw AppError::invalidUseOfNull();
            }
            // The stored date is a serial number; it is turned into a day and the period's bounds
            // are computed around it using the week start.
            const QDate day = DateSerial::toDate(m_currentDate.toDouble());
            bounds = PeriodBounds::around(period, day, m_options.weekStart);
        }
        // No sport means no name, and the totals then cover every sport.
        const std::optional<QString> name
            = sport() ? std::optional<QString>(sport()->sportName()) : std::nullopt;
        const PeriodTotals totals = TotalsCalculator(m_database, m_records).sum(bounds, name);
        m_count[k]->setText(TotalsText::count(totals));
        m_time[k]->setText(TotalsText::time(totals.seconds));
        const QChar point = m_options.decimalSeparator;
        // Distance or pace may be absent; the label then keeps its current text, which is empty
        // after a sport change.
        if (const auto distance
            = TotalsText::distance(period, totals, sport(), m_options.metric, point))
            m_distance[k]->setText(*distance);
        if (const auto pace = TotalsText::pace(totals, sport(), m_options.metric, point))
            m_pace[k]->setText(*pace);
    } catch (const std::exception &error) {
        // The error is caught per row, so calculateTotals goes on to the next ticked period after
        // the message.
        reportError(error, this);
    }
}
