#pragma once

#include <QObject>
#include <memory>

class WindowSizeLimits;
class CommandBar;
class QMainWindow;
class RecordPanel;
class Settings;
class GridPage;

// The main window's size and shape: the window's size limits
// (WindowSizeLimits), the optional Weight and Heart Rate fields, and the
// placement kept between runs. The record panel lays out its own controls.
class MainWindowLayout : public QObject
{
    Q_OBJECT
public:
    // Gives the window its designed size.
    MainWindowLayout(QMainWindow *window, CommandBar *bar, RecordPanel *panel, GridPage *grid);
    ~MainWindowLayout() override;

    WindowSizeLimits *minMax() const { return m_minMax.get(); }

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
    QMainWindow *m_window;
    CommandBar *m_bar;
    RecordPanel *m_panel;
    GridPage *m_grid;
    std::unique_ptr<WindowSizeLimits> m_minMax;
};
