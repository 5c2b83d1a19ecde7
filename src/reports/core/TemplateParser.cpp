/*
 * Turns the bytes of a report template into a ReportTemplate, line by line, stopping at the first
 * mistake with a ReportError that names the file and the line. parseAll() rejects NUL bytes and
 * invalid UTF-8, then gives each trimmed line to parseLine(). parseLine() skips blank lines and #
 * comments, switches section on [name] lines, and sends other lines to the setting or column
 * parser of the current section. m_line counts lines as they are read, so fail() reports the line
 * under way. finish() checks the rules that need the whole file and points at the line that set
 * the value in question.
 */
#include "reports/core/TemplateParser.h"

#include "app/core/Strings.h"
#include "reports/core/ReportError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The only formats a duration column accepts, matched exactly and with case.
const QStringList TimeFormats
    = {QStringLiteral("h:mm:ss"), QStringLiteral("h:mm"), QStringLiteral("hh:mm:ss")};
// The names allowed inside braces in the title and the page texts, compared with case.
const QStringList Placeholders = {QStringLiteral("title"), QStringLiteral("page"),
    QStringLiteral("date"), QStringLiteral("database")};

QString text(TextId id)
{
    return Strings::text(id);
}

// Setting names ignore case and the number of blanks between their words.
QString normalKey(const QString &key)
{
    // Example: "  Font   SIZE " becomes "font size".
    return key.simplified().toLower();
}

// The section's name as shown in error messages.
QString sectionName(ReportSection section)
{
    switch (section) {
    case ReportSection::Columns:
        return QStringLiteral("columns");
    case ReportSection::Splits:
        return QStringLiteral("splits");
    case ReportSection::Sets:
        return QStringLiteral("sets");
    }
    return {};
}

// The value among the choices (compared without regard to case), as its index.
int choice(const QString &value, const QStringList &choices)
{
    // The value is simplified and compared without case. The returned index follows the list
    // order, which callers cast to enum values, so each list must match its enum's order. No match
    // gives -1.
    for (int i = 0; i < choices.size(); ++i) {
        if (value.simplified().compare(choices.at(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Joins choices for an error message: three choices give "a, b or c", one choice gives itself and
// none gives an empty string.
QString orList(const QStringList &choices)
{
    QStringList quoted = choices;
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    return quoted.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

ReportTemplate TemplateParser::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError::templateUnreadable(path, file.errorString());
    const QByteArray content = file.readAll();
    // readAll() can stop short with an error, so the error state is checked after reading.
    if (file.error() != QFileDevice::NoError)
        throw ReportError::templateUnreadable(path, file.errorString());
    return parse(content, path);
}

ReportTemplate TemplateParser::parse(const QByteArray &content, const QString &path)
{
    TemplateParser parser(path);
    parser.parseAll(content);
    return parser.m_template;
}

void TemplateParser::parseAll(const QByteArray &content)
{
    // A NUL byte marks the file as not text. The error points at its line: the newlines before it,
    // plus one.
    const qsizetype nul = content.indexOf('\0');
    if (nul >= 0)
        failAt(int(content.left(nul).count('\n')) + 1, text(TextId::TemplateNotText));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = decoder.decode(content);
    if (decoder.hasError())
        failAt(1, text(TextId::TemplateNotText));
    // Splitting on "\n" alone leaves the "\r" of CRLF lines, which trimmed() then removes.
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        ++m_line;
        parseLine(raw.trimmed());
    }
    // A trailing newline leaves an empty last item that is not a line: "a\nb\n" splits into 3
    // items but counts as 2 lines.
    finish(int(lines.size()) - (all.endsWith(QLatin1Char('\n')) ? 1 : 0));
}

void TemplateParser::parseLine(const QString &line)
{
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    if (line.startsWith(QLatin1Char('['))) {
        enterSection(line);
        return;
    }
    switch (m_section) {
    case Section::None:
        // fail() always throws, so this case never reaches the setting cases below.
        fail(text(TextId::TemplateOutsideSection));
    case Section::Report:
    case Section::Page:
        parseSetting(line);
        return;
    case Section::Columns:
    case Section::Splits:
    case Section::Sets:
        parseColumn(line);
        return;
    }
}

void TemplateParser::enterSection(const QString &line)
{
    if (!line.endsWith(QLatin1Char(']')))
        fail(text(TextId::TemplateUnclosedSection));
    // The brackets are dropped and the name normalised, so "[ Report ]" and "[report]" select the
    // same section.
    const QString name = normalKey(line.mid(1, line.size() - 2));
    static const QStringList names = {QStringLiteral("report"), QStringLiteral("page"),
        QStringLiteral("columns"), QStringLiteral("splits"), QStringLiteral("sets")};
    // Kept in the same order as names, so one index serves both lists.
    static const Section sections[]
        = {Section::Report, Section::Page, Section::Columns, Section::Splits, Section::Sets};
    const int index = int(names.indexOf(name));
    if (index < 0)
        fail(text(TextId::TemplateUnknownSection).arg(name));
    m_section = sections[index];
}

void TemplateParser::parseSetting(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // An "=" at position 0 means an empty key and is rejected like a line without "=".
    if (equals <= 0)
        fail(text(TextId::TemplateExpectedSetting));
    const QString key = normalKey(line.left(equals));
    // Only the first "=" splits the line, so a value may itself contain "=".
    const QString value = line.mid(equals + 1).trimmed();
    const QString section
        = m_section == Section::Report ? QStringLiteral("report") : QStringLiteral("page");
    QString seenKey = section + u'/' + key;
    // Duplicates are tracked per section, with "center" spelt "centre", so "footer center" after
    // "footer centre" counts as set twice.
    seenKey.replace(QStringLiteral("center"), QStringLiteral("centre"));
    if (m_seen.contains(seenKey))
        fail(text(TextId::TemplateSetTwice).arg(key));
    if (m_section == Section::Report)
        applyReportSetting(key, value);
    else
        applyPageSetting(key, value);
    // A key is recorded only after it has applied, since any failure throws first.
    m_seen.insert(seenKey);
}

void TemplateParser::applyReportSetting(const QString &key, const QString &value)
{
    using T = ReportTemplate;
    // Fails with the accepted choices listed; otherwise returns the matching index.
    auto pick = [&](const QStringList &choices) {
        const int index = choice(value, choices);
        if (index < 0)
            fail(text(TextId::TemplateBadValue).arg(value, key, orList(choices)));
        return index;
    };
    const QStringList yesNo = {QStringLiteral("yes"), QStringLiteral("no")};
    const QStringList totals
        = {QStringLiteral("none"), QStringLiteral("total"), QStringLiteral("sport")};
    if (key == QLatin1String("title")) {
        checkPlaceholders(value);
        m_template.title = value;
    } else if (key == QLatin1String("orientation")) {
        m_template.orientation = static_cast<T::Orientation>(
            pick({QStringLiteral("portrait"), QStringLiteral("landscape")}));
    } else if (key == QLatin1String("font size")) {
        bool ok = false;
        const int size = value.toInt(&ok);
        // The size must be a whole number from MinFontSize to MaxFontSize, 6 to 14.
        if (!ok || size < T::MinFontSize || size > T::MaxFontSize)
            fail(text(TextId::TemplateBadFontSize)
                     .arg(value, QString::number(T::MinFontSize), QString::number(T::MaxFontSize)));
        m_template.fontSize = size;
    } else if (key == QLatin1String("sort")) {
        // "date" alone is index 1 and maps to DateDescending; "date ascending" is index 2.
        const int index = choice(value,
            {QStringLiteral("records"), QStringLiteral("date"), QStringLiteral("date ascending")});
        if (index < 0)
            fail(text(TextId::TemplateBadSort).arg(value));
        m_template.sort = static_cast<T::Sort>(index);
    } else if (key == QLatin1String("group")) {
        m_template.grouping
            = static_cast<T::Grouping>(pick({QStringLiteral("none"), QStringLiteral("week"),
                QStringLiteral("month"), QStringLiteral("year"), QStringLiteral("sport")}));
    } else if (key == QLatin1String("subtotals")) {
        m_template.subtotals = static_cast<T::Totals>(pick(totals));
        // The line is kept so that finish() can point at it when no grouping goes with it.
        m_subtotalsLine = m_line;
    } else if (key == QLatin1String("summary")) {
        m_template.summary = static_cast<T::Totals>(pick(totals));
    } else if (key == QLatin1String("workouts")) {
        // "yes" is index 0, so it gives true and "no" gives false.
        m_template.workouts = pick(yesNo) == 0;
    } else if (key == QLatin1String("details")) {
        m_template.details = pick(yesNo) == 0;
        m_detailsLine = m_line;
    } else {
        fail(text(TextId::TemplateUnknownSetting).arg(key, QStringLiteral("report")));
    }
}

void TemplateParser::applyPageSetting(const QString &key, const QString &value)
{
    // Keys arrive here lower case with single blanks, so the pattern needs no case folding.
    static const QRegularExpression slotKey(
        QStringLiteral("^(header|footer) (left|centre|center|right)$"));
    const QRegularExpressionMatch match = slotKey.match(key);
    if (!match.hasMatch())
        fail(text(TextId::TemplateUnknownSetting).arg(key, QStringLiteral("page")));
    checkPlaceholders(value);
    const QString where = match.captured(2);
    // Anything other than left or right, that is centre or center, selects the centre slot.
    const int slot = where == QLatin1String("left") ? ReportTemplate::Left
        : where == QLatin1String("right")           ? ReportTemplate::Right
                                                    : ReportTemplate::Centre;
    auto &texts
        = match.captured(1) == QLatin1String("header") ? m_template.header : m_template.footer;
    texts[size_t(slot)] = value;
}

void TemplateParser::parseColumn(const QString &line)
{
    // A column line is field, caption and width separated by "|", then options, such as "<field> |
    // Caption | 8 | wrap". The caption may be empty.
    const QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() < 3)
        fail(text(TextId::TemplateColumnParts));
    const ReportSection section = m_section == Section::Columns ? ReportSection::Columns
        : m_section == Section::Splits                          ? ReportSection::Splits
                                                                : ReportSection::Sets;
    const QString fieldName = parts.at(0).trimmed();
    const std::optional<ReportField> field = ReportFields::byName(fieldName);
    if (!field)
        fail(text(TextId::TemplateUnknownField).arg(fieldName));
    if (!ReportFields::allowedIn(*field, section))
        fail(text(TextId::TemplateFieldNotHere).arg(fieldName, sectionName(section)));
    ReportColumn column;
    column.field = *field;
    column.caption = parts.at(1).trimmed();
    bool ok = false;
    column.width = parts.at(2).trimmed().toInt(&ok);
    // The width must be a whole number from 1 to MaxColumnWidth (200).
    if (!ok || column.width < 1 || column.width > ReportTemplate::MaxColumnWidth)
        fail(text(TextId::TemplateBadWidth)
                 .arg(parts.at(2).trimmed(), QString::number(ReportTemplate::MaxColumnWidth)));
    // The default alignment comes from the field. Options are applied in order, so a later
    // alignment option wins.
    column.align = ReportFields::alignsRight(*field) ? ReportColumn::Align::Right
                                                     : ReportColumn::Align::Left;
    for (qsizetype i = 3; i < parts.size(); ++i)
        applyColumnOption(column, parts.at(i).trimmed());
    // The format is checked only after all options are in, against the cell kind of the field.
    checkFormat(column);
    if (section == ReportSection::Columns)
        m_template.columns.append(column);
    else if (section == ReportSection::Splits)
        m_template.splitColumns.append(column);
    else
        m_template.setColumns.append(column);
}

void TemplateParser::applyColumnOption(ReportColumn &column, const QString &option)
{
    // The option's first word, lower case. For "format", everything after that word is the value,
    // keeping its case and inner blanks.
    const QString word = option.section(QLatin1Char(' '), 0, 0).toLower();
    if (word == QLatin1String("format")) {
        column.format = option.mid(word.size()).trimmed();
        if (column.format.isEmpty())
            fail(text(TextId::TemplateUnknownOption).arg(option));
        return;
    }
    // Every other option is a single word. An empty option, as from "||", is rejected.
    if (option.contains(QLatin1Char(' ')) || word.isEmpty())
        fail(text(TextId::TemplateUnknownOption).arg(option));
    if (word == QLatin1String("left"))
        column.align = ReportColumn::Align::Left;
    else if (word == QLatin1String("right"))
        column.align = ReportColumn::Align::Right;
    else if (word == QLatin1String("centre") || word == QLatin1String("center"))
        column.align = ReportColumn::Align::Centre;
    else if (word == QLatin1String("wrap"))
        column.wrap = true;
    else
        fail(text(TextId::TemplateUnknownOption).arg(option));
}

void TemplateParser::checkFormat(const ReportColumn &column)
{
    if (column.format.isEmpty())
        return;
    const QString name = ReportFields::name(column.field);
    switch (ReportFields::kindOf(column.field)) {
    case CellKind::Duration:
        // Duration formats must be one of TimeFormats exactly, so "H:mm" fails.
        if (!TimeFormats.contains(column.format))
            fail(text(TextId::TemplateBadTimeFormat).arg(column.format));
        return;
    case CellKind::Date:
    // Date and number formats are accepted here without checking.
    case CellKind::Number:
        return;
    case CellKind::Text:
    case CellKind::Empty:
        // Among text and empty columns, only the weekday field may carry a format.
        if (column.field != ReportField::Weekday)
            fail(text(TextId::TemplateFormatNotAllowed).arg(name));
        return;
    }
}

void TemplateParser::checkPlaceholders(const QString &value)
{
    // Matches "{name}" without nested braces. Each name must be in Placeholders with its case, so
    // "{Title}" fails, while a lone "{" is ignored.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]*)\\}"));
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(value)) {
        if (!Placeholders.contains(m.captured(1)))
            fail(text(TextId::TemplateUnknownPlaceholder).arg(m.captured(1)));
    }
}

void TemplateParser::finish(int lineCount)
{
    if (m_template.columns.isEmpty())
        failAt(qMax(1, lineCount), text(TextId::TemplateNoColumns));
    // Subtotals need a grouping; the error points at the subtotals line.
    if (m_template.subtotals != ReportTemplate::Totals::None
        && m_template.grouping == ReportTemplate::Grouping::None)
        failAt(m_subtotalsLine, text(TextId::TemplateSubtotalsWithoutGroup));
    // Details need split or set columns; the error points at the details line.
    if (m_template.details && m_template.splitColumns.isEmpty() && m_template.setColumns.isEmpty())
        failAt(m_detailsLine, text(TextId::TemplateDetailsWithoutColumns));
}

void TemplateParser::fail(const QString &reason) const
{
    failAt(m_line, reason);
}

void TemplateParser::failAt(int line, const QString &reason) const
{
    throw ReportError::templateMistake(m_path, line, reason);
}
