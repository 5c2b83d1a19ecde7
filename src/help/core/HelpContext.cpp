/*
 * Maps the object names of windows and controls to help context numbers. forWindow looks a window
 * up in one table built on its first call; the two control functions build a fresh hash on each
 * call, and the details one picks each control's topic by the window's mode.
 */
#include "help/core/HelpContext.h"

#include <QHash>

int HelpContexts::forWindow(const QString &objectName)
{
    static const QHash<QString, HelpContext> windows = {
        {QStringLiteral("frmVelt"), HelpContext::MainWindow},
        {QStringLiteral("frmSplits"), HelpContext::DetailsWindow},
        {QStringLiteral("frm_Summary"), HelpContext::TotalsWindow},
        {QStringLiteral("frm_VTGraph"), HelpContext::GraphWindow},
        {QStringLiteral("frmGraphFile"), HelpContext::GraphImageOptions},
        {QStringLiteral("frm_Query"), HelpContext::QueryWindow},
        {QStringLiteral("frm_Report"), HelpContext::ReportWindow},
        {QStringLiteral("frm_Pref"), HelpContext::OptionsWindow},
        {QStringLiteral("frm_Find"), HelpContext::FindWindow},
        {QStringLiteral("frm_Frequent"), HelpContext::TemplatesWindow},
        {QStringLiteral("frmFileCopy"), HelpContext::AppendWindow},
        {QStringLiteral("frmTip"), HelpContext::TipWindow},
        {QStringLiteral("frmabout"), HelpContext::AboutWindow},
        {QStringLiteral("frm_Records"), HelpContext::RecordsWindow},
        {QStringLiteral("frm_Strength"), HelpContext::StrengthWindow},
        {QStringLiteral("frm_Load"), HelpContext::TrainingLoadWindow},
        {QStringLiteral("importDialog"), HelpContext::ImportWindow},
    };
    const auto found = windows.constFind(objectName);
    // An unknown name gives 0, a known one the enum's value, so "frmSplits" gives 400.
    return found == windows.constEnd() ? 0 : int(*found);
}

QHash<QString, HelpContext> HelpContexts::mainWindowControls()
{
    using C = HelpContext;
    // Several controls share one topic: the three time boxes, and the workout type frame with both
    // of its option buttons.
    return {
        {QStringLiteral("fraHolder"), C::RecordView},
        {QStringLiteral("dbgVelt"), C::GridView},
        {QStringLiteral("tbstpVeltMain"), C::ViewTabs},
        {QStringLiteral("dcalDate"), C::DateBox},
        {QStringLiteral("txtdbRecord0"), C::DistanceBox},
        {QStringLiteral("txtdbRecord1"), C::TimeBoxes},
        {QStringLiteral("txtdbRecord2"), C::TimeBoxes},
        {QStringLiteral("txtdbRecord3"), C::TimeBoxes},
        {QStringLiteral("txtdbRecord4"), C::WeightBox},
        {QStringLiteral("txtdbRecord5"), C::HeartRateBox},
        {QStringLiteral("txtdbRecord6"), C::LocationBox},
        {QStringLiteral("txtdbRecord7"), C::WorkoutBox},
        {QStringLiteral("txtdbRecord8"), C::CommentsBox},
        {QStringLiteral("fraWorkoutType"), C::WorkoutType},
        {QStringLiteral("optWorkType0"), C::WorkoutType},
        {QStringLiteral("optWorkType1"), C::WorkoutType},
        {QStringLiteral("imgSport"), C::SportPicture},
        {QStringLiteral("lblRecord3"), C::PaceLabel},
    };
}

// A value box and its caption share a topic; the captions are lblItem 1 on,
// lblItem 0 being the caption of the name box.
QHash<QString, HelpContext> HelpContexts::detailsControls(bool weightSets)
{
    using C = HelpContext;
    // Weight sets have four value topics and splits three, in the order of the boxes from
    // txtFields0 on.
    const QList<C> values = weightSets
        ? QList<C> {C::SetsBox, C::RepsBox, C::LiftedWeightBox, C::SizeBox}
        : QList<C> {C::SplitDistanceBox, C::SplitHoursBox, C::SplitMinutesBox};
    // The same object names serve both modes; only the number behind each changes.
    QHash<QString, HelpContext> controls = {
        {QStringLiteral("dbgSplits"), weightSets ? C::SetsGrid : C::SplitsGrid},
        {QStringLiteral("cmbExercise"), weightSets ? C::ExerciseName : C::SplitName},
        {QStringLiteral("lblItem0"), weightSets ? C::ExerciseName : C::SplitName},
        {QStringLiteral("cmdDetails0"), weightSets ? C::SetsInsertButton : C::SplitsInsertButton},
        {QStringLiteral("cmdDetails1"), weightSets ? C::SetsSaveButton : C::SplitsSaveButton},
    };
    // Box i goes with caption i + 1. In split mode i = 3 is past the three values, so txtFields3
    // and lblItem4 get DetailsWindow, while with weight sets they get SizeBox.
    for (int i = 0; i < 4; ++i) {
        // Boxes without a topic of their own in a mode answer with the window's.
        const C topic = i < values.size() ? values[i] : C::DetailsWindow;
        controls.insert(QStringLiteral("txtFields%1").arg(i), topic);
        controls.insert(QStringLiteral("lblItem%1").arg(i + 1), topic);
    }
    // The loop stops at four, so the fifth box and its caption get the window's topic in both
    // modes.
    controls.insert(QStringLiteral("txtFields4"), C::DetailsWindow);
    controls.insert(QStringLiteral("lblItem5"), C::DetailsWindow);
    return controls;
}
