#pragma once

#include "analysis/core/GraphFileTypes.h"
#include "analysis/core/GraphImageOptions.h"
#include "analysis/ui/GraphPicture.h"

#include <QString>
#include <functional>

class GraphChart;
class ImageOptionsDialog;
class QWidget;

// The graph window's print, clipboard and file commands. The chart is
// printed through the print dialog, scaled to the page; copied to the
// clipboard as a bitmap or a metafile; written to a file of one of eight
// kinds, after the image options for JPEG and PNG and the save dialog.
// A cancelled dialog ends a command silently; a failure shows "Unable to
// copy to clipboard." or "Unable to create file.". The image options live
// as long as the exporter (the graph window).
class GraphExporter
{
public:
    // Shows the image options dialog and returns when it has closed. By
    // default modal over the owner.
    using OptionsRunner = std::function<void(ImageOptionsDialog &)>;

    GraphExporter(GraphChart *chart, QWidget *owner, const QString &appDir);

    // Runs the command of a tool; false when the tool is not an export one.
    bool run(const QString &tool);

    void printGraph();
    void previewGraph();
    void copyToClipboard(ClipboardPicture picture);
    void copyToFile(GraphFileKind kind);

    const GraphImageOptions &imageOptions() const { return m_options; }
    void setOptionsRunner(OptionsRunner runner) { m_runOptions = std::move(runner); }

    // The chart as it is drawn now, at its size on screen.
    GraphPicture picture() const;

private:
    void askImageOptions(bool jpeg);
    void warn(TextId message) const;

    GraphChart *m_chart;
    QWidget *m_owner;
    QString m_appDir;
    GraphImageOptions m_options;
    OptionsRunner m_runOptions;
};
