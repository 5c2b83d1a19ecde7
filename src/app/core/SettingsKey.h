#pragma once

#include <QList>
#include <QString>
#include <optional>

// Every key of the settings store, one entry each. A family of numbered keys
// ("MRU1" … "MRU4", "User8IconPath" …, "ObjectColor0" … "ObjectColor8") is one
// entry; its accessors take the number. SettingsKeys::info() gives the
// section, name, type and default of each from one table in SettingsKey.cpp.
enum class SettingsKey {
    // "StartUp"
    ShowTipsAtStartup,
    Maximize,
    ToolTips,
    DefaultWeek,
    DefaultGraphPeriod,
    GraphYear,
    ScrollByAmount,
    Metric,
    Weight,
    HeartRate,
    AutoCalcWeek,
    AutoCalcMonth,
    AutoCalcYear,
    AutoCalcAll,
    DefaultSport,
    SwimPace,
    // "Settings": main window placement, twips
    MainLeft,
    MainTop,
    MainWidth,
    MainHeight,
    // "Database"
    Autoload,
    LastDataName,
    NumMRUs,
    MRU, // "MRU" + n, n = 1 … 4
    // "Sports"
    NumUserSports,
    UserName, // "User" + n, n = 8 …
    UserIconPath, // "User" + n + "IconPath"
    UserLength, // "User" + n + "Length"
    UserPace, // "User" + n + "Pace"
    UserSplit, // "User" + n + "Split"
    AerobicsSplit,
    MiscLength,
    MiscPace,
    MiscSplit,
    // "Graph"
    ObjectColor, // "ObjectColor" + element, 0 … 8
    LineStyle, // "LineStyle" + line, 0 … 2
    PointShape,
    DoubleBuf,
    IsHole,
    // "Print"
    DOver,
    COver,
    Color,
    // "System"
    SystemInfoPath,
    // "Web": the addresses the Help menu's web entries open
    HomePage,
    SupportPage,
    // "Insight": records, strength and training load
    RestHeartRate,
    MaxHeartRate,
    FemaleConstant,
    FitnessDays,
    FatigueDays,
    OneRepMaxFormula,
    Intensity, // "Intensity" + sport position, 1 …
    // "Import": the sport imported activities of an unknown sport go to
    ImportUnknownSport,
    // "Devices": the activity folder of the device imported from last, and
    // the folders the user added (joined as a search path is)
    DeviceFolder,
    DeviceAddedFolders,
    // "Windows": the display scale the main window's placement was saved at,
    // and the details window's size (twips) with the scale it was saved at
    MainScale,
    DetailsWidth,
    DetailsHeight,
    DetailsScale,
};

// How a value is written and read back.
enum class SettingType {
    Boolean, // "True" / "False"; reads true for "True" (any case) or a non-zero number
    Flag, // a check box's state, "0" / "1"; reads like a boolean or an integer
    Integer, // decimal text, 32-bit
    Byte, // decimal text, 0 … 255
    Text,
    Number, // decimal number with '.' (twips)
    Colour, // decimal text of the signed 32-bit colour value, -1 automatic
};

struct SettingsKeyInfo
{
    SettingsKey key;
    const char *section;
    int sectionText; // number of the section name in the string table, 0 when none
    const char *name; // the key, or the text before the number of a family
    const char *suffix; // family: the text after the number; otherwise nullptr
    int nameText; // number of the name in the string table, 0 when none
    SettingType type;
    // Default as stored text. nullptr for the window position, whose default
    // depends on the screen (Settings::mainLeft, Settings::mainTop).
    const char *defaultText;
    int firstIndex = -1; // family: range of the number; -1 when not a family
    int lastIndex = -1;
    // Family whose members have defaults of their own, one per number.
    const char *const *indexDefaults = nullptr;

    bool isFamily() const { return firstIndex >= 0; }
};

// The values an integer key may hold; a stored value outside is read as the
// nearest end.
struct SettingRange
{
    int lowest;
    int highest;
};

namespace SettingsKeys {
const SettingsKeyInfo &info(SettingsKey key);
// The range of a key whose values are bounded by their meaning, else none.
std::optional<SettingRange> range(SettingsKey key);
const QList<SettingsKeyInfo> &all();

// The key as stored: the name, or for a family prefix + index + suffix.
QString keyName(SettingsKey key, int index = -1);
QString section(SettingsKey key);
QString defaultText(SettingsKey key, int index = -1);
} // namespace SettingsKeys
