#include "app/DesktopPlatform.h"
#include "app/Settings.h"
#include "mainwin/frmVelt.h"

#include <QApplication>
#include <memory>

namespace {

// The start-up sequence: the main window is made and loaded, then shown.
// The window returned lives until the application's event loop ends.
std::unique_ptr<frmVelt> Main()
{
    auto window = std::make_unique<frmVelt>();
    window->Load();
    window->show();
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
