/*
 * Creates graph windows through a factory function found by name, either already linked into the
 * program or in a shared library loaded on first use. The factory found is kept in s_factory, so
 * later opens skip loading; a failed load leaves it null, and the next open tries again.
 */
#include "analysis/ui/GraphModule.h"

#include "TextId.h"

#include "analysis/ui/GraphDisplay.h"
#include "app/core/AppError.h"
#include "app/core/Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace {

// The error number of a library that could not be loaded.
constexpr int ErrorLoadingLibrary = 48;

using Factory = GraphDisplay *(*)(const SportList &, const Settings &, const QString &, QWidget *);

// Once found, the factory stays: the module is never unloaded.
Factory s_factory = nullptr;

Factory load(const QString &path, QString &problem)
{
    // A program linked with the module finds the factory here and never opens the file.
    if (void *linked = dlsym(RTLD_DEFAULT, GraphModule::Factory))
        return reinterpret_cast<Factory>(linked);
    // RTLD_NOW resolves every symbol at once, so a module with missing dependencies fails here
    // with dlerror's text rather than later.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        problem = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    if (void *found = dlsym(module, GraphModule::Factory))
        return reinterpret_cast<Factory>(found);
    problem = QString::fromLocal8Bit(dlerror());
    // A module without the factory is closed again, its error already kept for the message.
    dlclose(module);
    return nullptr;
}

} // namespace

std::unique_ptr<GraphDisplay> GraphModule::open(const SportList &sports, const Settings &settings,
    const QString &appDir, QWidget *owner, const QString &folder)
{
    if (!s_factory) {
        const QString path = QDir(folder).filePath(QLatin1String(FileName));
        QString problem;
        s_factory = load(path, problem);
        if (!s_factory)
            throw AppError(ErrorLoadingLibrary,
                Strings::text(TextId::GraphModuleMissing)
                    .arg(QDir::toNativeSeparators(QDir::cleanPath(path)), problem));
    }
    // The returned pointer owns the window the factory created with new.
    return std::unique_ptr<GraphDisplay>(s_factory(sports, settings, appDir, owner));
}

QString GraphModule::defaultFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(Folder));
}
