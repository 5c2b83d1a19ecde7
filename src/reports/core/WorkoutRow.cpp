/*
 * Gives a workout's time in seconds, taking the stored total before adding up its parts.
 */
#include "reports/core/WorkoutRow.h"

std::optional<double> WorkoutRow::timeInSeconds() const
{
    if (totalSeconds)
        return totalSeconds;
    if (!hours && !minutes && !seconds)
        return std::nullopt;
    return hours.value_or(0) * 3600.0 + minutes.value_or(0) * 60.0 + seconds.value_or(0);
}
