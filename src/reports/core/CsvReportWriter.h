#pragma once

#include "reports/core/ReportWriter.h"

#include <QString>
#include <QStringList>

// Comma-separated values as a table for spreadsheets and scripts: a header
// row of field names, then a row for every workout, whatever the template's
// groups and totals (a template that shows no workouts gives its lines of
// totals instead). Dates are ISO dates (2024-05-01), times h:mm:ss, numbers
// plain with a point and no grouping, a pace its number with its unit in a
// column of its own. The header names are those our CSV import reads.
//
// A template with details gives each split or set a row too: a first column
// "Row" says "Workout", "Split" or "Set", and a detail row repeats the cells
// of its workout, so that every row stands on its own. Detail fields whose
// names a workout field has already are named after their kind ("Split
// Distance", "Set Weight").
//
// Rows end in CR LF; a cell holding a comma, a quote or a line break is
// quoted with each quote doubled. UTF-8 with a byte-order mark, which
// spreadsheets need to read letters beyond ASCII.
class CsvReportWriter : public ReportWriter
{
public:
    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

private:
    struct Column
    {
        ReportSection section;
        int index; // of the cell in its line
        ReportField field;
        bool unit = false; // the unit half of a pace
    };

    void addColumns(ReportSection section, const QString &prefix);
    QStringList cellsOf(ReportSection section, const QList<ReportCell> &cells) const;
    QString valueOf(const Column &column, const ReportCell &cell) const;
    void appendRow(const QStringList &cells);
    void flush();

    QIODevice *m_device = nullptr;
    const ReportInfo *m_info = nullptr;
    QList<Column> m_columns;
    QStringList m_header;
    bool m_details = false;
    QStringList m_workout; // the cells of the last workout, for its details
    QString m_buffer;
};
