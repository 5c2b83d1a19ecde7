#pragma once

#include "mainwin/core/RecordField.h"

#include <QString>
#include <optional>

// The checks a workout passes before it is stored, in their order: date,
// minutes, weight, distance, seconds. Each failing check replaces the message
// of the one before, so the last failure is the one shown, with the focus in
// its box.
class RecordValidation
{
public:
    struct Input
    {
        bool dateValid = true;
        QString minutes;
        QString weight;
        QString distance;
        bool distanceShown = true;
        QString seconds;
        QChar decimalSeparator = u'.';
    };

    struct Result
    {
        QString message; // empty when the record passes
        std::optional<RecordField> focus; // none when the record passes
        bool resetDateToToday = false;
        bool clearDistance = false; // a hidden distance box with a non-number is emptied silently
        bool passed() const { return message.isEmpty(); }
    };

    static Result check(const Input &input);
};
