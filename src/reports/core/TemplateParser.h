#pragma once

#include "reports/core/ReportTemplate.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// Reads report template files ("Velt32.rpt", "Custom1.rpt" ...): plain UTF-8
// text, one statement a line, meant to be copied and edited by hand.
//
//   # A line starting with # is a comment; blank lines are ignored.
//   [report]                      a section: [report], [page], [columns],
//                                 [splits] or [sets]
//   title = Training Diary        [report] and [page] hold name = value lines
//
// [report] settings (each at most once; the default first):
//   title       = any text (placeholders allowed, see [page])
//   orientation = portrait | landscape
//   font size   = 9 (points, 6 to 14)
//   sort        = records (as the main window lists them) | date (newest
//                 first) | date ascending. The report dialog's "Sort
//                 Ascending" puts every report in date ascending order.
//   group       = none | week | month | year | sport
//   subtotals   = none | total | sport: at the end of each group, one line of
//                 totals, or one per sport followed by the total of the group
//                 when it had several sports. Needs a group.
//   summary     = total | none | sport: the same at the end of the report.
//   workouts    = yes | no: a line per workout; "no" leaves only the groups'
//                 and the report's totals.
//   details     = no | yes: each workout followed by its splits ([splits]
//                 columns) or its exercises ([sets] columns).
//
// [page] settings: header left, header centre, header right, footer left,
// footer centre, footer right (centre may be spelt center). Texts may hold
// the placeholders {title}, {page} (the page number), {date} (today) and
// {database} (the workout file's name).
//
// [columns], [splits] and [sets] list one column a line, left to right:
//   field | caption | width | option | option ...
// width counts characters; options are left, centre (or center), right,
// wrap (a long text goes on over further rows) and "format PATTERN".
// Fields of [columns]: date weekday sport type distance unit time pace
// location workout comments weight heartrate number count. On total lines
// the first column carries the label ("June 2002", "Total"), sport the sport,
// count the number of workouts, time the total time, and for one sport
// distance, unit and pace its total distance, unit and average pace.
// Fields of [splits]: split distance unit time pace heartrate.
// Fields of [sets]: exercise sets reps weight size.
// Formats: for date and weekday a date pattern (d, dd, ddd, dddd, M, MM, MMM,
// MMMM, yy, yyyy and any other character as it stands; "d MMM yyyy" by
// default); for time h:mm:ss (default), h:mm or hh:mm:ss; for numbers a
// number pattern such as 0.00 or #,##0.0 (plain shortest numbers by default).
//
// A file with a mistake is refused as a whole with ReportError::
// templateMistake, which names the file, the line and what is wrong.
class TemplateParser
{
public:
    // Reads and parses a template file; throws ReportError.
    static ReportTemplate load(const QString &path);
    // Parses the contents of a file; path only names it in errors.
    static ReportTemplate parse(const QByteArray &content, const QString &path);

private:
    enum class Section { None, Report, Page, Columns, Splits, Sets };

    explicit TemplateParser(QString path)
        : m_path(std::move(path))
    {
    }

    void parseAll(const QByteArray &content);
    void parseLine(const QString &line);
    void enterSection(const QString &line);
    void parseSetting(const QString &line);
    void applyReportSetting(const QString &key, const QString &value);
    void applyPageSetting(const QString &key, const QString &value);
    void parseColumn(const QString &line);
    void applyColumnOption(ReportColumn &column, const QString &option);
    void checkFormat(const ReportColumn &column);
    void checkPlaceholders(const QString &text);
    void finish(int lineCount);
    [[noreturn]] void fail(const QString &reason) const;
    [[noreturn]] void failAt(int line, const QString &reason) const;

    QString m_path;
    ReportTemplate m_template;
    Section m_section = Section::None;
    int m_line = 0;
    QSet<QString> m_seen; // "section/key" of the settings given so far
    int m_subtotalsLine = 0;
    int m_detailsLine = 0;
};
