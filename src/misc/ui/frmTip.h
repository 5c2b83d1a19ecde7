#pragma once

#include "misc/core/TipOfTheDay.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day, shown at start-up when the user wants it. Opening it
// ticks "Show Tips at Startup", which stores the setting at once as every
// click of the box does; with no database to open the getting-started tip
// comes first. The window is modal and discarded when it closes.
class frmTip : public QDialog
{
    Q_OBJECT

public:
    // dataFileName: the database that start-up is about to open, empty when
    // none. random: the source of tip choices, a clock-seeded one by default.
    explicit frmTip(const QString &dataFileName, QWidget *parent = nullptr,
        TipOfTheDay::RandomFraction random = {});

    const TipOfTheDay &tips() const { return m_tips; }

private:
    void buildControls();
    QWidget *buildTipPanel();
    void displayCurrentTip();
    void nextTipClicked();
    static void storeShowTips(bool show);

    TipOfTheDay m_tips;
    QLabel *m_tipText = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_nextTip = nullptr;
    QCheckBox *m_showAtStartup = nullptr;
};
