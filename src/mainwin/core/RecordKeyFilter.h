#pragma once

#include "mainwin/core/RecordField.h"

#include <QString>

// What a key typed into one of the record view's boxes does: pass, be
// dropped, or (the unit keys of the distance box) replace the box's text
// with its value converted into the current sport's unit.
class RecordKeyFilter
{
public:
    struct Context
    {
        QChar decimalSeparator = u'.';
        bool metric = false;
        int lengthUnit = 2; // of the current sport: 1 short (metres/yards), 2 long
    };

    struct Result
    {
        bool accept = true;
        bool replace = false; // the key is dropped and the text becomes newText
        QString newText;
        bool enablesUndo = false;
    };

    static Result filter(RecordField field, QChar key, const QString &text, const Context &context);

private:
    static Result convertDistance(QChar key, const QString &text, const Context &context);
};
