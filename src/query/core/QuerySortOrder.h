#pragma once

// How a query's workouts are ordered. The main window keeps the order its
// query dialog chose; totals read it, since their week, month and year walks
// need the workouts newest first.
enum class QuerySortOrder { Date = 0, Distance = 1, Time = 2 };
