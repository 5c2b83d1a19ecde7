#pragma once

#include <QHash>
#include <QString>
#include <array>

// The help context numbers: each names one topic of the help file, which maps
// the number to a page (its elements carry data-context="n"). Windows name
// their own topic by object name (forWindow); controls that have a topic of
// their own carry the number as the widget property "helpContext".
enum class HelpContext : int {
    // Main window: the window, its views and the boxes of the record view.
    MainWindow = 300,
    RecordView = 302,
    GridView = 304,
    ViewTabs = 306,
    DateBox = 310,
    DistanceBox = 312,
    TimeBoxes = 314,
    WorkoutType = 316,
    WeightBox = 318,
    HeartRateBox = 320,
    SportPicture = 322,
    LocationBox = 324,
    WorkoutBox = 326,
    CommentsBox = 328,
    PaceLabel = 330,
    // Undo Delete / Undo Save, and converting stored distances to new units.
    UndoRecord = 915,
    UnitConversion = 916,

    // Workout details window; the weight-sets and split numbers of each control.
    DetailsWindow = 400,
    SetsGrid = 426,
    SplitsGrid = 428,
    ExerciseName = 430,
    SplitName = 432,
    SetsBox = 434,
    SplitDistanceBox = 436,
    RepsBox = 438,
    SplitHoursBox = 440,
    LiftedWeightBox = 442,
    SplitMinutesBox = 444,
    SetsInsertButton = 452,
    SplitsInsertButton = 454,
    SetsSaveButton = 456,
    SplitsSaveButton = 458,
    SizeBox = 498,

    // The other windows.
    TotalsWindow = 500,
    GraphWindow = 510,
    GraphImageOptions = 520,
    QueryWindow = 600,
    ReportWindow = 610,
    OptionsWindow = 700,
    OptionsGeneral = 701,
    OptionsDisplay = 702,
    OptionsGraph = 703,
    OptionsTotals = 704,
    OptionsSports = 705,
    OptionsPrint = 706,
    FindWindow = 800,
    TemplatesWindow = 810,
    AppendWindow = 820,
    TipWindow = 830,
    AboutWindow = 840,
    // Import of workouts, and its start from a device.
    ImportWindow = 950,
    ImportFromDevice = 951,

    // Personal records, strength progress, training load and their options.
    RecordsWindow = 960,
    StrengthWindow = 961,
    TrainingLoadWindow = 962,
    OptionsInsight = 963,
};

namespace HelpContexts {

// Every number above, for checks that each one has its page.
inline constexpr std::array All = {
    HelpContext::MainWindow,
    HelpContext::RecordView,
    HelpContext::GridView,
    HelpContext::ViewTabs,
    HelpContext::DateBox,
    HelpContext::DistanceBox,
    HelpContext::TimeBoxes,
    HelpContext::WorkoutType,
    HelpContext::WeightBox,
    HelpContext::HeartRateBox,
    HelpContext::SportPicture,
    HelpContext::LocationBox,
    HelpContext::WorkoutBox,
    HelpContext::CommentsBox,
    HelpContext::PaceLabel,
    HelpContext::DetailsWindow,
    HelpContext::SetsGrid,
    HelpContext::SplitsGrid,
    HelpContext::ExerciseName,
    HelpContext::SplitName,
    HelpContext::SetsBox,
    HelpContext::SplitDistanceBox,
    HelpContext::RepsBox,
    HelpContext::SplitHoursBox,
    HelpContext::LiftedWeightBox,
    HelpContext::SplitMinutesBox,
    HelpContext::SetsInsertButton,
    HelpContext::SplitsInsertButton,
    HelpContext::SetsSaveButton,
    HelpContext::SplitsSaveButton,
    HelpContext::SizeBox,
    HelpContext::TotalsWindow,
    HelpContext::GraphWindow,
    HelpContext::GraphImageOptions,
    HelpContext::QueryWindow,
    HelpContext::ReportWindow,
    HelpContext::OptionsWindow,
    HelpContext::OptionsGeneral,
    HelpContext::OptionsDisplay,
    HelpContext::OptionsGraph,
    HelpContext::OptionsTotals,
    HelpContext::OptionsSports,
    HelpContext::OptionsPrint,
    HelpContext::FindWindow,
    HelpContext::TemplatesWindow,
    HelpContext::AppendWindow,
    HelpContext::TipWindow,
    HelpContext::AboutWindow,
    HelpContext::UndoRecord,
    HelpContext::UnitConversion,
    HelpContext::ImportWindow,
    HelpContext::ImportFromDevice,
    HelpContext::RecordsWindow,
    HelpContext::StrengthWindow,
    HelpContext::TrainingLoadWindow,
    HelpContext::OptionsInsight,
};

// The name of the widget property that carries a control's number.
inline constexpr char Property[] = "helpContext";

// The topics of the main window's controls, by object name.
QHash<QString, HelpContext> mainWindowControls();
// The topics of the details window's controls, by object name, in its
// weight-sets mode or its split modes.
QHash<QString, HelpContext> detailsControls(bool weightSets);

// The topic of a window, by its object name ("frmVelt", "frmSplits", ...);
// 0 for a window without one.
int forWindow(const QString &objectName);

} // namespace HelpContexts
