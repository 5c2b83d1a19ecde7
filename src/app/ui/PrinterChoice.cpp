/*
 * Runs the print dialog on a scratch printer and translates between PrintSetup and QPrinter. run
 * copies the current printer's name, orientation and duplex into a new QPrinter, lets the caller's
 * printer name override it, applies the setup with prepare, and limits the dialog's options with
 * optionsFor. On OK it writes the device settings back to the current printer only when
 * printerDefault is set, and readBack turns the choice into a PrintSetup that keeps every field of
 * the initial setup it does not set.
 */
#include "app/ui/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
void copyDevice(const QPrinter &from, QPrinter &to)
{
    to.setPrinterName(from.printerName());
    to.setPageOrientation(from.pageLayout().orientation());
    to.setDuplex(from.duplex());
}
} // namespace

QAbstractPrintDialog::PrintDialogOptions PrinterChoice::optionsFor(PrintFlags flags)
{
    using D = QAbstractPrintDialog;
    // Every option starts on, and each flag can only remove one; the disable and the hide flags
    // for printing to file both remove it.
    D::PrintDialogOptions options = D::PrintToFile | D::PrintPageRange | D::PrintSelection
        | D::PrintCollateCopies | D::PrintShowPageSize;
    if (flags & PrintFlag::NoSelection)
        options &= ~D::PrintSelection;
    if (flags & PrintFlag::NoPageNums)
        options &= ~D::PrintPageRange;
    if (flags & (PrintFlag::DisablePrintToFile | PrintFlag::HidePrintToFile))
        options &= ~D::PrintToFile;
    return options;
}

void PrinterChoice::prepare(QPrinter &printer, const PrintSetup &setup)
{
    printer.setCopyCount(qMax(1, setup.copies));
    printer.setCollateCopies(setup.flags & PrintFlag::Collate);
    // A page range is set only when it is well formed: a from page of 0, or a to page below it,
    // leaves the printer's range as it was.
    if (setup.fromPage > 0 && setup.toPage >= setup.fromPage)
        printer.setFromTo(setup.fromPage, setup.toPage);
    if (setup.flags & PrintFlag::PageNums)
        printer.setPrintRange(QPrinter::PageRange);
    else if (setup.flags & PrintFlag::Selection)
        printer.setPrintRange(QPrinter::Selection);
    else
        printer.setPrintRange(QPrinter::AllPages);
}

PrintSetup PrinterChoice::readBack(const QPrinter &printer, const PrintSetup &initial)
{
    PrintSetup chosen = initial;
    chosen.copies = printer.copyCount();
    // The three choice flags are cleared first so that they reflect only what the dialog returned;
    // all other flags of the initial setup pass through.
    chosen.flags &= ~(PrintFlag::Selection | PrintFlag::PageNums | PrintFlag::Collate);
    if (printer.printRange() == QPrinter::PageRange) {
        chosen.flags |= PrintFlag::PageNums;
        chosen.fromPage = printer.fromPage();
        chosen.toPage = printer.toPage();
    } else if (printer.printRange() == QPrinter::Selection) {
        chosen.flags |= PrintFlag::Selection;
    }
    if (printer.collateCopies())
        chosen.flags |= PrintFlag::Collate;
    chosen.printerName = printer.printerName();
    // Only a PDF output file is reported; printing to a device gives an empty name.
    chosen.outputFile
        = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    return chosen;
}

std::optional<PrintSetup> PrinterChoice::run(
    QWidget *owner, const PrintSetup &initial, QPrinter &current)
{
    QPrinter printer;
    copyDevice(current, printer);
    if (!initial.printerName.isEmpty())
        printer.setPrinterName(initial.printerName);
    prepare(printer, initial);
    QPrintDialog dialog(&printer, owner);
    dialog.setOptions(optionsFor(initial.flags));
    if (initial.max > 0 && initial.max >= initial.min)
        dialog.setMinMax(initial.min, initial.max);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (initial.printerDefault)
        copyDevice(printer, current);
    return readBack(printer, initial);
}
