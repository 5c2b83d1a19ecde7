#pragma once

#include <QString>

// A tool the main window inserts into one of its menu bands for the sport
// list. The command bar builds the tool from these values; menu handling later
// reads only the category and the tag, never the name.
struct SportMenuEntry
{
    QString band; // SportMenus::SportBand or SportMenus::GraphBand
    int id = 0; // command-bar identifier
    QString name;
    QString caption;
    QString toolTip; // empty: the tool has none of its own
    QString description; // the status-bar help
    QString category; // SportMenus::SportCategory or SportMenus::GraphCategory
    int tag = 0; // the sport's position; 0 for the all-sports graph
    int position = 0; // where it goes in the band, counting from 0
    bool checked = false;

    bool operator==(const SportMenuEntry &) const = default;
};

namespace SportMenus {
inline constexpr char SportBand[] = "mnuSport";
inline constexpr char GraphBand[] = "mnuGraph";
inline constexpr char SportCategory[] = "Sport";
inline constexpr char GraphCategory[] = "Graph";
// The tool whose tooltip names the default graph sport, and its band.
inline constexpr char DefaultGraphTool[] = "abGraphdefault";
inline constexpr char DefaultGraphBand[] = "SToolbar";
inline constexpr char AllSportsGraph[] = "gAllsports";
inline constexpr int SportEntryBaseId = 1500;
inline constexpr int GraphEntryBaseId = 1600;
inline constexpr int AllSportsGraphId = 1700;
} // namespace SportMenus
