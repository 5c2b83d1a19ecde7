/*
 * Carries out the graph window's export commands on a live chart, with run mapping a tool name to
 * print, preview, clipboard copy or file copy. Each command builds a GraphPicture from the chart
 * at its current size and passes its output to the platform's printer, preview, clipboard or save
 * path. Image options from the JPEG and PNG dialog stay in the exporter and are reused by later
 * commands. Exceptions inside a command are caught and reported over the owner window.
 */
#include "analysis/ui/GraphExporter.h"

#include "analysis/ui/ChartPrintDocument.h"
#include "analysis/ui/GraphChart.h"
#include "analysis/ui/ImageOptionsDialog.h"
#include "app/core/AppError.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"

#include <QMimeData>

namespace {

// The size a chart that was never laid out is drawn at.
const QSize FallbackSize(800, 600);

// Vectorized and no-caching modes are both set so the chart is drawn as shapes, not from cached
// pixmaps, which keeps SVG, PDF and metafile output scalable.
void paintChart(GraphChart *chart, QPaintDevice &device, const QSize &size)
{
    QCPPainter painter(&device);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    chart->toPainter(&painter, size.width(), size.height());
}

} // namespace

GraphExporter::GraphExporter(GraphChart *chart, QWidget *owner, const QString &appDir)
    : m_chart(chart)
    , m_owner(owner)
    , m_appDir(appDir)
    , m_runOptions([](ImageOptionsDialog &dialog) {
        // The default runner shows the options dialog modal through the platform; setOptionsRunner
        // can replace it.
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    })
{
}

bool GraphExporter::run(const QString &tool)
{
    // Print tools are matched first, then clipboard forms, then file kinds; any other tool returns
    // false and is left to the caller.
    if (tool == QLatin1String(GraphFileTypes::PrintTool))
        printGraph();
    else if (tool == QLatin1String(GraphFileTypes::PrintPreviewTool))
        previewGraph();
    else if (const auto picture = GraphFileTypes::clipboardPictureOf(tool))
        copyToClipboard(*picture);
    else if (const auto kind = GraphFileTypes::fileKindOf(tool))
        copyToFile(*kind);
    else
        return false;
    return true;
}

GraphPicture GraphExporter::picture() const
{
    // An empty size means the chart was never laid out, so it is drawn at 800 by 600. The lambda
    // keeps only the chart pointer, so each encode redraws the chart as it is then, at the size
    // taken here.
    const QSize size = m_chart->size().isEmpty() ? FallbackSize : m_chart->size();
    GraphChart *chart = m_chart;
    return GraphPicture(
        size, [chart](QPaintDevice &device, const QSize &at) { paintChart(chart, device, at); });
}

void GraphExporter::warn(TextId message) const
{
    showMessage(Strings::text(message), MsgStyle::Exclamation, QString(), m_owner);
}

void GraphExporter::printGraph()
{
    try {
        Platform &platform = Platform::instance();
        // A cancelled printer dialog returns before anything is drawn; the chart then goes to the
        // print document as SVG.
        const std::optional<PrintSetup> setup = platform.choosePrinter(m_owner, PrintSetup());
        if (!setup)
            return;
        Hourglass hourglass;
        const GraphPicture chart = picture();
        ChartPrintDocument document(
            m_chart->headerText(), chart.encode(GraphFileKind::Svg, m_options), chart.size());
        platform.print(m_owner, *setup, document);
    } catch (const std::exception &error) {
        reportError(error, m_owner);
    }
}

void GraphExporter::previewGraph()
{
    try {
        Hourglass hourglass;
        const GraphPicture chart = picture();
        ChartPrintDocument document(
            m_chart->headerText(), chart.encode(GraphFileKind::Svg, m_options), chart.size());
        // The wait cursor ends once the document is built, before the preview is shown.
        hourglass.restore();
        Platform::instance().printPreview(m_owner, document);
    } catch (const std::exception &error) {
        reportError(error, m_owner);
    }
}

void GraphExporter::copyToClipboard(ClipboardPicture form)
{
    try {
        Hourglass hourglass;
        QMimeData *data = picture().clipboardData(form);
        // A null result means no bitmap could be made; that and a refused clipboard end in the
        // same warning.
        const bool copied = data && Platform::instance().setClipboardData(data);
        hourglass.restore();
        if (!copied)
            warn(TextId::UnableToCopyToClipboard);
    } catch (const std::exception &error) {
        reportError(error, m_owner);
    }
}

void GraphExporter::askImageOptions(bool jpeg)
{
    ImageOptionsDialog dialog(jpeg, m_owner);
    m_runOptions(dialog);
    dialog.writeTo(m_options);
}

void GraphExporter::copyToFile(GraphFileKind kind)
{
    try {
        // Only JPEG and PNG ask for options, before the save dialog, so the new options are stored
        // even when the save is then cancelled.
        if (kind == GraphFileKind::Jpeg || kind == GraphFileKind::Png)
            askImageOptions(kind == GraphFileKind::Jpeg);
        const GraphFileType &type = GraphFileTypes::of(kind);
        FileDialogRequest request;
        request.owner = m_owner;
        request.defaultExt = Strings::text(type.extension);
        request.filter = Strings::text(type.filter);
        request.flags = FileDialogFlag::HideReadOnly;
        request.initialDir = m_appDir;
        const auto chosen = Platform::instance().saveFile(request);
        if (!chosen)
            return; // a cancelled dialog ends the copy silently
        Hourglass hourglass;
        const bool written = picture().writeFile(chosen->fileName, kind, m_options);
        hourglass.restore();
        if (!written)
            warn(TextId::UnableToCreateFile);
    } catch (const std::exception &error) {
        reportError(error, m_owner);
    }
}
