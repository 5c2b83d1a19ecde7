#pragma once

#include <QWidget>

struct InsightOptions;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QTableWidget;
class SportList;

// The Insight page: the resting and maximum heart rates and the female
// constant of the heart-rate load, the time constants of fitness and
// fatigue, each sport's intensity factor for workouts without a heart rate,
// and the one-repetition-maximum formula. It edits the dialog's working
// copy; the dialog stores it on apply.
class InsightPage : public QWidget
{
    Q_OBJECT
public:
    InsightPage(InsightOptions &options, const SportList &sports, QWidget *parent = nullptr);

    QSpinBox *restBox() const { return m_rest; }
    QSpinBox *maxBox() const { return m_max; }
    QTableWidget *intensityTable() const { return m_intensity; }

private:
    QWidget *heartRateFrame();
    QWidget *timeFrame();
    QWidget *intensityFrame(const SportList &sports);
    QWidget *formulaFrame();

    InsightOptions &m_options;
    QSpinBox *m_rest = nullptr;
    QSpinBox *m_max = nullptr;
    QTableWidget *m_intensity = nullptr;
};
