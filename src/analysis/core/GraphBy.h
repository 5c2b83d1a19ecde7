#pragma once

// What a sport graph plots per bucket, in the order of the graph-by tools.
enum class GraphBy { Time, Distance, Number, Pace };

// The period a sport graph plots, numbered as the DefaultGraphPeriod option.
enum class GraphPeriodKind { Weekly = 0, Monthly = 1, Yearly = 2 };
