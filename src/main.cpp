#include "app/core/CommandLine.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/ui/FontConfigWarmUp.h"
#include "app/ui/SvgIconEngine.h"
#include "db/core/MoveTrace.h"
#include "mainwin/ui/MainWindow.h"
#include "misc/ui/TipDialog.h"
#include "winutil/ui/DesktopPlatform.h"
#include "winutil/ui/LazyStandardIcons.h"
#include "winutil/ui/ScreenFit.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <memory>

namespace {

// The start-up sequence: the main window, loaded and shown and painted, then
// the database opened in it, then, when the user wants it, the tip of the
// day. No splash window: mapping and painting it first only put off the main
// window. The window returned lives until the application's event loop ends.
std::unique_ptr<MainWindow> Main(const QString &startFile)
{
    auto window = std::make_unique<MainWindow>();
    MoveTrace::attachIfAsked(window->dataControl());
    window->setStartFile(startFile);
    window->loadWindow();
    window->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The program's own mark; drawing it for the window system can wait
    // until the window is on the screen.
    QApplication::setWindowIcon(
        SvgIconEngine::icon(QStringLiteral(":/icons/misc/veltro-mark.svg")));
    window->openStartDatabase();

    if (Settings::current().boolean(SettingsKey::ShowTipsAtStartup)) {
        const AppState &state = window->state();
        TipDialog tip(state.databaseOpen() ? state.dataFileName() : QString(), window.get());
        Platform::instance().runModal(tip, [&tip] { tip.exec(); });
    }
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and mistakes are answered on the terminal before any
    // connection to a display is made.
    const CommandLine commandLine = CommandLine::parse(argc, argv);
    if (commandLine.action() != CommandLine::Action::Run) {
        const bool error = commandLine.action() == CommandLine::Action::Error;
        std::fputs(commandLine.output().toLocal8Bit().constData(), error ? stderr : stdout);
        return error ? 2 : 0;
    }
    // The fonts' configuration is read while the application connects to the
    // display; the window's first text waits for it.
    FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltro"));
    QApplication::setOrganizationName(QStringLiteral("Veltro"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veltro.Veltro"));
    QApplication::setStyle(new LazyStandardIcons(QApplication::style()->name()));
    DesktopPlatform platform;
    ScreenFit::watchApplication();
    const std::unique_ptr<Settings> settings = Settings::openUserStore();
    Settings::setCurrent(settings.get());
    fonts.wait();
    const std::unique_ptr<MainWindow> window = Main(commandLine.file());
    return QApplication::exec();
}
