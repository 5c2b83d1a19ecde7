#pragma once

#include <QObject>
#include <memory>

class WindowSizeLimits;
class ProportionalResizer;
class CommandBar;
class QMainWindow;
class RecordPanel;
class Settings;
class RecordGridView;

// The main window's size and shape: the record panel's controls kept in
// proportion as it changes size (two ProportionalResizer objects: the panel, and the
// workout-type frame), the window's size limits (WindowSizeLimits), the optional
// Weight and Heart Rate fields, and the placement kept between runs.
class MainWindowLayout : public QObject
{
    Q_OBJECT
public:
    // Gives the window its designed size.
    MainWindowLayout(QMainWindow *window, CommandBar *bar, RecordPanel *panel, RecordGridView *grid);
    ~MainWindowLayout() override;

    WindowSizeLimits *minMax() const { return m_minMax.get(); }

    // Registers the panel's controls at their designed places.
    void registerStretch();
    // Limits made from the window's size at this moment: the designed one.
    void setSizeLimits();
    void showOptionalFields(bool weight, bool heartRate);
    // Shows or hides one optional field: its box and label, its grid group
    // and its graph command. A shown box is enabled as given.
    void setWeightShown(bool shown, bool enabled);
    void setHeartRateShown(bool shown, bool enabled);
    void place(const Settings &settings);
    void savePlacement(Settings &settings) const;

private:
    void stretchSoon();
    void stretch();

    QMainWindow *m_window;
    CommandBar *m_bar;
    RecordPanel *m_panel;
    RecordGridView *m_grid;
    std::unique_ptr<WindowSizeLimits> m_minMax;
    std::unique_ptr<ProportionalResizer> m_panelStretch;
    std::unique_ptr<ProportionalResizer> m_typeStretch;
    bool m_stretchPending = false;
};
