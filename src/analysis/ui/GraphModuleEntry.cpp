// The graph module's one entry point, looked up by name when the module is
// loaded (see GraphModule).

#include "analysis/ui/GraphWindow.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT GraphDisplay *veltroCreateGraphWindow(
    const SportList &sports, const Settings &settings, const QString &appDir, QWidget *owner)
{
    return new GraphWindow(sports, settings, appDir, owner);
}
