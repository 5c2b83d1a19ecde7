#pragma once

#include <QList>
#include <QString>

class CommandBand;
class CommandTool;
class QMainWindow;

// What a band and the customisation dialog read of the command bar they
// belong to. They report back through their own signals, which the bar
// connects; neither of them knows the bar itself.
class CommandBarView
{
public:
    virtual ~CommandBarView() = default;

    virtual QMainWindow *host() const = 0;
    virtual CommandTool *tool(const QString &name) const = 0;
    virtual QList<CommandTool *> tools() const = 0;
    virtual CommandBand *band(const QString &name) const = 0;
    virtual QList<CommandBand *> bands() const = 0;
    // The bar's own tool behind every toolbar's "more tools" button.
    virtual CommandTool *moreToolsTool() const = 0;
    virtual bool displayToolTips() const = 0;
};
