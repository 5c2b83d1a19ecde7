#pragma once

#include "sports/core/SportMenuEntry.h"

// The names of the main window's tools, as the command table, the designed
// layout, the state table and the dispatcher know them. A name is data: the
// toolbar layout files and the user's saved changes store it, so it keeps its
// exact spelling. Code names a tool through these constants, never through a
// string of its own, so that a misspelt name does not compile.
namespace CommandName {

// The bars: the menu bar, the toolbar and the status band.
inline constexpr char MenuBar[] = "mnubanMain";
inline constexpr char Toolbar[] = "SToolbar";
inline constexpr char StatusBand[] = "StbVeltMain";

// The File menu.
inline constexpr char FileMenu[] = "mnuFile";
inline constexpr char New[] = "abNew";
inline constexpr char Open[] = "abOpen";
inline constexpr char Close[] = "abClose";
inline constexpr char Append[] = "abAppend";
inline constexpr char Import[] = "abImport";
inline constexpr char ImportFolder[] = "abImportFolder";
inline constexpr char ImportFromDevice[] = "abImportDevice";
inline constexpr char Compact[] = "abCompact";
inline constexpr char Repair[] = "abRepair";
inline constexpr char RecentFileSeparator[] = "abMRUSep";
inline constexpr char RecentFile1[] = "MRUFile1";
inline constexpr char RecentFile2[] = "MRUFile2";
inline constexpr char RecentFile3[] = "MRUFile3";
inline constexpr char RecentFile4[] = "MRUFile4";
inline constexpr char Exit[] = "abExit";

// The Edit menu.
inline constexpr char EditMenu[] = "mnuEdit";
inline constexpr char Undo[] = "abUndo";
inline constexpr char Cut[] = "abCut";
inline constexpr char Copy[] = "abCopy";
inline constexpr char Paste[] = "abPaste";
inline constexpr char Options[] = "abOptions";

// The Record menu.
inline constexpr char RecordMenu[] = "mnuRecord";
inline constexpr char Insert[] = "abInsert";
inline constexpr char Save[] = "abSave";
inline constexpr char Delete[] = "abDelete";
inline constexpr char Cancel[] = "abCancel";
inline constexpr char UndoRecord[] = "abUndoRecord";
inline constexpr char Details[] = "abDetails";
inline constexpr char Bookmark[] = "abBookmark";
inline constexpr char ReturnToBookmark[] = "abReturn";
inline constexpr char First[] = "abFirst";
inline constexpr char PageUp[] = "abPageup";
inline constexpr char Next[] = "abNext";
inline constexpr char Previous[] = "abPrevious";
inline constexpr char PageDown[] = "abPagedown";
inline constexpr char Last[] = "abLast";

// The Tools menu and its Graph submenu.
inline constexpr char ToolsMenu[] = "mnuTools";
inline constexpr char Templates[] = "abFrequent";
inline constexpr char FindByDate[] = "abFind";
inline constexpr char QueryByExample[] = "abQbe";
inline constexpr char EndQueryByExample[] = "abEndqbe";
inline constexpr char Totals[] = "abTotals";
inline constexpr char PersonalRecords[] = "abRecords";
inline constexpr char Strength[] = "abStrength";
inline constexpr char TrainingLoad[] = "abLoad";
// The toolbar's drop-down of the three above, and its band.
inline constexpr char InsightMenu[] = "abInsight";
inline constexpr char InsightBand[] = "mnuInsight";
inline constexpr char GraphMenu[] = "abGraph";
inline constexpr const auto &GraphBand = SportMenus::GraphBand;
inline constexpr char GraphCycling[] = "abGcycling";
inline constexpr char GraphRunning[] = "abGrunning";
inline constexpr char GraphSwimming[] = "abGswimming";
inline constexpr char GraphWalking[] = "abGwalking";
inline constexpr char GraphWeights[] = "abGweights";
inline constexpr char GraphAerobics[] = "abGaerobics";
inline constexpr char GraphMisc[] = "abGmisc";
inline constexpr char GraphWeight[] = "abGweight";
inline constexpr char GraphHeartRate[] = "abGheartrate";
inline constexpr char Report[] = "abReport";

// The Sport menu.
// The sport layer fills the Sport menu and the Graph submenu with the user's
// sports, so their names are defined there.
inline constexpr const auto &SportMenu = SportMenus::SportBand;
inline constexpr char SportCycling[] = "abScycling";
inline constexpr char SportRunning[] = "abSrunning";
inline constexpr char SportSwimming[] = "abSswimming";
inline constexpr char SportWalking[] = "abSwalking";
inline constexpr char SportWeights[] = "abSweights";
inline constexpr char SportAerobics[] = "abSaerobics";
inline constexpr char SportMisc[] = "abSMisc";

// The Help menu and its web submenu.
inline constexpr char HelpMenu[] = "mnuHelp";
inline constexpr char HelpContents[] = "abHcontents";
inline constexpr char HelpSearch[] = "abHsearch";
inline constexpr char WebMenu[] = "abOrrinweb";
inline constexpr char WebBand[] = "mnuWeb";
inline constexpr char Support[] = "abSupport";
inline constexpr char HomePage[] = "abHomepage";
inline constexpr char About[] = "abAbout";

// Toolbar-only tools.
inline constexpr const auto &GraphDefault = SportMenus::DefaultGraphTool;
inline constexpr char InsertTemplate[] = "abInsertfrequent";

// The status panes.
inline constexpr char HelpPane[] = "sbHelpText";
inline constexpr char CapsLockPane[] = "sbCAPS";
inline constexpr char NumLockPane[] = "sbNUM";
inline constexpr char DatePane[] = "sbDates";
inline constexpr char TimePane[] = "sbTime";

// The recent files of the File menu are RecentFile1 … RecentFile4: the
// prefix and the number.
inline constexpr char RecentFilePrefix[] = "MRUFile";

} // namespace CommandName
