#pragma once

#include "app/core/Platform.h"

#include <QAbstractPrintDialog>

class QPrinter;

// The print-dialog flags (numbered as callers pass them) that the print
// dialog understands; the others pass through unchanged.
namespace PrintFlag {
enum : int {
    Selection = 0x1,
    PageNums = 0x2,
    NoSelection = 0x4,
    NoPageNums = 0x8,
    Collate = 0x10,
    DisablePrintToFile = 0x80000,
    HidePrintToFile = 0x100000,
};
}

// The print dialog of the desktop platform. It starts from the application's
// current printer (name, orientation, duplex) and the caller's setup, and on
// OK reads the choice back; with printerDefault set the chosen printer then
// becomes the current one.
class PrinterChoice
{
public:
    static std::optional<PrintSetup> run(
        QWidget *owner, const PrintSetup &initial, QPrinter &current);

    static QAbstractPrintDialog::PrintDialogOptions optionsFor(int flags);
    static void prepare(QPrinter &printer, const PrintSetup &setup);
    static PrintSetup readBack(const QPrinter &printer, const PrintSetup &initial);
};
