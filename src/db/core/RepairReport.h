#pragma once

#include <QList>
#include <QString>

// What Repair did to a file: what it recovered, what it could not read, and
// where it kept the damaged original. A sound file with its layout in place
// is only compacted, and the report says no more than that.
struct RepairReport
{
    bool rebuilt = false; // the file was rebuilt from what could be read
    QString keptAs; // the original, kept beside the rebuilt file

    int workouts = 0; // recovered, the added ones not counted
    int splits = 0; // recovered
    int sets = 0;
    int templates = 0;
    int otherRows = 0; // rows of tables outside the layout

    QList<qint64> lostWorkouts; // numbers of workouts that could not be read
    int lostDetails = 0; // splits and sets listed in an index but not read
    int lostTemplates = 0;

    int workoutsMade = 0; // added to hold the details of lost workouts
    int fittedRows = 0; // kept with values changed to fit their fields
    int partialRows = 0; // kept without the values that could not be read
    int droppedRows = 0; // read, but no change of values could store them
    qint64 unreadableKeys = 0; // keys under which a row exists that could not be read
    bool searchCut = false; // the search of some damaged stretch was given up
    int unreadableCells = 0; // cells of the file's table pages that could not be decoded
    int unplacedRows = 0; // rows of pages no table reaches that fit no table of the layout

    int recovered() const { return workouts + splits + sets + templates + otherRows; }

    // The lines the closing message adds after "Repair completed!"; none for
    // a file that was only compacted.
    QStringList describe() const;
};
