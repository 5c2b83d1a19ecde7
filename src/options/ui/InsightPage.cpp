/*
 * Builds the Insight options page from four group boxes and writes each edit at once into the
 * InsightOptions it was given. Heart rates, time constants and intensity factors use spin boxes
 * whose valueChanged signal writes the new value. The intensity table has one row per sport and
 * first pads the options' factor list, so every row has a value to show and a slot to write. The
 * formula uses a button group whose ids are the OneRepMaxFormula values.
 */
#include "options/ui/InsightPage.h"

#include "app/core/Strings.h"
#include "insight/core/InsightOptions.h"
#include "sports/core/SportList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Upper bound for both heart-rate boxes.
constexpr int HighestHeartRate = 250;
// Upper bound in days for the fitness and fatigue time constants.
constexpr int LongestTimeConstant = 365;

// The range is set before the value, so an out-of-range value is shown clamped, for example 300
// shows as 250. Because signals are connected later, that clamp is not written back unless the
// user edits the box.
QSpinBox *numberBox(QWidget *parent, const char *name, int low, int high, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

QGroupBox *group(QWidget *parent, const char *name, TextId caption)
{
    auto *box = new QGroupBox(Strings::text(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

InsightPage::InsightPage(InsightOptions &options, const SportList &sports, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("fraInsight"));
    // Three frames stack in column 0 and the intensity frame spans rows 0 to 3 of column 1; row 3
    // takes any spare height.
    auto *layout = new QGridLayout(this);
    layout->addWidget(heartRateFrame(), 0, 0);
    layout->addWidget(timeFrame(), 1, 0);
    layout->addWidget(formulaFrame(), 2, 0);
    layout->addWidget(intensityFrame(sports), 0, 1, 4, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
}

QWidget *InsightPage::heartRateFrame()
{
    QGroupBox *box = group(this, "fraHeartRate", TextId::InsightPageHeartFrame);
    const QString notSet = Strings::text(TextId::InsightPageNotSet);
    m_rest = numberBox(box, "txtRestHeartRate", 0, HighestHeartRate, m_options.restHeartRate);
    // At 0, the box's minimum, the box shows the not-set text instead of the number.
    m_rest->setSpecialValueText(notSet);
    m_max = numberBox(box, "txtMaxHeartRate", 0, HighestHeartRate, m_options.maxHeartRate);
    m_max->setSpecialValueText(notSet);
    auto *female = new QCheckBox(Strings::text(TextId::InsightPageFemale), box);
    female->setObjectName(QStringLiteral("chkFemale"));
    female->setChecked(m_options.female);
    auto *form = new QFormLayout(box);
    form->addRow(Strings::text(TextId::InsightPageRest), m_rest);
    form->addRow(Strings::text(TextId::InsightPageMax), m_max);
    form->addRow(female);
    // valueChanged fires on every step or keystroke, so the option follows the box live.
    connect(m_rest, &QSpinBox::valueChanged, this,
        [this](int value) { m_options.restHeartRate = value; });
    connect(m_max, &QSpinBox::valueChanged, this,
        [this](int value) { m_options.maxHeartRate = value; });
    connect(female, &QCheckBox::toggled, this, [this](bool on) { m_options.female = on; });
    return box;
}

QWidget *InsightPage::timeFrame()
{
    QGroupBox *box = group(this, "fraTimeConstants", TextId::InsightPageTimeFrame);
    // The minimum of 1 keeps a time constant of 0 days from being entered.
    QSpinBox *fitness
        = numberBox(box, "txtFitnessDays", 1, LongestTimeConstant, m_options.fitnessDays);
    QSpinBox *fatigue
        = numberBox(box, "txtFatigueDays", 1, LongestTimeConstant, m_options.fatigueDays);
    auto *form = new QFormLayout(box);
    form->addRow(Strings::text(TextId::InsightPageFitness), fitness);
    form->addRow(Strings::text(TextId::InsightPageFatigue), fatigue);
    connect(fitness, &QSpinBox::valueChanged, this,
        [this](int value) { m_options.fitnessDays = value; });
    connect(fatigue, &QSpinBox::valueChanged, this,
        [this](int value) { m_options.fatigueDays = value; });
    return box;
}

QWidget *InsightPage::intensityFrame(const SportList &sports)
{
    QGroupBox *box = group(this, "fraIntensity", TextId::InsightPageIntensityFrame);
    // One row per sport, with the name in column 0 and the factor in column 1.
    m_intensity = new QTableWidget(sports.count(), 2, box);
    m_intensity->setObjectName(QStringLiteral("grdIntensity"));
    m_intensity->setHorizontalHeaderLabels(
        {Strings::text(TextId::InsightPageSport), Strings::text(TextId::InsightPageFactor)});
    m_intensity->verticalHeader()->hide();
    m_intensity->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_intensity->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Pads with 1.0 until there is one factor per sport; for example, 3 stored factors and 5
    // sports append two 1.0 entries. A longer list is left as it is.
    while (m_options.intensity.size() < sports.count())
        m_options.intensity.append(1.0);
    for (int row = 0; row < sports.count(); ++row) {
        // SportList items are numbered from 1, so table row 0 shows item 1.
        auto *name = new QTableWidgetItem(sports.item(row + 1).sportName());
        // With only ItemIsEnabled set, the name can be neither edited nor selected.
        name->setFlags(Qt::ItemIsEnabled);
        m_intensity->setItem(row, 0, name);
        auto *factor = new QDoubleSpinBox(m_intensity);
        // Box names run txtIntensity1, txtIntensity2 and on, matching the sport numbers.
        factor->setObjectName(QStringLiteral("txtIntensity%1").arg(row + 1));
        // Factors go from 0 to 10 in steps of 0.1, with two decimals shown.
        factor->setRange(0, 10);
        factor->setDecimals(2);
        factor->setSingleStep(0.1);
        factor->setValue(m_options.intensity.at(row));
        m_intensity->setCellWidget(row, 1, factor);
        // row is captured by value, so each box writes its own slot.
        connect(factor, &QDoubleSpinBox::valueChanged, this,
            [this, row](double value) { m_options.intensity[row] = value; });
    }
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(m_intensity);
    return box;
}

QWidget *InsightPage::formulaFrame()
{
    QGroupBox *box = group(this, "fraFormula", TextId::InsightPageFormulaFrame);
    auto *epley = new QRadioButton(Strings::text(TextId::InsightPageEpley), box);
    epley->setObjectName(QStringLiteral("optEpley"));
    auto *brzycki = new QRadioButton(Strings::text(TextId::InsightPageBrzycki), box);
    brzycki->setObjectName(QStringLiteral("optBrzycki"));
    (m_options.formula == OneRepMaxFormula::Brzycki ? brzycki : epley)->setChecked(true);
    auto *formulas = new QButtonGroup(box);
    // The button ids are the enum values, so idClicked converts straight back to the formula.
    formulas->addButton(epley, int(OneRepMaxFormula::Epley));
    formulas->addButton(brzycki, int(OneRepMaxFormula::Brzycki));
    connect(formulas, &QButtonGroup::idClicked, this,
        [this](int id) { m_options.formula = OneRepMaxFormula(id); });
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(epley);
    layout->addWidget(brzycki);
    layout->addStretch();
    return box;
}
