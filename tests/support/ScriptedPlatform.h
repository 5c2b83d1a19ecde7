#pragma once

#include "app/core/Platform.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QVariant>

// A platform for tests: it records every message box and dialog the program
// asked for and answers from queues the test filled beforehand. A message box
// with no queued answer is answered with its default button; a dialog with no
// queued answer is cancelled. Nothing modal ever opens.
class ScriptedPlatform : public Platform
{
public:
    struct Message
    {
        QString text;
        MessageStyle style;
        QString caption;
        QWidget *owner = nullptr;
    };

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // Scripting
    void answerNextMessage(MsgResult result) { m_messageAnswers.enqueue(result); }
    void answerNextFile(const QString &fileName, int filterIndex = 1);
    void cancelNextFile() { m_fileAnswers.enqueue(std::nullopt); }
    void answerNextColor(std::optional<qint32> color) { m_colorAnswers.enqueue(color); }
    void answerNextFont(std::optional<QFont> font) { m_fontAnswers.enqueue(font); }
    void answerNextInput(std::optional<QString> text) { m_inputAnswers.enqueue(text); }
    void answerNextPrinter(std::optional<PrintSetup> setup) { m_printerAnswers.enqueue(setup); }
    void answerNextFolder(std::optional<QString> folder) { m_folderAnswers.enqueue(folder); }

    // What was seen
    QList<Message> messages;
    QList<FileDialogRequest> fileRequests;
    QList<PrintSetup> printRequests;
    // Input boxes: prompt and title of each.
    QList<QStringList> inputRequests;
    // Print jobs: each setup, the document's name and its pages drawn into a
    // PDF in memory, as a PDF printer would have them.
    struct PrintJob
    {
        PrintSetup setup;
        QString documentName;
        int pages = 0;
        QByteArray pdf;
    };
    QList<PrintJob> printJobs;
    bool printerOpens = true; // what print() finds
    // Previews, drawn as print jobs are; previewPrints is what the user does
    // in the preview (true: prints from it).
    QList<PrintJob> previewJobs;
    bool previewPrints = false;
    // Folder choosers: the title of each.
    QStringList folderRequests;
    QList<QString> helpRequests;
    QList<QString> openedUrls;
    QList<QStringList> startedPrograms;
    QString clipboard;
    QImage clipboardImageValue;
    QMap<QString, QByteArray> clipboardData; // by MIME type
    bool clipboardTakes = true;
    bool programsStart = true; // what startProgram answers
    int beeps = 0;
    // What lockKeys() answers.
    LockKeys lockKeyState {true, false, false};

    QStringList messageTexts() const;
    void clear();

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
    void setClipboardText(const QString &text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    void setClipboardImage(const QImage &image) override { clipboardImageValue = image; }
    // Keeps each type's bytes and the image; answers clipboardTakes.
    bool setClipboardData(QMimeData *data) override;
    bool showHelp(
        QWidget *owner, const QString &helpFile, HelpCommand command, const QString &key) override;
    bool openUrl(const QString &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    void beep() override { ++beeps; }
    LockKeys lockKeys() const override { return lockKeyState; }
    // Records the window's object name and hands the window to modalScript,
    // when set, in place of running it.
    void runModal(QObject &window, const std::function<void()> &run) override;
    QStringList modalWindows;
    std::function<void(QObject &)> modalScript;

private:
    std::optional<FileDialogResult> nextFile(const FileDialogRequest &request);
    static PrintJob render(const PrintSetup &setup, PrintDocument &document);

    QQueue<MsgResult> m_messageAnswers;
    QQueue<std::optional<FileDialogResult>> m_fileAnswers;
    QQueue<std::optional<qint32>> m_colorAnswers;
    QQueue<std::optional<QFont>> m_fontAnswers;
    QQueue<std::optional<PrintSetup>> m_printerAnswers;
    QQueue<std::optional<QString>> m_inputAnswers;
    QQueue<std::optional<QString>> m_folderAnswers;
    Platform *m_previous = nullptr;
};
