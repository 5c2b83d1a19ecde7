#pragma once

#include "app/core/Platform.h"

#include <QPointer>
#include <memory>

class QFileDialog;
class PrintDocument;
class QPrinter;
class HelpWindow;

// The platform of the running application: Qt's message box, file, colour,
// font and print dialogs, the clipboard, the desktop's URL handler and detached
// processes. Creating one installs it as Platform::instance(); destroying it
// puts back whatever was installed before. Create it after the QApplication
// and destroy it before, since it may own the help window.
class DesktopPlatform : public Platform
{
public:
    DesktopPlatform();
    ~DesktopPlatform() override;

    MsgResult messageBox(
        QWidget *owner, const QString &text, MessageStyle style, const QString &caption) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest &request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) override;
    std::optional<qint32> chooseColor(QWidget *owner, qint32 initial) override;
    std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial) override;
    std::optional<QString> inputBox(
        QWidget *owner, const QString &prompt, const QString &title) override;
    std::optional<PrintSetup> choosePrinter(QWidget *owner, const PrintSetup &initial) override;
    bool print(QWidget *owner, const PrintSetup &setup, PrintDocument &document) override;
    bool printPreview(QWidget *owner, PrintDocument &document) override;
    std::optional<QString> chooseFolder(
        QWidget *owner, const QString &title, const QString &initialDir) override;
    // The application's current printer, which print dialogs start from.
    QPrinter &currentPrinter();
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    void setClipboardImage(const QImage &image) override;
    bool setClipboardData(QMimeData *data) override;
    bool showHelp(
        QWidget *owner, const QString &helpFile, HelpCommand command, const QString &key) override;
    bool openUrl(const QString &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    void beep() override;
    // Read from the X server's modifier state: Lock is Caps Lock, Mod2 the
    // modifier Num Lock is bound to on every common keyboard map.
    LockKeys lockKeys() const override;

    // "desc|pattern|desc|pattern" as the string table writes filters, turned
    // into Qt name filters ("desc (pattern pattern)"), one per pair.
    static QStringList nameFilters(const QString &filter);

private:
    void prepare(QPrinter &printer, const QString &printerName, const PrintDocument &document);
    std::optional<FileDialogResult> runFileDialog(const FileDialogRequest &request, bool save);
    HelpWindow *helpWindow(const QString &helpFile);

    Platform *m_previous = nullptr;
    QPointer<HelpWindow> m_help;
    QString m_helpFile;
    std::unique_ptr<QPrinter> m_printer;
};
