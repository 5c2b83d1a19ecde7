#pragma once

#include <QString>

class QWidget;

// Classic help-viewer command numbers, as callers pass them in helpCommand.
namespace HelpCmd {
enum : int {
    Context = 0x1,
    Quit = 0x2,
    Contents = 0x3,
    ContextPopup = 0x8,
    Finder = 0xB,
    Key = 0x101,
    PartialKey = 0x105,
};
}

// The open, save, colour, font and print dialogs and the help viewer, in the
// shape of the classic common-dialog object: the caller fills the properties,
// calls one of the Show routines and reads the results back. Every dialog goes
// through Platform, so tests answer them from a script.
//
// A cancelled dialog leaves the results as they were; with cancelError set it
// then throws AppError::cancelPressed(), which every caller ends on silently.
class clsCommonDialog
{
public:
    // Owner of the dialogs (the classic hWnd).
    QWidget *owner = nullptr;

    // Open and save.
    QString filter; // description|pattern pairs joined by "|"
    int filterIndex = 1;
    QString initDir;
    QString dialogTitle;
    QString defaultExt;
    int flags = 0; // passed to the dialog as they are
    QString fileName;
    QString fileTitle; // result: the name part of fileName
    int maxFileSize = 256;

    // Colour: an application colour value (red in the low byte).
    qint32 color = 0;

    // Print.
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    int min = 0;
    int max = 0;
    bool printerDefault = true;
    QString printerName; // result: the chosen printer

    // Font.
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;

    // Help.
    QString helpFile;
    int helpCommand = HelpCmd::Contents;
    QString helpKey;
    int helpContext = 0;

    bool cancelError = false;
    int apiReturn = 0; // 1 when the dialog was confirmed
    int extendedError = 0;

    // The file-name buffer length: maxFileSize, or 256 when not positive.
    int bufferLength() const { return maxFileSize > 0 ? maxFileSize : 256; }

    void showOpen();
    void showSave();
    void showColor();
    void showFont();
    void showPrinter();
    void showHelp();

private:
    void takeFileResult(bool confirmed, const QString &name, int index);
    void cancelled();
};
