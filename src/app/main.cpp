#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltro"));
    QApplication::setOrganizationName(QStringLiteral("Veltro"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRO_VERSION));
    QLabel placeholder(QStringLiteral("Veltro"));
    placeholder.setWindowTitle(QStringLiteral("Veltro [Data View]"));
    placeholder.resize(630, 455);
    placeholder.show();
    return app.exec();
}
