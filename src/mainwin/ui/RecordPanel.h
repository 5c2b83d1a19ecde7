#pragma once

#include "mainwin/core/RecordField.h"
#include "mainwin/core/RecordLabel.h"
#include "mainwin/ui/DateBox.h"

#include <QFrame>
#include <QList>

class QGroupBox;
class QLabel;
class QRadioButton;

// The record view (object name fraHolder): one control per field of the current
// workout, placed at fixed positions of a designed panel and kept in
// proportion by the main window's ProportionalResizer objects as the panel changes
// size. Controls that form a numbered series carry the series' name and
// their index as object name ("txtdbRecord0" … "txtdbRecord8", "lblRecord0"
// … "lblRecord14", "optWorkType0", "optWorkType1") and the index in the
// dynamic property "Index"; captions are Tags of the string table. The text
// boxes are addressed by their RecordField (numbered in the series by
// RecordFields::boxIndex()), the labels by their RecordLabel; the number
// boxes take one line each, location, workout and comments several.
//
// The panel only shows; binding, key filters and the rules of editing
// belong to the record editing.
class RecordPanel : public QFrame
{
    Q_OBJECT
public:
    explicit RecordPanel(QWidget *parent = nullptr);

    // The panel's designed size, the one its controls' positions refer to.
    static QSize designSize();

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

    // The children the proportional resizing moves: the nine boxes, the
    // fifteen labels, the date picker, the workout-type frame and the sport
    // picture.
    QList<QWidget *> stretchedControls() const;
    QList<QWidget *> workoutTypeButtons() const;

    // Sport picture and workout type cleared, the boxes emptied; everything
    // disabled and the boxes in the button-face colour. enableAll() undoes
    // the disabling and gives the boxes the window colour back.
    void clearAndDisable();
    void enableAll();

    void setWeightVisible(bool visible);
    void setHeartRateVisible(bool visible);

Q_SIGNALS:
    // The panel changed size, or showed again after a time out of sight.
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLabels();
    void buildBoxes();
    void buildDateAndType();
    void buildSport();
    void setBoxColours(bool enabled);

    QList<QWidget *> m_boxes;
    QList<QLabel *> m_labels;
    DateBox *m_date = nullptr;
    QGroupBox *m_workoutType = nullptr;
    QList<QRadioButton *> m_types;
    QLabel *m_sport = nullptr;
};
