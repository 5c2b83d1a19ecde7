/*
 * Builds three check boxes, a quality slider with its labels and an OK button, then either sets
 * the JPEG defaults or switches to the PNG form. Captions come from the text ids tagged on each
 * control by applyCaptions. The PNG form changes texts afterwards and hides all but the first box.
 * writeTo reads the controls back into the options of the format the dialog was built for.
 */
#include "analysis/ui/ImageOptionsDialog.h"

#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "winutil/ui/CentreWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Tags for the boxes in order: index 0 gray scale, 1 compression, 2 progressive; writeTo reads the
// boxes in the same order.
constexpr TextId OptionCaptions[] = {TextId::ImageOptionsGrayScale, TextId::ImageOptionsCompression,
    TextId::ImageOptionsProgressive};

void setTag(QObject *object, TextId text)
{
    // The text id is stored as an int property that applyCaptions reads to fill in the caption.
    object->setProperty(Captions::TagProperty, int(text));
}

QLabel *label(QWidget *parent, const char *name, TextId text)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    setTag(label, text);
    return label;
}

} // namespace

ImageOptionsDialog::ImageOptionsDialog(bool jpeg, QWidget *owner)
    : QDialog(owner)
    , m_jpeg(jpeg)
{
    setObjectName(QStringLiteral("frmGraphFile"));
    setTag(this, TextId::ImageOptionsJpegCaption);
    buildControls();
    // Captions are applied after every tagged child exists and before showPngForm, so the PNG
    // texts set there are not overwritten.
    applyCaptions(this);
    if (m_jpeg) {
        // JPEG defaults: compression and progressive checked, gray scale left unchecked, quality
        // at its top.
        m_options[1]->setChecked(true);
        m_options[2]->setChecked(true);
        m_quality->setValue(100);
    } else {
        showPngForm();
    }
    // A fixed size makes the dialog follow its layout, so the hidden PNG controls take no room.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ImageOptionsDialog::buildControls()
{
    auto *column = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QCheckBox(this);
        m_options[i]->setObjectName(QStringLiteral("chkGraphFile%1").arg(i));
        setTag(m_options[i], OptionCaptions[i]);
        column->addWidget(m_options[i]);
    }
    m_qualityLabel = label(this, "lblQuality", TextId::ImageOptionsQuality);
    m_low = label(this, "lblLow", TextId::ImageOptionsLow);
    m_high = label(this, "lblHigh", TextId::ImageOptionsHigh);
    m_quality = new QSlider(Qt::Horizontal, this);
    m_quality->setObjectName(QStringLiteral("sliQuality"));
    // The slider value is written straight to jpegQuality, so it stays within 0 to 100.
    m_quality->setRange(0, 100);
    m_quality->setPageStep(10);
    auto *slider = new QGridLayout;
    // The quality caption sits centred above the slider's column, with the low and high labels on
    // either side of the slider.
    slider->addWidget(m_qualityLabel, 0, 1, Qt::AlignHCenter);
    slider->addWidget(m_low, 1, 0);
    slider->addWidget(m_quality, 1, 1);
    slider->addWidget(m_high, 1, 2);
    column->addLayout(slider);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    setTag(m_ok, TextId::ImageOptionsOk);
    // As the default button, OK also answers the Enter key.
    m_ok->setDefault(true);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The PNG form: one check box, the slider and its labels hidden, and the
// dialog shrunk to what is left.
void ImageOptionsDialog::showPngForm()
{
    setWindowTitle(Strings::text(TextId::ImageOptionsPngCaption));
    m_options[0]->setText(Strings::text(TextId::ImageOptionsInterlaced));
    for (QWidget *hidden :
        {static_cast<QWidget *>(m_options[1]), static_cast<QWidget *>(m_options[2]),
            static_cast<QWidget *>(m_quality), static_cast<QWidget *>(m_low),
            static_cast<QWidget *>(m_high), static_cast<QWidget *>(m_qualityLabel)})
        hidden->hide();
}

void ImageOptionsDialog::writeTo(GraphImageOptions &options) const
{
    if (m_jpeg) {
        options.jpegGrayScale = m_options[0]->isChecked();
        options.jpegCompression = m_options[1]->isChecked();
        options.jpegProgressive = m_options[2]->isChecked();
        options.jpegQuality = m_quality->value();
    } else {
        // For PNG only the interlaced field is written; the JPEG fields keep whatever they held.
        options.pngInterlaced = m_options[0]->isChecked();
    }
}

// The close box keeps what is shown, as OK does.
void ImageOptionsDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Turning the close into accept makes the dialog's result Accepted, the same as OK.
    accept();
}

void ImageOptionsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring after the base show uses the dialog's final size.
    centreWindow(this, parentWidget());
}
