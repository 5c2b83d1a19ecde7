/*
 * Builds each run-time AppError from its fixed number and a description looked up in the string
 * table by TextId when the factory is called. Every factory returns a new object by value, so
 * callers throw it directly, as Currency does with overflow().
 */
#include "app/core/AppError.h"

#include "app/core/Strings.h"

AppError AppError::invalidArgument()
{
    return AppError(InvalidArgument, Strings::text(TextId::ErrorInvalidArgument));
}

AppError AppError::overflow()
{
    return AppError(Overflow, Strings::text(TextId::ErrorOverflow));
}

AppError AppError::subscriptOutOfRange()
{
    return AppError(SubscriptOutOfRange, Strings::text(TextId::ErrorSubscriptOutOfRange));
}

AppError AppError::divisionByZero()
{
    return AppError(DivisionByZero, Strings::text(TextId::ErrorDivisionByZero));
}

AppError AppError::invalidUseOfNull()
{
    return AppError(InvalidUseOfNull, Strings::text(TextId::ErrorInvalidUseOfNull));
}

AppError AppError::duplicateKey()
{
    return AppError(DuplicateKey, Strings::text(TextId::ErrorDuplicateKey));
}

AppError AppError::printerError()
{
    return AppError(PrinterError, Strings::text(TextId::ErrorPrinter));
}
