#pragma once

#include "query/core/QueryBuilder.h"
#include "query/core/QueryChoices.h"

#include <QDialog>
#include <array>

class SportList;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QueryHost;

// The query-by-example dialog (frm_Query): eight criteria over the workouts,
// each with its controls shown while its box is ticked, an order, and Apply,
// which builds the query and has the host show its workouts. A query that
// matches nothing leaves the dialog open over the whole table; a query in
// force, an error and Cancel close it. Closing without a query in force
// always puts the shared order back to date.
//
// It receives the host, the sport list and the primary sport's position, and
// keeps nothing between openings.
class QueryByExampleDialog : public QDialog
{
    Q_OBJECT
public:
    enum Criterion { Date, WorkoutType, Sport, Distance, Time, Location, Workout, Comments };

    QueryByExampleDialog(
        QueryHost &host, const SportList &sports, int primarySport, QWidget *parent = nullptr);

    // What the controls ask for now.
    QueryChoices choices() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TextRow
    {
        QComboBox *comparison = nullptr;
        QLineEdit *text = nullptr;
    };

    void buildCriteria();
    void buildDateRow();
    void buildChoiceRows();
    void buildDistanceRow();
    void buildTimeRow();
    TextRow buildTextRow(Criterion criterion, const char *comboName, const char *boxName);
    void buildOrder();
    void buildButtons();
    void layOut();
    void fitToContents();
    void connectControls();
    void fillLists(int primarySport);

    void criterionToggled(Criterion criterion, bool ticked);
    void updateDistanceOrder();
    void refresh();
    void carryMinutes();
    void apply();
    void runQuery(const QString &statement);
    void closeOverWholeTable();
    void showWholeTable();
    void zeroEmptyTimeBoxes();
    QWidget *box(QueryBox which) const;
    bool ticked(Criterion criterion) const;
    QuerySortOrder order() const;

    QueryHost &m_host;
    const SportList &m_sports;

    std::array<QCheckBox *, 8> m_criteria {};
    std::array<QList<QWidget *>, 8> m_rowControls;
    QLabel *m_between = nullptr;
    QLabel *m_and = nullptr;
    std::array<QDateEdit *, 2> m_dates {};
    QComboBox *m_type = nullptr;
    QComboBox *m_sport = nullptr;
    QComboBox *m_distanceComparison = nullptr;
    QLineEdit *m_distance = nullptr;
    QComboBox *m_timeComparison = nullptr;
    QLabel *m_hoursLabel = nullptr;
    QLineEdit *m_hours = nullptr;
    QLabel *m_minutesLabel = nullptr;
    QLineEdit *m_minutes = nullptr;
    TextRow m_location;
    TextRow m_workout;
    TextRow m_comments;
    QLabel *m_incrementLabel = nullptr;
    QLineEdit *m_increment = nullptr;
    QGroupBox *m_orderFrame = nullptr;
    QButtonGroup *m_orderOptions = nullptr;
    QPushButton *m_apply = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_contents = nullptr;
    QPushButton *m_cancel = nullptr;
};
