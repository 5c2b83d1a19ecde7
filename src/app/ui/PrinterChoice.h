#pragma once

#include "app/core/Platform.h"

#include <QAbstractPrintDialog>

class QPrinter;

// The print dialog of the desktop platform. It starts from the application's
// current printer (name, orientation, duplex) and the caller's setup, and on
// OK reads the choice back; with printerDefault set the chosen printer then
// becomes the current one.
class PrinterChoice
{
public:
    static std::optional<PrintSetup> run(
        QWidget *owner, const PrintSetup &initial, QPrinter &current);

    static QAbstractPrintDialog::PrintDialogOptions optionsFor(PrintFlags flags);
    static void prepare(QPrinter &printer, const PrintSetup &setup);
    static PrintSetup readBack(const QPrinter &printer, const PrintSetup &initial);
};
