#pragma once

// Keys of the built-in pictures of the sport image list, in the list's order;
// the built-in sports use them as their icon keys whatever their names are
// in the string table. User pictures follow under UserPrefix + a counter.
namespace SportIconKeys {
inline constexpr const char *BuiltIn[]
    = {"Cycling", "Running", "Swimming", "Walking", "Weights", "Aerobics", "Misc"};
inline constexpr int BuiltInCount = 7;
inline constexpr char Misc[] = "Misc";
inline constexpr char UserPrefix[] = "User";
} // namespace SportIconKeys
