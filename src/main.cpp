#include "app/ui/DesktopPlatform.h"
#include "app/core/Settings.h"
#include "mainwin/ui/frmVelt.h"
#include "misc/ui/frmBegin.h"
#include "misc/ui/frmTip.h"

#include <QApplication>
#include <memory>

namespace {

// The start-up sequence: the splash window while the main window loads, then
// the main window and, when the user wants it, the tip of the day. The window
// returned lives until the application's event loop ends.
std::unique_ptr<frmVelt> Main()
{
    auto splash = std::make_unique<frmBegin>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    auto window = std::make_unique<frmVelt>();
    window->Load();
    splash.reset();
    window->show();

    if (Settings::current().boolean(SettingsKey::ShowTipsAtStartup)) {
        const AppState &state = window->state();
        frmTip tip(state.DatabaseOpen ? state.DataFileName : QString(), window.get());
        tip.exec();
    }
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltro"));
    QApplication::setOrganizationName(QStringLiteral("Veltro"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRO_VERSION));
    DesktopPlatform platform;
    const std::unique_ptr<Settings> settings = Settings::openUserStore();
    Settings::setCurrent(settings.get());
    const std::unique_ptr<frmVelt> window = Main();
    return QApplication::exec();
}
