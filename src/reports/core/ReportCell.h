#pragma once

#include "reports/core/ReportField.h"

#include <QString>

// One value of a report line: the text as printed, and for spreadsheets the
// kind of value with the value itself (a number, a serial day number for a
// date, seconds for a duration).
struct ReportCell
{
    QString text;
    CellKind kind = CellKind::Empty;
    double value = 0;

    static ReportCell fromText(QString text)
    {
        ReportCell cell;
        cell.kind = text.isEmpty() ? CellKind::Empty : CellKind::Text;
        cell.text = std::move(text);
        return cell;
    }
    static ReportCell of(CellKind kind, double value, QString text)
    {
        ReportCell cell;
        cell.kind = kind;
        cell.value = value;
        cell.text = std::move(text);
        return cell;
    }
};
