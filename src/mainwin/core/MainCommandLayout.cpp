/*
 * Turns the command table into the CommandLayout of the main window's command bar: one tool
 * definition per table entry, then the bands with their tools listed by name. tools() walks the
 * table in order, numbers the tools from 1, turns string numbers into texts, and links each tool
 * that opens a popup to its band through popups(). The band names popups() pairs with tools are
 * names that bands() defines, so a renamed band has to change in both places.
 */
#include "mainwin/core/MainCommandLayout.h"

#include "app/core/Strings.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/CommandTable.h"
#include "winutil/core/DesignedBand.h"

#include <QStringList>
#include <optional>

namespace {

namespace N = CommandName;

using DesignedBand::band;
using DesignedBand::separated;

// Tools that open a popup band, with the band.
const QList<QPair<QString, QString>> &popups()
{
    // The six main menus open a band of their own name; the Graph, Web and Insight drop-downs open
    // bands with separate names.
    static const QList<QPair<QString, QString>> list = {
        {N::FileMenu, N::FileMenu},
        {N::EditMenu, N::EditMenu},
        {N::RecordMenu, N::RecordMenu},
        {N::ToolsMenu, N::ToolsMenu},
        {N::SportMenu, N::SportMenu},
        {N::HelpMenu, N::HelpMenu},
        {N::GraphMenu, N::GraphBand},
        {N::WebMenu, N::WebBand},
        {N::InsightMenu, N::InsightBand},
    };
    return list;
}

// A linear search over the nine pairs; a tool that opens no band gets an empty name.
QString popupOf(const QString &tool)
{
    for (const auto &[name, band] : popups())
        if (name == tool)
            return band;
    return {};
}

QString textOf(int number)
{
    // String number 0 means no text, so it gives an empty string without a lookup.
    return number ? Strings::text(number) : QString();
}

} // namespace

CommandLayout MainCommandLayout::designed()
{
    return {tools(), bands()};
}

QList<ToolDef> MainCommandLayout::tools()
{
    QList<ToolDef> specs;
    // Ids are positions in the table starting at 1; inserting a tool into the table renumbers
    // every tool after it.
    int id = 0;
    for (const CommandInfo &info : CommandTable::all()) {
        ToolDef entry;
        entry.name = QLatin1String(info.name);
        entry.id = ++id;
        entry.kind = info.kind;
        entry.caption = textOf(info.caption);
        entry.toolTip = textOf(info.toolTip);
        entry.description = textOf(info.description);
        entry.category = QLatin1String(info.category);
        entry.tag = info.tag;
        entry.enabled = info.enabled;
        entry.visible = info.visible;
        entry.width = info.width;
        // popupOf() compares the QString name made above, so a table name and a popup name match
        // only when they are spelled the same.
        entry.popup = popupOf(entry.name);
        specs.append(entry);
    }
    return specs;
}

// The toolbar band leaves out the insight drop-down and the import tools, which the user can add
// when customising. The Graph band lists Weight and Heart Rate, but the table marks both hidden.
QList<BandDef> MainCommandLayout::bands()
{
    using K = BandKind;
    // clang-format off
    return {
        band(MenuBar, K::MenuBar, TextId::MainMenuName,
             {N::FileMenu, N::EditMenu, N::RecordMenu, N::ToolsMenu, N::SportMenu, N::HelpMenu}),
        band(Toolbar, K::Toolbar, TextId::MainToolbarName,
             {N::New, N::Open, separated(N::First), N::PageUp, N::Next, N::Previous, N::PageDown,
              N::Last, N::Insert, N::Save, N::Delete, N::Cancel, separated(N::Details),
              separated(N::Bookmark), N::ReturnToBookmark, N::FindByDate, separated(N::Totals), N::GraphDefault, N::Report,
              separated(N::QueryByExample), N::EndQueryByExample, separated(N::InsertTemplate)}),
        band(N::FileMenu, K::Popup, {},
             {N::New, N::Open, N::Close, separated(N::Append), N::Import, N::ImportFolder, N::ImportFromDevice, N::Compact, N::Repair, N::RecentFileSeparator,
              N::RecentFile1, N::RecentFile2, N::RecentFile3, N::RecentFile4, separated(N::Exit)}),
        band(N::EditMenu, K::Popup, {},
             {separated(N::Undo), N::Cut, N::Copy, N::Paste, separated(N::Options)}),
        band(N::RecordMenu, K::Popup, {},
             {N::Insert, N::Save, N::Delete, N::Cancel, N::UndoRecord, separated(N::Details), separated(N::Bookmark),
              N::ReturnToBookmark, separated(N::First), N::PageUp, N::Next, N::Previous, N::PageDown,
              N::Last}),
        band(N::ToolsMenu, K::Popup, {},
             {N::Templates, separated(N::FindByDate), N::QueryByExample, N::EndQueryByExample, separated(N::Totals), N::GraphMenu, N::Report,
              separated(N::PersonalRecords), N::Strength, N::TrainingLoad}),
        band(N::SportMenu, K::Popup, {},
             {N::SportCycling, N::SportRunning, N::SportSwimming, N::SportWalking, N::SportWeights,
              N::SportAerobics, N::SportMisc}),
        band(N::GraphBand, K::Popup, {},
             {N::GraphCycling, N::GraphRunning, N::GraphSwimming, N::GraphWalking, N::GraphWeights,
              N::GraphAerobics, N::GraphMisc, N::GraphWeight, N::GraphHeartRate}),
        band(N::HelpMenu, K::Popup, {},
             {N::HelpContents, N::HelpSearch, separated(N::WebMenu), separated(N::About)}),
        band(N::WebBand, K::Popup, {}, {N::Support, N::HomePage}),
        band(N::InsightBand, K::Popup, {}, {N::PersonalRecords, N::Strength, N::TrainingLoad}),
        band(StatusBand, K::StatusBar, TextId::StatusBandName,
             {N::HelpPane, N::CapsLockPane, N::NumLockPane, N::DatePane, N::TimePane}),
    };
    // clang-format on
}
