#pragma once

#include <QChar>
#include <QString>

// The checks a split passes before it is stored, in their order: minutes,
// distance, seconds, heart rate. Each failing check replaces the message of
// the one before, so the last failure is the one shown, with the focus in its
// box. Exercises are not checked.
class DetailValidation
{
public:
    // The value boxes of the edit row, by position.
    enum Box : int { None = -1, Distance = 0, Hours = 1, Minutes = 2, Seconds = 3, HeartRate = 4 };

    struct Input
    {
        QString distance;
        QString hours;
        QString minutes;
        QString seconds;
        QString heartRate;
        QChar decimalSeparator = u'.';
    };

    struct Result
    {
        QString message; // empty when the split passes
        Box focus = None;
        float totalSeconds = 0; // stored with the split as Totaltime
        bool passed() const { return message.isEmpty(); }
    };

    static Result check(const Input &input);

    // Hours × 3600 + minutes × 60 + seconds; a box that is empty or not a
    // number counts as 0, hours and minutes are taken as whole numbers.
    static double totalSeconds(
        const QString &hours, const QString &minutes, const QString &seconds, QChar separator);
};
