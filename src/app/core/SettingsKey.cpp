#include "app/core/SettingsKey.h"

#include <QtGlobal>

namespace {

using K = SettingsKey;
using T = SettingType;

// Section names; the number is the section's text in the string table.
constexpr const char *StartUp = "StartUp"; // 523
constexpr const char *Placement = "Settings";
constexpr const char *Database = "Database"; // 535
constexpr const char *Sports = "Sports"; // 525
constexpr const char *Graph = "Graph"; // 452
constexpr const char *Print = "Print";
// Our own: where the about box finds a system-information program.
constexpr const char *System = "System";
// Our own: the maker's pages that the Help menu opens.
constexpr const char *Web = "Web";
// Our own: personal records, strength progress and training load.
constexpr const char *Insight = "Insight";
// Our own: import of workouts from files and devices.
constexpr const char *Import = "Import";
constexpr const char *Devices = "Devices";
// Our own: what window placements need beyond the main window's rectangle.
constexpr const char *Windows = "Windows";

// Graph colours in the order background, foreground, data line, mean line,
// best-fit line, data points, header, legend, value label (red in the low byte).
constexpr const char *ObjectColorDefaults[]
    = {"13959039", "0", "8894686", "16711680", "2763429", "255", "-1", "14150650", "14150650"};
// Line patterns of the data, mean and best-fit lines (1-based list positions).
constexpr const char *LineStyleDefaults[] = {"2", "3", "1"};

// The highest user sport number: sport positions are bytes.
constexpr int LastSport = 255;

// Page Up and Page Down move by a two-digit amount.
constexpr SettingRange ScrollAmounts {0, 99};
// The recent-file list has four entries.
constexpr SettingRange RecentFileCounts {0, 4};
// The sport list holds at most 33 sports, seven of them built in.
constexpr SettingRange UserSportCounts {0, 26};

QList<SettingsKeyInfo> buildTable()
{
    // clang-format off
    return {
        {K::ShowTipsAtStartup,  StartUp, 523, "Show Tips at Startup", nullptr, 524, T::Flag,    "1"},
        {K::Maximize,           StartUp, 523, "Maximize",             nullptr, 475, T::Boolean, "False"},
        // The caption "&ToolTips" (449) without its accelerator.
        {K::ToolTips,           StartUp, 523, "ToolTips",             nullptr, 449, T::Boolean, "True"},
        {K::DefaultWeek,        StartUp, 523, "DefaultWeek",          nullptr, 534, T::Text,    "Sunday"},
        {K::DefaultGraphPeriod, StartUp, 523, "DefaultGraphPeriod",   nullptr, 538, T::Byte,    "0"},
        {K::GraphYear,          StartUp, 523, "GraphYear",            nullptr, 539, T::Boolean, "True"},
        {K::ScrollByAmount,     StartUp, 523, "ScrollByAmount",       nullptr, 531, T::Integer, "7"},
        {K::Metric,             StartUp, 523, "Metric",               nullptr, 458, T::Boolean, "False"},
        {K::Weight,             StartUp, 523, "Weight",               nullptr, 532, T::Boolean, "False"},
        {K::HeartRate,          StartUp, 523, "Heart Rate",           nullptr, 533, T::Boolean, "False"},
        {K::AutoCalcWeek,       StartUp, 523, "AutoCalcWeek",         nullptr, 545, T::Boolean, "True"},
        {K::AutoCalcMonth,      StartUp, 523, "AutoCalcMonth",        nullptr, 546, T::Boolean, "True"},
        {K::AutoCalcYear,       StartUp, 523, "AutoCalcYear",         nullptr, 547, T::Boolean, "True"},
        {K::AutoCalcAll,        StartUp, 523, "AutoCalcAll",          nullptr, 548, T::Boolean, "True"},
        {K::DefaultSport,       StartUp, 523, "DefaultSport",         nullptr, 549, T::Byte,    "1"},
        {K::SwimPace,           StartUp, 523, "SwimPace",             nullptr, 554, T::Boolean, "False"},

        {K::MainLeft,   Placement, 0, "MainLeft",   nullptr, 0, T::Number, nullptr},
        {K::MainTop,    Placement, 0, "MainTop",    nullptr, 0, T::Number, nullptr},
        {K::MainWidth,  Placement, 0, "MainWidth",  nullptr, 0, T::Number, "9465"},
        {K::MainHeight, Placement, 0, "MainHeight", nullptr, 0, T::Number, "6825"},

        {K::Autoload,     Database, 535, "Autoload",     nullptr, 536,  T::Boolean, "True"},
        {K::LastDataName, Database, 535, "LastDataName", nullptr, 2128, T::Text,    ""},
        {K::NumMRUs,      Database, 535, "NumMRUs",      nullptr, 2957, T::Integer, "0"},
        {K::MRU,          Database, 535, "MRU",          "",      2958, T::Text,    "", 1, 4},

        {K::NumUserSports, Sports, 525, "NumUserSports", nullptr,    526,  T::Integer, "0"},
        {K::UserName,      Sports, 525, "User",          "",         527,  T::Text,    "", 8, LastSport},
        {K::UserIconPath,  Sports, 525, "User",          "IconPath", 528,  T::Text,    "", 8, LastSport},
        {K::UserLength,    Sports, 525, "User",          "Length",   529,  T::Byte,    "0", 8, LastSport},
        {K::UserPace,      Sports, 525, "User",          "Pace",     530,  T::Byte,    "0", 8, LastSport},
        {K::UserSplit,     Sports, 525, "User",          "Split",    2989, T::Byte,    "0", 8, LastSport},
        {K::AerobicsSplit, Sports, 525, "AerobicsSplit", nullptr,    2988, T::Byte,    "0"},
        {K::MiscLength,    Sports, 525, "MiscLength",    nullptr,    552,  T::Byte,    "0"},
        {K::MiscPace,      Sports, 525, "MiscPace",      nullptr,    553,  T::Byte,    "1"},
        {K::MiscSplit,     Sports, 525, "MiscSplit",     nullptr,    2987, T::Byte,    "0"},

        {K::ObjectColor, Graph, 452, "ObjectColor", "",      542, T::Colour,  nullptr, 0, 8, ObjectColorDefaults},
        {K::LineStyle,   Graph, 452, "LineStyle",   "",      543, T::Integer, nullptr, 0, 2, LineStyleDefaults},
        {K::PointShape,  Graph, 452, "PointShape",  nullptr, 544, T::Integer, "4"},
        {K::DoubleBuf,   Graph, 452, "DoubleBuf",   nullptr, 540, T::Boolean, "True"},
        {K::IsHole,      Graph, 452, "IsHole",      nullptr, 541, T::Boolean, "False"},

        {K::DOver, Print, 0, "DOver", nullptr, 0, T::Integer, "0"},
        {K::COver, Print, 0, "COver", nullptr, 0, T::Integer, "0"},
        {K::Color, Print, 0, "Color", nullptr, 0, T::Boolean, "False"},

        {K::SystemInfoPath, System, 0, "SystemInfoPath", nullptr, 0, T::Text, "/usr/bin/hardinfo"},

        {K::HomePage,    Web, 0, "HomePage",    nullptr, 0, T::Text, "https://veltro.example.org/"},
        {K::SupportPage, Web, 0, "SupportPage", nullptr, 0, T::Text, "https://veltro.example.org/support/"},

        // A heart rate of 0 is not set.
        {K::RestHeartRate,    Insight, 0, "RestHeartRate",    nullptr, 0, T::Integer, "0"},
        {K::MaxHeartRate,     Insight, 0, "MaxHeartRate",     nullptr, 0, T::Integer, "0"},
        {K::FemaleConstant,   Insight, 0, "FemaleConstant",   nullptr, 0, T::Boolean, "False"},
        {K::FitnessDays,      Insight, 0, "FitnessDays",      nullptr, 0, T::Integer, "42"},
        {K::FatigueDays,      Insight, 0, "FatigueDays",      nullptr, 0, T::Integer, "7"},
        // 0 Epley, 1 Brzycki.
        {K::OneRepMaxFormula, Insight, 0, "OneRepMaxFormula", nullptr, 0, T::Integer, "0"},
        {K::Intensity,        Insight, 0, "Intensity",        "",      0, T::Number,  "1", 1, LastSport},
        // Empty: the built-in Running.
        {K::ImportUnknownSport, Import, 0, "UnknownSport", nullptr, 0, T::Text, ""},

        {K::DeviceFolder,       Devices, 0, "Folder",       nullptr, 0, T::Text, ""},
        {K::DeviceAddedFolders, Devices, 0, "AddedFolders", nullptr, 0, T::Text, ""},

        // A scale or size of 0: never saved.
        {K::MainScale,     Windows, 0, "MainScale",     nullptr, 0, T::Number, "0"},
        {K::DetailsWidth,  Windows, 0, "DetailsWidth",  nullptr, 0, T::Number, "0"},
        {K::DetailsHeight, Windows, 0, "DetailsHeight", nullptr, 0, T::Number, "0"},
        {K::DetailsScale,  Windows, 0, "DetailsScale",  nullptr, 0, T::Number, "0"},
    };
    // clang-format on
}

} // namespace

const QList<SettingsKeyInfo> &SettingsKeys::all()
{
    static const QList<SettingsKeyInfo> table = buildTable();
    return table;
}

const SettingsKeyInfo &SettingsKeys::info(SettingsKey key)
{
    // The table lists the keys in the order of the enum.
    const SettingsKeyInfo &entry = all().at(int(key));
    Q_ASSERT(entry.key == key);
    return entry;
}

std::optional<SettingRange> SettingsKeys::range(SettingsKey key)
{
    switch (key) {
    case K::ScrollByAmount:
        return ScrollAmounts;
    case K::NumMRUs:
        return RecentFileCounts;
    case K::NumUserSports:
        return UserSportCounts;
    default:
        return std::nullopt;
    }
}

QString SettingsKeys::keyName(SettingsKey key, int index)
{
    const SettingsKeyInfo &entry = info(key);
    if (!entry.isFamily())
        return QLatin1String(entry.name);
    Q_ASSERT_X(index >= entry.firstIndex && index <= entry.lastIndex, "SettingsKeys::keyName",
        "number out of the family's range");
    return QLatin1String(entry.name) + QString::number(index) + QLatin1String(entry.suffix);
}

QString SettingsKeys::section(SettingsKey key)
{
    return QLatin1String(info(key).section);
}

QString SettingsKeys::defaultText(SettingsKey key, int index)
{
    const SettingsKeyInfo &entry = info(key);
    if (entry.indexDefaults)
        return QLatin1String(entry.indexDefaults[index - entry.firstIndex]);
    return QLatin1String(entry.defaultText);
}
