#pragma once

#include <QtGlobal>
#include <array>

class Settings;

// The chart styles of the Graph settings: nine colours, the patterns of the
// data, mean and best-fit lines, the shape of the data points, double
// buffering and whether empty buckets are holes.
//
// Colours are colour values (red in the low byte, -1 automatic). Line
// patterns: 1 None, 2 Solid, 3 Long Dash, 4 Dotted, 5 Short Dash, 6 Long
// Short Long Dash, 7 Dash Dot. Point shapes: 1 None, 2 Dot, 3 Box, 4
// Triangle, 5 Diamond, 6 Star, 7 Vertical Line, 8 Horizontal Line, 9 Cross,
// 10 Circle, 11 Square. A stored value that is not a number, or not one of
// these, reads as the default.
struct GraphStyles
{
    enum Colour : int {
        Background = 0,
        Foreground = 1,
        DataLine = 2,
        MeanLine = 3,
        BestFitLine = 4,
        DataPoints = 5,
        Header = 6,
        Legend = 7,
        ValueLabel = 8,
    };
    enum Line : int { Data = 0, Mean = 1, BestFit = 2 };

    static constexpr int ColourCount = 9;
    static constexpr int NoLine = 1;
    static constexpr int Solid = 2;
    static constexpr int LongDash = 3;
    static constexpr int LastPattern = 7;
    static constexpr int Triangle = 4;
    static constexpr int LastShape = 11;
    static constexpr qint32 Automatic = -1;

    std::array<qint32, ColourCount> colours {};
    std::array<int, 3> linePatterns {};
    int pointShape = Triangle;
    bool doubleBuffered = true;
    bool holes = false;

    static GraphStyles defaults();
    static GraphStyles read(const Settings &settings);

    bool meanShown() const { return linePatterns[Mean] != NoLine; }
    bool bestFitShown() const { return linePatterns[BestFit] != NoLine; }

    bool operator==(const GraphStyles &) const = default;
};
