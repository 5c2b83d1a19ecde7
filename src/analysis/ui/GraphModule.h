#pragma once

#include <QString>
#include <memory>

class GraphDisplay;
class QWidget;
class Settings;
class SportList;

// The graph windows, their chart library and the picture writers are a
// module of their own, veltro-graphs.so, loaded the first time a graph is
// asked for, so that starting the program does not wait for them. The
// module is looked for in ../lib/veltro beside the program's folder, which
// holds in the build tree and under the install prefix alike; a program
// linked with the module (the tests) uses it as it is.
class GraphModule
{
public:
    static constexpr const char *FileName = "veltro-graphs.so";
    static constexpr const char *Folder = "../lib/veltro";
    static constexpr const char *Factory = "veltroCreateGraphWindow";

    // A new graph window. Throws AppError, naming the module and why, when
    // the module cannot be loaded from folder (by default the one above).
    static std::unique_ptr<GraphDisplay> open(const SportList &sports, const Settings &settings,
        const QString &appDir, QWidget *owner, const QString &folder = defaultFolder());

    static QString defaultFolder();
};
