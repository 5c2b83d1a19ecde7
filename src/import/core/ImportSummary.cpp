/*
 * Adds up per-file results into running totals and turns them into text through the string table.
 * It gives a totals text for the whole import, with a line for cancellation, and an outcome word
 * and details text for each file.
 */
#include "import/core/ImportSummary.h"

#include "app/core/Strings.h"
#include "import/core/ImportText.h"

void ImportSummary::add(const ImportFileResult &result)
{
    m_files.append(result);
    m_imported += result.imported;
    m_duplicates += result.duplicates;
    // Only Failed outcomes count as failed files. Imported and Duplicate files still add their
    // workout counts to the totals.
    if (result.outcome == ImportFileResult::Outcome::Failed)
        ++m_failed;
}

void ImportSummary::setCancelled(int filesLeft)
{
    m_cancelled = true;
    m_filesLeft = filesLeft;
}

QString ImportSummary::totalsText() const
{
    QString text = ImportText(TextId::ImportTotals,
        {QString::number(m_imported), QString::number(m_duplicates), QString::number(m_failed)});
    if (m_cancelled)
        text += u'\n' + ImportText(TextId::ImportCancelled, {QString::number(m_filesLeft)});
    return text;
}

QString ImportSummary::outcomeText(const ImportFileResult &result)
{
    switch (result.outcome) {
    case ImportFileResult::Outcome::Imported:
        return Strings::text(TextId::ImportResultImported);
    case ImportFileResult::Outcome::Duplicate:
        return Strings::text(TextId::ImportResultDuplicate);
    case ImportFileResult::Outcome::Failed:
        break;
    }
    // Failed breaks out to the return after the switch, which also covers any value outside the
    // enum.
    return Strings::text(TextId::ImportResultFailed);
}

QString ImportSummary::detailsText(const ImportFileResult &result)
{
    // A reason replaces the counts, and notes follow as sentences. For example, "A" with notes
    // "B." and "C" becomes "A. B. C", because no extra period is added after text that already
    // ends with one.
    QString text = result.reason.isEmpty() ? ImportText(TextId::ImportDetailCounts,
                       {QString::number(result.imported), QString::number(result.duplicates)})
                                           : result.reason;
    for (const QString &note : result.notes)
        text += (text.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + note;
    return text;
}
