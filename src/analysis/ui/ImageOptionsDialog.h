#pragma once

#include "analysis/core/GraphImageOptions.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// The image options asked for before a JPEG or PNG graph file is written
// (frmGraphFile). For JPEG: gray scale, optimised compression, progressive
// and a quality slider, starting unchecked, checked, checked and 100 every
// time. For PNG: only "Interlaced", unchecked, under the caption "PNG
// Options". OK and the close box both keep what is shown.
class ImageOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    ImageOptionsDialog(bool jpeg, QWidget *owner);

    // Writes what the dialog shows into the options: the JPEG ones, or the
    // PNG one.
    void writeTo(GraphImageOptions &options) const;

    QCheckBox *option(int index) const { return m_options[index]; }
    QSlider *quality() const { return m_quality; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void showPngForm();

    bool m_jpeg;
    QCheckBox *m_options[3] = {};
    QSlider *m_quality = nullptr;
    QLabel *m_low = nullptr;
    QLabel *m_high = nullptr;
    QLabel *m_qualityLabel = nullptr;
    QPushButton *m_ok = nullptr;
};
