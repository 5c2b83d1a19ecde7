#pragma once

#include <QString>

// Names of the FIT profile's numbered values that the import shows or maps.
namespace FitProfileNames {

// "running", "fitness_equipment" …; a number the profile does not name
// gives "sport_" and the number, which no mapping knows.
QString sport(int number);
QString subSport(int number);
// The display name of an exercise category ("Bench Press"); an unknown
// category gives "Exercise" and its number.
QString exercise(int category);

} // namespace FitProfileNames
