#pragma once

#include "app/core/AppError.h"

#include <QStringList>

// The engine's failures, each with a fixed number: handlers test some numbers
// (3426, 3021) and show the description of the others. Descriptions come from the string table at
// 3000 + the error number; "|" in a text is replaced by the arguments in turn.
namespace DbError {

enum Number : int {
    Generic = 3000,
    InvalidArgument = 3001,
    NoCurrentIndex = 3019,
    UpdateWithoutEdit = 3020,
    NoCurrentRecord = 3021,
    DuplicateKey = 3022,
    FileNotFound = 3024,
    ReadOnly = 3027,
    TransactionNotStarted = 3034,
    InvalidPath = 3044,
    FileInUse = 3045,
    CorruptDatabase = 3049,
    FileReadOnly = 3050, // the file or its folder cannot be written
    NoPermission = 3051, // the file cannot be read
    TableExists = 3010,
    IndexNotFound = 3015, // a layout index is missing or differs: Repair rebuilds it
    SyntaxError = 3075,
    TableNotFound = 3078,
    NotSupportedForQuery = 3129,
    InvalidBookmark = 3159,
    FieldTooSmall = 3163,
    RecordDeleted = 3167,
    RelatedRecordsExist = 3200,
    RelatedRecordRequired = 3201,
    DatabaseExists = 3204,
    OperationNotSupported = 3251,
    ItemNotFound = 3265,
    RequiredNull = 3314,
    ZeroLength = 3315,
    UnrecognizedFormat = 3343,
    NumericOverflow = 3349,
    ObjectClosed = 3420,
    ActionCancelled = 3426,
    DatabaseDamaged = 3428, // damage was found: writes stop, Repair recovers the rows
    TypeMismatch = 3464,
};

AppError make(int number, const QStringList &arguments = {});
[[noreturn]] void raise(int number, const QStringList &arguments = {});

} // namespace DbError
