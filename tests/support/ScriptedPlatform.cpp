/*
 * Installs itself as the platform while it lives; the constructor installs it and the destructor
 * restores the previous one, so sessions must end in the reverse order they began. Each dialog or
 * message call appends what was asked to a public list and answers from the front of a queue the
 * test filled, with a default when the queue is empty. Printing and preview render the document
 * into an in-memory PDF, so a test can count its pages and read its output.
 */
#include "ScriptedPlatform.h"

#include <QMimeData>
#include <memory>

#include "app/core/PrintDocument.h"

#include <QBuffer>
#include <QObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// Taken before setInstance so the destructor can restore it; null when no platform was installed.
ScriptedPlatform::ScriptedPlatform()
    : m_previous(Platform::hasInstance() ? &Platform::instance() : nullptr)
{
    Platform::setInstance(this);
}

// The run callback is never invoked, so no event loop starts; modalScript, when set, plays the
// user's part with the window.
void ScriptedPlatform::runModal(QObject &window, const std::function<void()> &)
{
    modalWindows << window.objectName();
    if (modalScript)
        modalScript(window);
}

ScriptedPlatform::~ScriptedPlatform()
{
    Platform::setInstance(m_previous);
}

void ScriptedPlatform::answerNextFile(const QString &fileName, int filterIndex)
{
    // The single name also fills the list of chosen files, so a scripted answer selects exactly
    // one file.
    m_fileAnswers.enqueue(FileDialogResult {fileName, filterIndex, {fileName}});
}

QStringList ScriptedPlatform::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

// Only the records are emptied; queued answers, modalWindows, the clipboard contents and the flags
// keep their values.
void ScriptedPlatform::clear()
{
    messages.clear();
    fileRequests.clear();
    printRequests.clear();
    inputRequests.clear();
    printJobs.clear();
    previewJobs.clear();
    folderRequests.clear();
    helpRequests.clear();
    openedUrls.clear();
    startedPrograms.clear();
    beeps = 0;
}

// Rows are indexed by the style's buttons and columns by its default button; for example, buttons
// 3 and default 2 give answers[3][2], Cancel. Anything outside the table answers Ok.
static MsgResult defaultAnswer(MessageStyle style)
{
    const int buttons = int(buttonsOf(style));
    const int defaultIndex = defaultButtonOf(style);
    static const MsgResult answers[][3] = {
        {MsgResult::Ok, MsgResult::Ok, MsgResult::Ok},
        {MsgResult::Ok, MsgResult::Cancel, MsgResult::Cancel},
        {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore},
        {MsgResult::Yes, MsgResult::No, MsgResult::Cancel},
        {MsgResult::Yes, MsgResult::No, MsgResult::No},
        {MsgResult::Retry, MsgResult::Cancel, MsgResult::Cancel},
    };
    if (buttons > 5 || defaultIndex > 2)
        return MsgResult::Ok;
    return answers[buttons][defaultIndex];
}

MsgResult ScriptedPlatform::messageBox(
    QWidget *owner, const QString &text, MessageStyle style, const QString &caption)
{
    messages.append(Message {text, style, caption, owner});
    return m_messageAnswers.isEmpty() ? defaultAnswer(style) : m_messageAnswers.dequeue();
}

std::optional<FileDialogResult> ScriptedPlatform::nextFile(const FileDialogRequest &request)
{
    fileRequests.append(request);
    // Open and save dialogs draw from one queue, so answers are used in the order the program
    // asks; an empty queue and a queued cancel both give nullopt.
    return m_fileAnswers.isEmpty() ? std::nullopt : m_fileAnswers.dequeue();
}

std::optional<FileDialogResult> ScriptedPlatform::openFile(const FileDialogRequest &request)
{
    return nextFile(request);
}

std::optional<FileDialogResult> ScriptedPlatform::saveFile(const FileDialogRequest &request)
{
    return nextFile(request);
}

std::optional<qint32> ScriptedPlatform::chooseColor(QWidget *, qint32)
{
    return m_colorAnswers.isEmpty() ? std::nullopt : m_colorAnswers.dequeue();
}

std::optional<QFont> ScriptedPlatform::chooseFont(QWidget *, const QFont &)
{
    return m_fontAnswers.isEmpty() ? std::nullopt : m_fontAnswers.dequeue();
}

std::optional<QString> ScriptedPlatform::inputBox(
    QWidget *, const QString &prompt, const QString &title)
{
    inputRequests.append({prompt, title});
    return m_inputAnswers.isEmpty() ? std::nullopt : m_inputAnswers.dequeue();
}

std::optional<PrintSetup> ScriptedPlatform::choosePrinter(QWidget *, const PrintSetup &initial)
{
    printRequests.append(initial);
    return m_printerAnswers.isEmpty() ? std::nullopt : m_printerAnswers.dequeue();
}

ScriptedPlatform::PrintJob ScriptedPlatform::render(
    const PrintSetup &setup, PrintDocument &document)
{
    PrintJob job;
    job.setup = setup;
    job.documentName = document.documentName();
    QBuffer buffer(&job.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // The painter is scaled by 300/72, so the document draws in points onto a margin-free page
    // sized in points.
    constexpr int Resolution = 300;
    pdf.setResolution(Resolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), document.orientation(), QMarginsF()));
    QPainter painter(&pdf);
    painter.scale(Resolution / 72.0, Resolution / 72.0);
    document.start(pdf.pageLayout().fullRect(QPageLayout::Point).size());
    while (document.hasNextPage()) {
        // The writer already holds a first page, so a new page is added only before the second and
        // later ones.
        if (job.pages > 0)
            pdf.newPage();
        document.paintNextPage(painter);
        ++job.pages;
    }
    painter.end();
    buffer.close();
    return job;
}

bool ScriptedPlatform::print(QWidget *, const PrintSetup &setup, PrintDocument &document)
{
    // When printerOpens is false, nothing is rendered or recorded and the call reports failure.
    if (!printerOpens)
        return false;
    printJobs.append(render(setup, document));
    return true;
}

bool ScriptedPlatform::printPreview(QWidget *, PrintDocument &document)
{
    previewJobs.append(render(PrintSetup(), document));
    // The document is then rendered a second time after another start(), with a default setup.
    if (previewPrints)
        printJobs.append(render(PrintSetup(), document));
    return previewPrints;
}

std::optional<QString> ScriptedPlatform::chooseFolder(
    QWidget *, const QString &title, const QString &)
{
    folderRequests.append(title);
    return m_folderAnswers.isEmpty() ? std::nullopt : m_folderAnswers.dequeue();
}

bool ScriptedPlatform::showHelp(
    QWidget *, const QString &helpFile, HelpCommand command, const QString &key)
{
    helpRequests.append(
        helpFile + QLatin1Char('|') + QString::number(int(command)) + QLatin1Char('|') + key);
    return true;
}

bool ScriptedPlatform::openUrl(const QString &url)
{
    openedUrls.append(url);
    return true;
}

bool ScriptedPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    startedPrograms.append(QStringList {program} + arguments);
    return programsStart;
}

bool ScriptedPlatform::setClipboardData(QMimeData *data)
{
    // Ownership passes here: the data is deleted on every return, including when the clipboard
    // refuses it.
    const std::unique_ptr<QMimeData> owned(data);
    if (!clipboardTakes)
        return false;
    // Only this call's formats remain; the image is replaced only when the data holds one.
    clipboardData.clear();
    for (const QString &type : data->formats())
        clipboardData.insert(type, data->data(type));
    if (data->hasImage())
        clipboardImageValue = qvariant_cast<QImage>(data->imageData());
    return true;
}
