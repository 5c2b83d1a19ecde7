/*
 * Implements the Platform interface with Qt widgets. Most dialog calls build a Qt dialog parented
 * to the given owner, or to the active window when none is given, run it modally and map its
 * answer onto the application's types, with std::nullopt for a cancelled dialog. Construction
 * installs the object as Platform::instance() and keeps the previous instance; the destructor
 * restores it only if this one is still installed. Two pieces of state outlive single calls: the
 * current printer, made on first use and read by choosePrinter() and prepare(), and the one help
 * window together with the absolute path of its file.
 */
#include "winutil/ui/DesktopPlatform.h"

#include "app/core/FileName.h"
#include "app/core/PrintDocument.h"
#include "app/ui/PrinterChoice.h"
#include "help/core/HelpBook.h"
#include "help/ui/HelpWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <exception>

#ifdef VELTRO_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace {

// A null owner falls back to the active window, which may itself be null, in which case the dialog
// is top-level.
QWidget *ownerOrActive(QWidget *owner)
{
    return owner ? owner : QApplication::activeWindow();
}

// The buttons in the order they are added, and the escape button, or NoButton where the box gets
// none.
struct ButtonSet
{
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton escape;
};

// Button set per style: OkCancel gives Ok then Cancel, with Cancel answering Escape. YesNo and
// AbortRetryIgnore get no escape button, so closing them without a click falls back to their last
// button in messageBox(). Unknown values get a lone Ok.
ButtonSet buttonsFor(MessageStyle style)
{
    using B = QMessageBox;
    switch (buttonsOf(style)) {
    case MsgStyle::OkCancel:
        return {{B::Ok, B::Cancel}, B::Cancel};
    case MsgStyle::AbortRetryIgnore:
        return {{B::Abort, B::Retry, B::Ignore}, B::NoButton};
    case MsgStyle::YesNoCancel:
        return {{B::Yes, B::No, B::Cancel}, B::Cancel};
    case MsgStyle::YesNo:
        return {{B::Yes, B::No}, B::NoButton};
    case MsgStyle::RetryCancel:
        return {{B::Retry, B::Cancel}, B::Cancel};
    default:
        return {{B::Ok}, B::Ok};
    }
}

// Exclamation maps to Qt's Warning icon; any other value shows no icon.
QMessageBox::Icon iconFor(MessageStyle style)
{
    switch (iconOf(style)) {
    case MsgStyle::Critical:
        return QMessageBox::Critical;
    case MsgStyle::Question:
        return QMessageBox::Question;
    case MsgStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Buttons outside the seven used, including NoButton, answer Cancel.
MsgResult resultFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Abort:
        return MsgResult::Abort;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    case QMessageBox::Ignore:
        return MsgResult::Ignore;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        return MsgResult::Cancel;
    }
}

// Colour values keep red in the low byte, green next and blue in the third.
QColor toQColor(qint32 value)
{
    // A negative value yields white instead of being split into bytes; 255 gives pure red, 65280
    // pure green.
    if (value < 0)
        return QColor(Qt::white);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Inverse of toQColor for non-negative values; alpha is dropped, so opaque or transparent pure red
// both give 255.
qint32 fromQColor(const QColor &color)
{
    return qint32(color.red()) | (qint32(color.green()) << 8) | (qint32(color.blue()) << 16);
}

// "*.*" means every file, also files without a dot.
QString qtPattern(const QString &pattern)
{
    // Surrounding spaces are removed, so " *.txt " becomes "*.txt"; a Qt pattern "*.*" would need
    // a dot in the name, hence the swap to "*".
    const QString trimmed = pattern.trimmed();
    return trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed;
}

} // namespace

DesktopPlatform::DesktopPlatform()
    : m_previous(Platform::hasInstance() ? &Platform::instance() : nullptr)
{
    Platform::setInstance(this);
}

DesktopPlatform::~DesktopPlatform()
{
    // m_help is a QPointer, so it is already null if the window closed and deleted itself, and the
    // delete then does nothing.
    delete m_help;
    // Restores only while this object is still the installed instance, so an instance installed
    // later is not undone.
    if (Platform::hasInstance() && &Platform::instance() == this)
        Platform::setInstance(m_previous);
}

MsgResult DesktopPlatform::messageBox(
    QWidget *owner, const QString &text, MessageStyle style, const QString &caption)
{
    // The box starts with no buttons so that the set and its order come only from buttonsFor().
    QMessageBox box(iconFor(style), caption, text, QMessageBox::NoButton, ownerOrActive(owner));
    const ButtonSet set = buttonsFor(style);
    for (QMessageBox::StandardButton button : set.buttons)
        box.addButton(button);
    const qsizetype defaultIndex = defaultButtonOf(style);
    // defaultButtonOf() gives a zero-based index into the set; an index past the end, such as 2
    // for YesNo, or a negative one falls back to the first button.
    box.setDefaultButton(set.buttons.value(defaultIndex, set.buttons.first()));
    if (set.escape != QMessageBox::NoButton)
        box.setEscapeButton(set.escape);
    box.exec();
    // A box closed without a click answers as its escape button would, or as
    // its last, most cautious button (No, Ignore) when it has none.
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return resultFor(set.escape != QMessageBox::NoButton ? set.escape : set.buttons.last());
    return resultFor(box.standardButton(clicked));
}

QStringList DesktopPlatform::nameFilters(const QString &filter)
{
    // Matches a trailing parenthesised group, so "Text files (*.txt)" loses "(*.txt)" and the
    // patterns are not shown twice once Qt's own list is appended.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Walks description/pattern pairs. A trailing description without patterns is dropped, and an
    // empty filter splits into one part and so yields no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        // Empty entries are skipped; "Text|*.txt;*.*" gives "Text (*.txt *)".
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            pattern = qtPattern(pattern);
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    }
    return filters;
}

std::optional<FileDialogResult> DesktopPlatform::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request, false);
}

std::optional<FileDialogResult> DesktopPlatform::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, true);
}

// Qt's own dialog rather than the desktop's: it matches patterns without
// regard to case ("*.MDB" finds "log.mdb").
std::optional<FileDialogResult> DesktopPlatform::runFileDialog(
    const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(ownerOrActive(request.owner), request.title, request.initialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // FileMustExist only matters when opening; saving always allows new names.
    const bool mustExist = !save && (request.flags & FileDialogFlag::FileMustExist);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Multi-select replaces the mode just set, so it also demands existing files.
    if (!save && (request.flags & FileDialogFlag::AllowMultiSelect))
        dialog.setFileMode(QFileDialog::ExistingFiles);
    // Qt asks before overwriting by default; without the flag that prompt is switched off.
    if (save && !(request.flags & FileDialogFlag::OverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex is one-based; 0 or an index past the end selects the first filter.
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancel, or acceptance with no file selected, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Reported back one-based; a filter not found in the list (-1) is reported as 1.
    const qsizetype chosenFilter = filters.indexOf(dialog.selectedNameFilter());
    // The dialog shows a name that is not UTF-8 with replacement characters:
    // the file it stands for is found again by its bytes.
    QStringList chosen;
    for (const QString &name : dialog.selectedFiles())
        chosen << FileName::recover(name);
    // The first file is the single answer; every chosen file is also in the list.
    return FileDialogResult {chosen.first(), chosenFilter < 0 ? 1 : int(chosenFilter) + 1, chosen};
}

std::optional<qint32> DesktopPlatform::chooseColor(QWidget *owner, qint32 initial)
{
    // Every custom colour slot is reset to white on each call, so colours picked in an earlier
    // dialog are not offered again.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::white));
    const QColor chosen = QColorDialog::getColor(toQColor(initial), ownerOrActive(owner));
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

std::optional<QFont> DesktopPlatform::chooseFont(QWidget *owner, const QFont &initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, ownerOrActive(owner));
    if (!ok)
        return std::nullopt;
    return chosen;
}

QPrinter &DesktopPlatform::currentPrinter()
{
    // Made once and kept for the platform's lifetime, so choosePrinter() and prepare() work on the
    // same printer object.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

std::optional<QString> DesktopPlatform::inputBox(
    QWidget *owner, const QString &prompt, const QString &title)
{
    bool ok = false;
    // No default text; ok is false only when cancelled, so an accepted empty entry returns an
    // empty string rather than nullopt.
    const QString text = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, {}, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<PrintSetup> DesktopPlatform::choosePrinter(QWidget *owner, const PrintSetup &initial)
{
    return PrinterChoice::run(ownerOrActive(owner), initial, currentPrinter());
}

namespace {
// Paints every page of a document on a printer whose painter is open; the
// document's units are points from the paper's corner.
void paintPages(QPrinter &printer, QPainter &painter, PrintDocument &document)
{
    // Maps points to device pixels: at 1200 dpi one point is 1200 / 72, about 16.7 pixels.
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    // The document learns the paper size in points before its first page is painted.
    document.start(printer.paperRect(QPrinter::Point).size());
    bool first = true;
    while (document.hasNextPage()) {
        // newPage() goes only between pages; calling it before the first would emit a blank page.
        if (!first)
            printer.newPage();
        document.paintNextPage(painter);
        first = false;
    }
}
} // namespace

// A printer for a document: the named printer (the current one when no name
// is given) with the current printer's duplex, the document's name and
// orientation, and the whole paper to paint on.
void DesktopPlatform::prepare(
    QPrinter &printer, const QString &printerName, const PrintDocument &document)
{
    const QPrinter &current = currentPrinter();
    // An empty name means the current printer's name; duplex always comes from the current
    // printer.
    printer.setPrinterName(printerName.isEmpty() ? current.printerName() : printerName);
    printer.setDuplex(current.duplex());
    printer.setDocName(document.documentName());
    printer.setPageOrientation(document.orientation());
    // Full-page mode puts the painter's origin at the paper's corner instead of the printable
    // area's, matching the document's units.
    printer.setFullPage(true);
}

bool DesktopPlatform::print(QWidget *, const PrintSetup &setup, PrintDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, setup.printerName, document);
    // A non-empty output file sends the job to a PDF file instead of a printer.
    if (!setup.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup.outputFile);
    }
    // Copy counts below 1, such as 0 or -3, are raised to 1.
    printer.setCopyCount(qMax(1, setup.copies));
    printer.setCollateCopies(setup.flags & PrintFlag::Collate);
    QPainter painter;
    // begin() fails when the printer cannot be opened; nothing is painted and false is returned.
    if (!painter.begin(&printer))
        return false;
    try {
        paintPages(printer, painter, document);
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    // end() reports whether the job was finished.
    return painter.end();
}

bool DesktopPlatform::printPreview(QWidget *owner, PrintDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, QString(), document);
    QPrintPreviewDialog dialog(&printer, ownerOrActive(owner));
    dialog.setWindowTitle(document.documentName());
    // The preview paints again whenever the user changes the page setup; an
    // error from the document must not unwind through the dialog, so it is
    // kept and raised once the dialog is closed.
    std::exception_ptr failure;
    // The lambda holds references to locals; its connection context is the dialog, which is
    // destroyed with them when this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&document, &failure](QPrinter *target) {
            QPainter painter;
            // After a first failure later repaints are skipped, so only the first error is kept.
            if (failure || !painter.begin(target))
                return;
            try {
                paintPages(*target, painter, document);
            } catch (...) {
                failure = std::current_exception();
            }
            painter.end();
        });
    const bool printed = dialog.exec() == QDialog::Accepted;
    // Rethrown even when the user printed, so the caller sees the error instead of a result.
    if (failure)
        std::rethrow_exception(failure);
    return printed;
}

std::optional<QString> DesktopPlatform::chooseFolder(
    QWidget *owner, const QString &title, const QString &initialDir)
{
    const QString folder = QFileDialog::getExistingDirectory(ownerOrActive(owner), title,
        initialDir, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty path means the dialog was cancelled.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void DesktopPlatform::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString DesktopPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void DesktopPlatform::setClipboardImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

bool DesktopPlatform::setClipboardData(QMimeData *data)
{
    // Formats are read before handing over, because setMimeData() takes ownership of data.
    const QStringList formats = data->formats();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    const QMimeData *held = clipboard->mimeData();
    // Success means the clipboard now offers the first format; data with no formats counts as a
    // failure.
    return held && !formats.isEmpty() && held->hasFormat(formats.first());
}

// The help file opens in one help window of ours, kept while it stays open
// and replaced when another help file is asked for.
HelpWindow *DesktopPlatform::helpWindow(const QString &helpFile)
{
    // Made absolute so a relative and an absolute spelling of the same file reuse one window.
    const QString path = QFileInfo(helpFile).absoluteFilePath();
    // m_help turns null once the window closes and deletes itself, so a closed window is built
    // again.
    if (m_help && m_helpFile == path)
        return m_help;
    std::unique_ptr<HelpBook> book = HelpBook::open(path);
    // A help file that fails to open leaves the current window and its path unchanged.
    if (!book)
        return nullptr;
    delete m_help;
    m_help = new HelpWindow(std::move(book));
    m_help->setAttribute(Qt::WA_DeleteOnClose);
    m_helpFile = path;
    return m_help;
}

bool DesktopPlatform::showHelp(
    QWidget *, const QString &helpFile, HelpCommand command, const QString &key)
{
    // Quit needs no help file: it closes any open window and always reports success.
    if (command == HelpCommand::Quit) {
        if (m_help)
            m_help->close();
        return true;
    }
    HelpWindow *window = helpWindow(helpFile);
    if (!window)
        return false;
    switch (command) {
    case HelpCommand::Contents:
        window->showContents();
        break;
    case HelpCommand::Search:
        window->showIndex(key);
        break;
    case HelpCommand::Context:
        // The context key is a number written as text; text that is not a number gives 0.
        window->showContext(key.toInt());
        break;
    case HelpCommand::Keyword:
        window->showKeyword(key);
        break;
    case HelpCommand::Quit:
        break;
    }
    // Every command except Quit shows the window and brings it to the front.
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool DesktopPlatform::openUrl(const QString &url)
{
    // fromUserInput() turns a bare host name or a local path into a full URL.
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

bool DesktopPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    // Returns whether the program could be started; it is not waited for.
    return QProcess::startDetached(program, arguments);
}

LockKeys DesktopPlatform::lockKeys() const
{
#ifdef VELTRO_HAVE_XCB
    // Without an X11 connection, whether on another platform or with no application, a
    // default-constructed LockKeys is returned.
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return {};
    xcb_query_pointer_reply_t *reply
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return {};
    // The first member is set to true only on this path, where the state was read from the server;
    // the other two come from the pointer query's modifier mask.
    const LockKeys keys {
        true, (reply->mask & XCB_MOD_MASK_LOCK) != 0, (reply->mask & XCB_MOD_MASK_2) != 0};
    // The reply is allocated by xcb and must be freed by the caller.
    free(reply);
    return keys;
#else
    return {};
#endif
}

void DesktopPlatform::beep()
{
    QApplication::beep();
}
