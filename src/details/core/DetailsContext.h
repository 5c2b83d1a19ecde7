#pragma once

#include "sports/core/Sport.h"

#include <QChar>

class Database;

// What the details window works on: the open workout database, the number,
// sport and date of the current workout, and the options it follows. The
// sport is the one the record view shows for the workout, so a workout whose
// stored sport is no longer in the list opens as that sport.
struct DetailsContext
{
    Database *database = nullptr;
    qint64 workoutNumber = 0;
    Sport sport;
    double workoutDate = 0; // serial day number
    bool metric = false;
    QChar decimalSeparator = u'.';
    bool graphWholeYear = true; // a detail graph spans a year, else six months
};

// How the detail grid is printed, from the Print settings.
struct DetailPrintOptions
{
    int driverOverride = 0;
    int clippingOverride = 0;
    bool colour = false;
};
