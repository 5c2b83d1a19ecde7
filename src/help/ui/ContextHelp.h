#pragma once

#include "help/core/HelpContext.h"

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

// Context help for every window of the application: F1 shows the topic of the
// control with the focus, or of its window; Shift+F1 enters What's This mode,
// where a click on a control shows its topic. A control names its topic with
// the property "helpContext" (HelpContexts::Property), a window by its object
// name (HelpContexts::forWindow). Topics open through the platform's help, on
// the help file given. Installed once on the application by the main window.
class ContextHelp : public QObject
{
    Q_OBJECT
public:
    explicit ContextHelp(const QString &helpFile, QObject *parent = nullptr);

    void setHelpFile(const QString &helpFile) { m_helpFile = helpFile; }
    QString helpFile() const { return m_helpFile; }

    // The number of the nearest control from `widget` up to its window that
    // has one, else the window's; 0 when none has.
    static int contextOf(const QWidget *widget);
    static int ownContext(const QWidget *widget);
    static void setContext(QWidget *widget, int number);
    // Gives the controls of `window` named in the table their topics.
    static void assign(QWidget *window, const QHash<QString, HelpContext> &controls);

    // Opens the topic of `widget`; false when it has none or help failed.
    bool showHelpFor(QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QWidget *widget, QEvent *event);

    QString m_helpFile;
};
