/*
 * Computes the daily training-load series once, at construction, from the given record set's
 * workouts. It shows the last day's load, fitness, fatigue and form, and, when the options use
 * heart rate, how many workouts had both a heart rate and a time. Both counts are taken before
 * buildControls(), because the heart-rate label reads them there. Graph emits graphRequested()
 * with the series cut to the chosen period.
 */
#include "insight/ui/TrainingLoadDialog.h"

#include "app/core/Hourglass.h"
#include "app/core/Strings.h"
#include "insight/core/InsightGraphs.h"
#include "insight/core/InsightText.h"
#include "insight/core/VisibleWorkouts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order must match the values array in showLastDay(), because row n of the form shows
// values[n].
constexpr TextId ValueCaptions[]
    = {TextId::LoadDailyLoad, TextId::LoadFitness, TextId::LoadFatigue, TextId::LoadForm};

} // namespace

TrainingLoadDialog::TrainingLoadDialog(Database &database, const Recordset &records,
    const SportList &sports, const InsightOptions &options, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Load"));
    setWindowTitle(Strings::text(TextId::LoadCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    {
        Hourglass hourglass;
        VisibleWorkouts visible(database, records, sports);
        // m_days stays empty when there are no workouts, which disables Graph and shows the
        // no-workouts text.
        m_days = TrainingLoad::days(visible.workouts(), options);
        m_workouts = int(visible.workouts().size());
        if (options.usesHeartRate()) {
            for (const InsightWorkout &workout : visible.workouts())
                m_byHeartRate += workout.heartRate > 0 && workout.seconds > 0;
        }
    }
    buildControls(options);
    showLastDay();
    connect(m_graph, &QPushButton::clicked, this, &TrainingLoadDialog::showGraph);
}

void TrainingLoadDialog::buildControls(const InsightOptions &options)
{
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("cmbPeriod"));
    m_period->addItems(
        {Strings::text(TextId::LoadThreeMonths), Strings::text(TextId::LoadSixMonths),
            Strings::text(TextId::LoadTwelveMonths), Strings::text(TextId::LoadAll)});
    auto *form = new QFormLayout;
    form->addRow(Strings::text(TextId::LoadPeriod), m_period);
    m_lastDay = new QLabel(this);
    m_lastDay->setObjectName(QStringLiteral("lblLastDay"));
    form->addRow(m_lastDay);
    // These are the four value rows, named lblValue0 to lblValue3. They stay empty until
    // showLastDay() fills them.
    for (int row = 0; row < 4; ++row) {
        m_values[row] = new QLabel(this);
        m_values[row]->setObjectName(QStringLiteral("lblValue%1").arg(row));
        m_values[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(Strings::text(ValueCaptions[row]), m_values[row]);
    }
    m_heartRates = new QLabel(this);
    m_heartRates->setObjectName(QStringLiteral("lblHeartRates"));
    m_heartRates->setWordWrap(true);
    // With heart rate in use, the label shows the count of heart-rate workouts out of all the
    // workouts read. Otherwise it states that heart rate is not used.
    m_heartRates->setText(options.usesHeartRate()
            ? Strings::text(TextId::LoadHeartRateWorkouts).arg(m_byHeartRate).arg(m_workouts)
            : Strings::text(TextId::LoadHeartRateOff));

    auto *buttons = new QDialogButtonBox(this);
    m_graph = buttons->addButton(Strings::text(TextId::InsightGraph), QDialogButtonBox::ActionRole);
    m_graph->setObjectName(QStringLiteral("cmdGraph"));
    m_graph->setEnabled(!m_days.isEmpty());
    QPushButton *close
        = buttons->addButton(Strings::text(TextId::InsightClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_heartRates);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // The dialog is at least 30 'M' widths wide.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
}

void TrainingLoadDialog::showLastDay()
{
    // With no days, only this message is set, and the four value labels stay empty.
    if (m_days.isEmpty()) {
        m_lastDay->setText(Strings::text(TextId::LoadNoWorkouts));
        return;
    }
    const LoadDay &last = m_days.last();
    m_lastDay->setText(Strings::text(TextId::LoadLastDay).arg(InsightText::date(last.date)));
    const double values[] = {last.load, last.fitness, last.fatigue, last.form};
    // Each value is shown with one decimal, so 42.345 shows as "42.3".
    for (int row = 0; row < 4; ++row)
        m_values[row]->setText(QString::number(values[row], 'f', 1));
}

void TrainingLoadDialog::showGraph()
{
    // The clamp maps no selection (-1) to index 0, which is three months. Index 3 passes 0 months,
    // and lastMonths() then keeps all days.
    const int chosen = qBound(0, m_period->currentIndex(), 3);
    Q_EMIT graphRequested(
        InsightGraphs::load(TrainingLoad::lastMonths(m_days, PeriodMonths[chosen])));
}
