/*
 * Carries the classic common-dialog properties to Platform's dialogs and copies the answers back.
 * Each Show routine builds its request from the public fields and asks Platform. On confirmation
 * it sets apiReturn to 1 and overwrites the result fields. On cancel it goes through cancelled(),
 * which leaves the fields alone. File dialogs share one request builder and one result handler.
 * Help maps the classic command number to a HelpCommand before calling the viewer.
 */
#include "winutil/core/clsCommonDialog.h"

#include "app/core/AppError.h"
#include "app/core/Platform.h"

#include <QFileInfo>
#include <QFont>

namespace {
// Open and save send the same set of fields, so both build their request here.
FileDialogRequest fileRequest(const clsCommonDialog &d)
{
    FileDialogRequest request;
    request.owner = d.owner;
    request.title = d.dialogTitle;
    request.filter = d.filter;
    request.filterIndex = d.filterIndex;
    request.initialDir = d.initDir;
    request.defaultExt = d.defaultExt;
    request.fileName = d.fileName;
    request.flags = d.flags;
    return request;
}

// PartialKey with an empty key becomes a search; Finder and any unlisted number fall back to the
// contents page.
HelpCommand helpCommandFor(int command, const QString &key)
{
    switch (command) {
    case HelpCmd::Context:
    case HelpCmd::ContextPopup:
        return HelpCommand::Context;
    case HelpCmd::Quit:
        return HelpCommand::Quit;
    case HelpCmd::Key:
        return HelpCommand::Keyword;
    case HelpCmd::PartialKey:
        return key.isEmpty() ? HelpCommand::Search : HelpCommand::Keyword;
    default:
        return HelpCommand::Contents;
    }
}
} // namespace

// apiReturn is cleared before the throw, so a caller catching cancelPressed still sees 0.
void clsCommonDialog::cancelled()
{
    apiReturn = 0;
    if (cancelError)
        throw AppError::cancelPressed();
}

// Only the name part of the path goes into fileTitle: "/data/run.log" gives "run.log".
void clsCommonDialog::takeFileResult(bool confirmed, const QString &name, int index)
{
    if (!confirmed)
        return cancelled();
    apiReturn = 1;
    fileName = name;
    fileTitle = QFileInfo(name).fileName();
    filterIndex = index;
}

void clsCommonDialog::showOpen()
{
    const auto result = Platform::instance().openFile(fileRequest(*this));
    // On cancel the current filterIndex is passed, though takeFileResult returns before using it.
    takeFileResult(result.has_value(), result ? result->fileName : QString(),
        result ? result->filterIndex : filterIndex);
}

void clsCommonDialog::showSave()
{
    const auto result = Platform::instance().saveFile(fileRequest(*this));
    takeFileResult(result.has_value(), result ? result->fileName : QString(),
        result ? result->filterIndex : filterIndex);
}

void clsCommonDialog::showColor()
{
    const auto result = Platform::instance().chooseColor(owner, color);
    if (!result)
        return cancelled();
    apiReturn = 1;
    color = *result;
}

void clsCommonDialog::showFont()
{
    // A fontSize of 0 or less leaves QFont's default point size in the starting font.
    QFont initial(fontName);
    if (fontSize > 0)
        initial.setPointSizeF(fontSize);
    initial.setBold(fontBold);
    initial.setItalic(fontItalic);
    initial.setUnderline(fontUnderline);
    initial.setStrikeOut(fontStrikethru);
    const auto result = Platform::instance().chooseFont(owner, initial);
    if (!result)
        return cancelled();
    apiReturn = 1;
    fontName = result->family();
    fontSize = result->pointSizeF();
    fontBold = result->bold();
    fontItalic = result->italic();
    fontUnderline = result->underline();
    fontStrikethru = result->strikeOut();
}

void clsCommonDialog::showPrinter()
{
    PrintSetup initial;
    initial.copies = copies;
    initial.fromPage = fromPage;
    initial.toPage = toPage;
    initial.min = min;
    initial.max = max;
    initial.flags = flags;
    initial.printerName = printerName;
    initial.printerDefault = printerDefault;
    // printerDefault is sent to the dialog but, unlike printerName, it is not read back.
    const auto result = Platform::instance().choosePrinter(owner, initial);
    if (!result)
        return cancelled();
    apiReturn = 1;
    copies = result->copies;
    fromPage = result->fromPage;
    toPage = result->toPage;
    min = result->min;
    max = result->max;
    flags = result->flags;
    printerName = result->printerName;
}

void clsCommonDialog::showHelp()
{
    // For context commands, a non-empty helpKey is read as a number, so "42" gives topic 42 and
    // non-numeric text gives 0; an empty key uses helpContext.
    const HelpCommand command = helpCommandFor(helpCommand, helpKey);
    // Context commands take the topic as a number, keyword commands as text.
    const QString key = command == HelpCommand::Context
        ? QString::number(helpKey.isEmpty() ? helpContext : helpKey.toInt())
        : helpKey;
    // apiReturn reflects only whether the viewer reported success; help never throws on
    // cancelError.
    apiReturn = Platform::instance().showHelp(owner, helpFile, command, key) ? 1 : 0;
}
