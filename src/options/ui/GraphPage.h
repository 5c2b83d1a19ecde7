#pragma once

#include <QWidget>

class GraphOptions;
struct OptionSettings;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class Settings;

// The Graph page: the colour of each chart element, the patterns of the
// three lines, the point shape, double buffering, data holes, the default
// period and span of a graph, and "Use default settings", which removes the
// stored graph styles at once. The period and span are those of the
// dialog's working option values.
class GraphPage : public QWidget
{
    Q_OBJECT
public:
    GraphPage(GraphOptions &graph, OptionSettings &options, Settings &settings,
        QWidget *parent = nullptr);

private:
    void build();
    QWidget *makePeriodFrames();
    void setReadingTabOrder(QWidget *defaults);
    void showStyles();
    void selectElement(int element);
    void showElementColour();
    void chooseColourEntry(int index);
    void chooseCustomColour();
    void paintColourButton(qint32 colour);
    int element() const;
    void useDefaults();

    GraphOptions &m_graph;
    OptionSettings &m_options;
    Settings &m_settings;
    QListWidget *m_elements = nullptr;
    QComboBox *m_patterns = nullptr;
    QComboBox *m_shapes = nullptr;
    QComboBox *m_colours = nullptr;
    QPushButton *m_colourButton = nullptr;
    QCheckBox *m_doubleBuffered = nullptr;
    QCheckBox *m_holes = nullptr;
};
