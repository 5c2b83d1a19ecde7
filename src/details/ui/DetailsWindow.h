#pragma once

#include "details/core/DetailLayout.h"
#include "details/core/DetailNames.h"
#include "details/core/DetailsContext.h"

#include <QDialog>
#include <array>

class DataControl;
class DetailGridModel;
struct PointGraph;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The workout details window (frmSplits): the splits or exercises of one
// workout in a grid, and a row of boxes below it that edits one of them at a
// time. The mode follows the workout's sport. The rows come from an
// updatable result of the workout's details, held by the window's own data
// control, which asks for the validation of a split before it is stored.
//
// A detail graph (a double click on a value box or on the pace) is opened
// here and handed on through detailGraph(); the owner shows it.
class DetailsWindow : public QDialog
{
    Q_OBJECT
public:
    DetailsWindow(
        const DetailsContext &context, const DetailPrintOptions &print, QWidget *owner = nullptr);
    ~DetailsWindow() override;

    const DetailLayout &layout() const { return m_layout; }
    DataControl *dataControl() const { return m_data; }
    // Set while the last split checked failed its validation.
    bool detailInvalid() const { return m_detailInvalid; }

    // The commands of the buttons, as a click runs them.
    void insertRow();
    void saveRow();
    void deleteRow();
    void printRows();
    void previewRows();
    QString printHeader() const;
    // The detail graph of value box `field` (0 to 4), or of the pace (5).
    void openDetailGraph(int field);

    void done(int result) override;

    qint64 workoutNumber() const { return m_context.workoutNumber; }

Q_SIGNALS:
    void detailGraph(const PointGraph &graph);
    // A row was stored (by Save, or on leaving it).
    void rowStored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QWidget *buildEditRow();
    QWidget *buildButtons();
    void applyMode();
    void setUpGrid();
    void fitToGrid();
    void openRows();
    void loadNames();

    void showValues();
    void boxEdited(int box);
    void nameEdited();
    void showPace();
    void validate(int action, bool save, bool *cancel);
    void updateButtons();
    void setEditEnabled(bool enabled);
    void selectCurrentRow();
    void gridRowChosen(int row);
    bool filterKey(int box, QKeyEvent *event);
    void completeName();
    bool storePendingRow();
    bool editable() const;
    QString boxText(int box) const;
    void focusBox(int box);
    void reportFailure(const std::exception &error);

    DetailsContext m_context;
    DetailPrintOptions m_print;
    DetailLayout m_layout;
    DetailNames m_names;
    DataControl *m_data = nullptr;
    DetailGridModel *m_model = nullptr;

    QTableView *m_grid = nullptr;
    QComboBox *m_nameBox = nullptr;
    std::array<QLineEdit *, DetailLayout::BoxCount> m_boxes {};
    std::array<QLabel *, DetailLayout::BoxCount + 1> m_captions {};
    QLabel *m_paceCaption = nullptr;
    QLabel *m_pace = nullptr;
    QLabel *m_totalTime = nullptr;
    QLabel *m_workNumber = nullptr;
    std::array<QPushButton *, 5> m_buttons {};
    QPushButton *m_previewButton = nullptr;

    bool m_loading = false;
    bool m_detailInvalid = false;
};
