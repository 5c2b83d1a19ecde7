// veltro-report-memory: the memory a report export takes. Opens a workout
// file and the main window's record set (the table in date order), prints
// the resident memory, exports every workout with a shipped template, then
// prints the peak resident memory of the whole run. Run it under
// /usr/bin/time -v to see the same peak from outside.
//
//   veltro-report-memory FILE TYPE OUTPUT [TEMPLATE]
//
// TYPE is tsv, txt, dif, xls, htm, pdf or csv; TEMPLATE a file of the
// shipped templates (Velt32.rpt by default).

#include "app/core/OptionSettings.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "reports/core/ReportContext.h"
#include "reports/core/ReportExporter.h"
#include "reports/core/ReportRun.h"
#include "reports/core/TemplateParser.h"
#include "sports/core/SportLoader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A line of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double statusMegabytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A GUI application, as the program is (the PDF writer needs its fonts);
    // run it with QT_QPA_PLATFORM=offscreen.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: veltro-report-memory FILE TYPE OUTPUT [TEMPLATE]\n");
        return 2;
    }
    const QString templateName = args.value(4, QStringLiteral("Velt32.rpt"));
    std::optional<ReportFileType> type;
    for (const ReportFileTypeInfo &info : ReportFileTypes::all()) {
        if (args[2].compare(Strings::text(info.extension), Qt::CaseInsensitive) == 0)
            type = info.type;
    }
    if (!type) {
        std::fprintf(stderr, "unknown type %s\n", qPrintable(args[2]));
        return 2;
    }
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("bench.ini")));
    SportLoader loader;
    const LoadedSports loaded = loader.loadSports(settings);
    auto db = Database::open(args[1]);
    auto workouts = db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    workouts->moveFirst();
    std::printf("open: %.1f MB resident\n", statusMegabytes("VmRSS:"));
    QElapsedTimer timer;
    timer.start();
    ReportRun run(*db, *workouts,
        TemplateParser::load(QStringLiteral(VELTRO_TEMPLATES "/") + templateName),
        ReportContext::make(OptionSettings(), loaded.sports, args[1]), false);
    ReportExporter::write(run, *type, args[3]);
    std::printf("export: %.1f s, %d workouts, peak %.1f MB resident\n", timer.elapsed() / 1000.0,
        run.workoutCount(), statusMegabytes("VmHWM:"));
    return 0;
}
