/*
 * Computes each exercise's progress once, at construction, from the sets of the given record set's
 * workouts, using the chosen one-repetition-maximum formula and week start. The list then gets one
 * row per exercise in the order of m_exercises. showGraph() relies on that order: it uses the
 * current row's position as the index into m_exercises. Both the Graph button and a double click
 * go through showGraph(), which emits graphRequested() with that exercise's graph.
 */
#include "insight/ui/StrengthDialog.h"

#include "app/core/Hourglass.h"
#include "app/core/Strings.h"
#include "insight/core/InsightGraphs.h"
#include "insight/core/InsightText.h"
#include "insight/core/VisibleWorkouts.h"
#include "insight/ui/ListWidth.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The order must match the header labels, in which the two date columns share one heading text.
enum Column {
    ExerciseColumn,
    BestSetColumn,
    EstimateColumn,
    BestDateColumn,
    HeaviestColumn,
    HeaviestDateColumn,
    VolumeColumn
};

// NaN marks a missing value and gives an empty cell.
QString weightText(double value)
{
    return std::isnan(value) ? QString() : InsightText::weight(value);
}

} // namespace

StrengthDialog::StrengthDialog(Database &database, const Recordset &records,
    const SportList &sports, OneRepMaxFormula formula, WeekStart weekStart, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Strength"));
    setWindowTitle(Strings::text(TextId::StrengthCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    {
        // The Hourglass and the read workouts end with this block. Only m_exercises is kept.
        Hourglass hourglass;
        VisibleWorkouts visible(database, records, sports);
        m_exercises = StrengthProgress::compute(visible, formula, weekStart);
    }
    buildControls(formula);
    fillList();
    connect(m_graph, &QPushButton::clicked, this, &StrengthDialog::showGraph);
    // The clicked item's arguments are dropped here. showGraph() works from the list's current
    // item.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &StrengthDialog::showGraph);
}

void StrengthDialog::buildControls(OneRepMaxFormula formula)
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstExercises"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setHeaderLabels({Strings::text(TextId::StrengthExerciseHeading),
        Strings::text(TextId::StrengthBestSetHeading),
        Strings::text(TextId::StrengthEstimateHeading), Strings::text(TextId::StrengthDateHeading),
        Strings::text(TextId::StrengthHeaviestHeading), Strings::text(TextId::StrengthDateHeading),
        Strings::text(TextId::StrengthVolumeHeading)});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 48);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 14);

    // The note names the formula: Brzycki when it is chosen, and Epley for any other value.
    auto *note
        = new QLabel(Strings::text(formula == OneRepMaxFormula::Brzycki ? TextId::StrengthBrzycki
                                                                        : TextId::StrengthEpley),
            this);
    note->setObjectName(QStringLiteral("lblFormula"));
    auto *empty = new QLabel(Strings::text(TextId::StrengthNoExercises), this);
    empty->setObjectName(QStringLiteral("lblEmpty"));
    // The empty-list note and the disabled Graph button both follow from having no exercises.
    // Since the exercises never change, they are set once.
    empty->setVisible(m_exercises.isEmpty());

    auto *buttons = new QDialogButtonBox(this);
    m_graph = buttons->addButton(Strings::text(TextId::InsightGraph), QDialogButtonBox::ActionRole);
    m_graph->setObjectName(QStringLiteral("cmdGraph"));
    m_graph->setEnabled(!m_exercises.isEmpty());
    QPushButton *close
        = buttons->addButton(Strings::text(TextId::InsightClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(empty);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void StrengthDialog::fillList()
{
    for (const ExerciseProgress &exercise : m_exercises) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(ExerciseColumn, exercise.name);
        // A NaN best estimate means there is no best set. The best-set, estimate, heaviest and
        // both date cells then stay empty, while the name and the volume are still shown.
        if (!std::isnan(exercise.bestEstimate)) {
            item->setText(BestSetColumn,
                Strings::text(TextId::StrengthSetText)
                    .arg(weightText(exercise.bestWeight))
                    .arg(exercise.bestReps));
            item->setText(EstimateColumn, weightText(exercise.bestEstimate));
            item->setText(BestDateColumn, InsightText::date(exercise.bestDate));
            item->setText(HeaviestColumn, weightText(exercise.heaviest));
            item->setText(HeaviestDateColumn, InsightText::date(exercise.heaviestDate));
        }
        // The volume shown is the last entry of weekVolumes. With no entries, the cell stays
        // empty.
        if (!exercise.weekVolumes.isEmpty())
            item->setText(VolumeColumn, weightText(exercise.weekVolumes.last()));
        // Every numeric column, from BestSetColumn to VolumeColumn, is right-aligned. The name
        // column keeps its default alignment.
        for (int column = BestSetColumn; column <= VolumeColumn; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    fitListWidth(m_list);
    // Making the first row current lets Graph work before the user picks a row.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

void StrengthDialog::showGraph()
{
    // With no current item, indexOfTopLevelItem gives -1, and the guard then returns without a
    // signal.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_exercises.size())
        return;
    Q_EMIT graphRequested(InsightGraphs::strength(m_exercises.at(row)));
}
