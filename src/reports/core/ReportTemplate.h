#pragma once

#include "reports/core/ReportColumn.h"

#include <QList>
#include <QString>
#include <array>

// A report layout as a template file describes it (see TemplateParser for the
// file format): the title and page texts, the order and grouping of the
// workouts, which lines appear, and the columns of workout, split and set
// lines.
struct ReportTemplate
{
    enum class Orientation { Portrait, Landscape };
    // The order of the workouts within their groups.
    enum class Sort { Records, DateDescending, DateAscending };
    enum class Grouping { None, Week, Month, Year, Sport };
    // Total lines: none, one line for all workouts, or one line per sport
    // (followed by a line for all of them when there were several).
    enum class Totals { None, All, BySport };
    // Positions of the page texts.
    enum PageSlot { Left = 0, Centre = 1, Right = 2 };

    static constexpr int DefaultFontSize = 9;
    static constexpr int MinFontSize = 6;
    static constexpr int MaxFontSize = 14;
    static constexpr int MaxColumnWidth = 200;

    QString title;
    Orientation orientation = Orientation::Portrait;
    int fontSize = DefaultFontSize; // points
    Sort sort = Sort::Records;
    Grouping grouping = Grouping::None;
    Totals subtotals = Totals::None; // at the end of each group
    Totals summary = Totals::All; // at the end of the report
    bool workouts = true; // a line per workout
    bool details = false; // each workout followed by its splits or sets

    // Texts with placeholders, see TemplateParser.
    std::array<QString, 3> header;
    std::array<QString, 3> footer;

    QList<ReportColumn> columns;
    QList<ReportColumn> splitColumns;
    QList<ReportColumn> setColumns;
};
