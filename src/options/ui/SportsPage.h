#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class SportImageList;
class SportOptions;

// The Sports page: the working sport list with its icon, distance, pace,
// primary and repetitions choices, adding and removing user sports, and the
// sport imported activities of unknown sport go to. The rules are
// SportOptions'; the page shows them and passes the clicks on.
class SportsPage : public QWidget
{
    Q_OBJECT
public:
    SportsPage(SportOptions &sports, const SportImageList &images, const QString &appDir,
        bool metric, QWidget *parent = nullptr);

    // The unit captions of the distance and pace options.
    void setMetric(bool metric);

private:
    void build();
    void setReadingTabOrder();
    QGroupBox *makeOptions(
        const char *frameName, int caption, const char *array, QList<QRadioButton *> &buttons);
    void refill(int selected);
    void showSport(int position);
    void showIcon(int position);
    int selected() const;
    void addSport();
    void removeSport();
    void browse();
    void chooseLength(int length);

    SportOptions &m_sports;
    const SportImageList &m_images;
    QString m_appDir;
    bool m_showing = false;

    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_browse = nullptr;
    QLabel *m_icon = nullptr;
    QGroupBox *m_distanceFrame = nullptr;
    QGroupBox *m_paceFrame = nullptr;
    QList<QRadioButton *> m_distance;
    QList<QRadioButton *> m_pace;
    QCheckBox *m_primary = nullptr;
    QCheckBox *m_splitType = nullptr;
    QComboBox *m_unknownSport = nullptr;
};
