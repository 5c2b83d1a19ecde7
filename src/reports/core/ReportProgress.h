#pragma once

// Told now and then how far a report has come; answers false to stop it.
class ReportProgress
{
public:
    virtual ~ReportProgress() = default;
    virtual bool advance(int workoutsDone, int workoutCount) = 0;
};
