#pragma once

#include "mainwin/core/RecordField.h"
#include "mainwin/core/RecordLabel.h"
#include "mainwin/ui/DateBox.h"

#include <QFrame>
#include <QList>

class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;

// The record view (object name fraHolder): one control per field of the
// current workout, laid out in a grid of caption and field columns. Boxes keep
// the height of their font (one line, or two for location, workout and
// comments at the least) and number boxes the width of their input limit; the
// extra width of a larger panel goes to the free-text boxes and, in
// proportion, to the columns, the extra height to the free-text boxes.
//
// Tab and Shift+Tab go round the view's boxes in the order they are read, top
// to bottom and left to right (date, distance, hours, minutes, seconds,
// workout type, weight, heart rate, location, workout, comments), skipping
// those hidden or disabled, and never leave the view.
//
// Controls that form a numbered series carry the series' name and their
// index as object name ("txtdbRecord0" … "txtdbRecord8", "lblRecord0" …
// "lblRecord14", "optWorkType0", "optWorkType1") and the index in the dynamic
// property "Index"; captions are Tags of the string table. The text boxes
// are addressed by their RecordField (numbered in the series by
// RecordFields::boxIndex()), the labels by their RecordLabel.
//
// The panel only shows; binding, key filters and the rules of editing
// belong to the record editing.
class RecordPanel : public QFrame
{
    Q_OBJECT
public:
    explicit RecordPanel(QWidget *parent = nullptr);

    // The field's box; the date picker for the date.
    QWidget *fieldEdit(RecordField field) const;
    QLabel *fieldLabel(RecordLabel label) const { return m_labels.value(int(label)); }
    DateBox *dateEdit() const { return m_date; }
    QGroupBox *workoutTypeGroup() const { return m_workoutType; }
    QRadioButton *workoutTypeButton(int index) const { return m_types.value(index); }
    QLabel *sportPicture() const { return m_sport; }

    // The text of a text box (not of the date picker).
    QString boxText(RecordField field) const;
    void setBoxText(RecordField field, const QString &text);

    // Sport picture and workout type cleared, the boxes emptied; everything
    // disabled and the boxes in the button-face colour. enableAll() undoes
    // the disabling and gives the boxes the window colour back.
    void clearAndDisable();
    void enableAll();

    void setWeightVisible(bool visible);
    void setHeartRateVisible(bool visible);

    // The boxes in their Tab order; of the workout type, its checked button.
    QList<QWidget *> tabChain() const;

protected:
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildLabels();
    void buildBoxes();
    void buildDateAndType();
    void buildSport();
    void buildLayout();
    void placeTopRows(QGridLayout *grid);
    void placeTextRows(QGridLayout *grid);
    void fitToFont();
    void setBoxColours(bool enabled);
    void setWindowTabOrder();

    QList<QWidget *> m_boxes;
    QList<QLabel *> m_labels;
    DateBox *m_date = nullptr;
    QGroupBox *m_workoutType = nullptr;
    QList<QRadioButton *> m_types;
    QLabel *m_sport = nullptr;
};
