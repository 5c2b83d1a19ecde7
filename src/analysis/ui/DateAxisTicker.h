#pragma once

#include "analysis/ui/QCustomPlotInclude.h"

// Ticks of a time axis whose coordinates are serial day numbers, labelled
// "%b %d" ("Mar 05"): every day, every week (on Sundays) or on the first of
// every one, two, three or six months, whichever leaves at least the given
// room between labels. Ticks a year or more apart fall on 1 January and
// are labelled with the year alone ("2024").
class DateAxisTicker : public QCPAxisTicker
{
public:
    // The axis length the labels share, in pixels, and the room each needs.
    // True when the ticks change with them.
    bool setRoom(int axisPixels, int labelPixels);

protected:
    double getTickStep(const QCPRange &range) override;
    int getSubTickCount(double tickStep) override;
    QString getTickLabel(
        double tick, const QLocale &locale, QChar formatChar, int precision) override;
    QVector<double> createTickVector(double tickStep, const QCPRange &range) override;

private:
    int m_axisPixels = 600;
    int m_labelPixels = 60;
    bool m_yearly = false; // the ticks last made are a year or more apart
};
