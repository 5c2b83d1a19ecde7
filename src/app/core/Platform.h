#pragma once

#include <QFlags>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PrintDocument;
class QMimeData;
class QObject;
class QWidget;

// Message box styles: one set of buttons, an icon and the default button,
// combined with |. The numbers are the ones message boxes are described with
// in the texts and routines of the application (buttons in the low four bits,
// the icon in the next four, the default button above).
enum class MsgStyle : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
Q_DECLARE_FLAGS(MessageStyle, MsgStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageStyle)

// The set of buttons of a style (OkOnly … RetryCancel).
inline MsgStyle buttonsOf(MessageStyle style)
{
    return MsgStyle(style.toInt() & 0x0F);
}

// The icon of a style (OkOnly for none, Critical … Information).
inline MsgStyle iconOf(MessageStyle style)
{
    return MsgStyle(style.toInt() & 0xF0);
}

// The default button of a style: 0 the first, 1 the second, 2 the third.
inline int defaultButtonOf(MessageStyle style)
{
    return (style.toInt() & 0xF00) >> 8;
}

// The button a message box was closed with.
enum class MsgResult : int {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

// What an open or save dialog asks of the user besides the file; the numbers
// are those the application's dialog requests are written with.
enum class FileDialogFlag : int {
    ReadOnly = 0x1,
    OverwritePrompt = 0x2,
    HideReadOnly = 0x4,
    NoChangeDir = 0x8,
    AllowMultiSelect = 0x200,
    PathMustExist = 0x800,
    FileMustExist = 0x1000,
    CreatePrompt = 0x2000,
    ShareAware = 0x4000, // the chosen file may be open in another program
};
Q_DECLARE_FLAGS(FileDialogFlags, FileDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogFlags)

// What a print dialog offers and what the user chose in it; flags the dialog
// does not understand pass through unchanged.
enum class PrintFlag : int {
    Selection = 0x1,
    PageNums = 0x2,
    NoSelection = 0x4,
    NoPageNums = 0x8,
    Collate = 0x10,
    DisablePrintToFile = 0x80000,
    HidePrintToFile = 0x100000,
};
Q_DECLARE_FLAGS(PrintFlags, PrintFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(PrintFlags)

// What an open or save dialog is asked to show. The filter is written as the
// string table writes it: description|pattern pairs joined by "|".
struct FileDialogRequest
{
    QWidget *owner = nullptr;
    QString title;
    QString filter;
    int filterIndex = 1; // 1-based
    QString initialDir;
    QString defaultExt;
    QString fileName;
    FileDialogFlags flags;
};

struct FileDialogResult
{
    QString fileName; // the first file chosen
    int filterIndex = 1;
    // Every file chosen; more than one only with AllowMultiSelect.
    QStringList fileNames;
};

enum class HelpCommand { Contents, Search, Context, Keyword, Quit };

// What a print dialog starts from and, on OK, what the user chose. Flags are
// passed through as the caller set them. With
// printerDefault set, the chosen printer becomes the application's current one.
struct PrintSetup
{
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    int min = 0;
    int max = 0;
    PrintFlags flags;
    QString printerName;
    bool printerDefault = true;
    // Set when the user chose to print into a PDF file rather than on a printer.
    QString outputFile;
};

// The state of the keyboard's lock keys; unknown where the window system
// does not tell.
struct LockKeys
{
    bool known = false;
    bool capsLock = false;
    bool numLock = false;
};

// Every interaction with the desktop goes through this interface: the real
// implementation shows Qt dialogs, the scripted one used by tests records what
// would have been shown and answers as it was told. Nothing else in the program
// opens a modal window of the system.
class Platform
{
public:
    virtual ~Platform();

    // The button pressed. A null owner means the active window.
    virtual MsgResult messageBox(
        QWidget *owner, const QString &text, MessageStyle style, const QString &caption)
        = 0;

    // std::nullopt when the user cancels.
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest &request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) = 0;
    // Colours are the application's colour values (red in the low byte).
    virtual std::optional<qint32> chooseColor(QWidget *owner, qint32 initial) = 0;
    virtual std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial) = 0;
    // An input box with a prompt and a title: the text typed, std::nullopt
    // when the user cancels. The base implementation answers as a cancel.
    virtual std::optional<QString> inputBox(
        QWidget *owner, const QString &prompt, const QString &title);
    // A folder chooser: the folder chosen, std::nullopt when the user
    // cancels. The base implementation answers as a cancel.
    virtual std::optional<QString> chooseFolder(
        QWidget *owner, const QString &title, const QString &initialDir);
    // The base implementation has no printer to offer and answers as a cancel.
    virtual std::optional<PrintSetup> choosePrinter(QWidget *owner, const PrintSetup &initial);
    // Prints a document as a setup from choosePrinter() says (the current
    // printer when it names none). False when the printer could not be
    // opened; the base implementation has no printer. An exception from the
    // document abandons the job and goes on to the caller.
    virtual bool print(QWidget *owner, const PrintSetup &setup, PrintDocument &document);
    // Shows a document as it will come out of the current printer; the user
    // may print it from there. True when it was printed. The base
    // implementation has no preview and answers as a cancel.
    virtual bool printPreview(QWidget *owner, PrintDocument &document);

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardImage(const QImage &image) = 0;
    // Puts data of several types on the clipboard at once and takes the data
    // over. False when the clipboard did not take it; the base
    // implementation has no clipboard.
    virtual bool setClipboardData(QMimeData *data);

    // Help and outside programs; false when nothing could be shown or started.
    virtual bool showHelp(
        QWidget *owner, const QString &helpFile, HelpCommand command, const QString &key)
        = 0;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    // Runs one of the program's own modal windows: run() shows it and
    // returns when the user has closed it. The scripted platform records the
    // window and lets the test work it instead of waiting on it.
    virtual void runModal(QObject &window, const std::function<void()> &run);

    // The system's warning sound, for a refused key. The base implementation
    // has no sound to play.
    virtual void beep();
    // Whether Caps Lock and Num Lock are on. The base implementation does
    // not know.
    virtual LockKeys lockKeys() const;

    // The implementation in use. The application installs the desktop one at
    // start; tests install a scripted one. Not owned.
    static Platform &instance();
    static void setInstance(Platform *platform);
    static bool hasInstance();
};
