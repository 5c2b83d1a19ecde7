#pragma once

#include <QObject>

class QWidget;
class RecordPanel;

// The record view's double clicks: the weight and heart-rate boxes ask for
// their field's graph, the workout box for the workout's details. The
// three boxes of several lines also take part in drag and drop of plain
// text: they drag their selection and insert dropped text where it falls.
class RecordViewMouse : public QObject
{
    Q_OBJECT
public:
    explicit RecordViewMouse(RecordPanel *panel, QObject *parent = nullptr);

Q_SIGNALS:
    void weightGraph();
    void heartRateGraph();
    void details();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QWidget *clickTarget(QWidget *box);

    QWidget *m_weight;
    QWidget *m_heartRate;
    QWidget *m_workout;
};
