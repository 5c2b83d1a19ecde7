#pragma once

#include <QSet>
#include <QString>

// The rows of a workout file as comparable signatures: table, rowid and
// every field's value (numbers by value, whatever their storage class), so
// that a row counts as the same only when every field is intact.
using RowSignatures = QSet<QString>;

namespace RecoverReference {

// The rows of the four workout tables of a file, read by plain SQLite; the
// workouts Repair made to hold lost ones' details are left out.
RowSignatures rowsOf(const QString &path);

// The rows an independent reference gets back from a damaged file: SQLite's
// own .recover, run by the shell given, loaded into a scratch file beside
// the damaged one; rows it could not place (its lost_and_found table) count
// for the layout table their number of fields fits. False when the shell
// could not be run.
bool recoveredRows(const QString &shell, const QString &damaged, RowSignatures *rows);

// Whether plain SQLite's full integrity check passes.
bool passesIntegrityCheck(const QString &path);

} // namespace RecoverReference
