#pragma once

#include <QObject>

class OptionValues;
class QWidget;

// The General, Display, Totals and Print Details pages of the options
// dialog. Each control shows its working value when the pages are made and
// changes only that value.
class SettingsPages : public QObject
{
    Q_OBJECT
public:
    SettingsPages(OptionValues &values, QObject *parent = nullptr);

    QWidget *general() const { return m_general; }
    QWidget *display() const { return m_display; }
    QWidget *totals() const { return m_totals; }
    QWidget *print() const { return m_print; }

Q_SIGNALS:
    // The distance measure was clicked: true for metric.
    void metricChosen(bool metric);

private:
    QWidget *makeGeneral();
    QWidget *makeDisplay();
    QWidget *makeTotals();
    QWidget *makePrint();

    OptionValues &m_values;
    QWidget *m_general = nullptr;
    QWidget *m_display = nullptr;
    QWidget *m_totals = nullptr;
    QWidget *m_print = nullptr;
};
