/*
 * Builds a report's order; asking for ascending dates overrides the template's sort but keeps its
 * grouping.
 */
#include "reports/core/ReportOrder.h"

ReportOrder ReportOrder::of(const ReportTemplate &layout, bool ascending, bool weekStartsMonday)
{
    ReportOrder order;
    order.sort = ascending ? ReportTemplate::Sort::DateAscending : layout.sort;
    order.grouping = layout.grouping;
    order.weekStartsMonday = weekStartsMonday;
    return order;
}
