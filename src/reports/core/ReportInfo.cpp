/*
 * Fills the placeholders of a header or footer text, and picks a section's column list from the
 * template.
 */
#include "reports/core/ReportInfo.h"

#include "reports/core/DatePattern.h"

QString ReportInfo::pageText(const QString &text, int page) const
{
    // A text without a brace cannot hold a placeholder, so the four replacements are skipped.
    if (!text.contains(u'{'))
        return text;
    QString out = text;
    out.replace(QLatin1String("{title}"), title);
    out.replace(QLatin1String("{page}"), QString::number(page));
    // The date is the context's today, with the month's name in the context's locale.
    out.replace(QLatin1String("{date}"),
        DatePattern(QStringLiteral("d MMMM yyyy"), context.locale).format(context.today));
    out.replace(QLatin1String("{database}"), context.databaseName);
    return out;
}

const QList<ReportColumn> &ReportInfo::columns(ReportSection section) const
{
    switch (section) {
    case ReportSection::Splits:
        return layout.splitColumns;
    case ReportSection::Sets:
        return layout.setColumns;
    case ReportSection::Columns:
        break;
    }
    // The Columns section, and any value outside the switch, gives the main columns.
    return layout.columns;
}
