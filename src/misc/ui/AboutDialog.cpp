/*
 * Builds and runs the about box. The constructor lays out the widgets and has applyCaptions run
 * over the finished dialog. It then fills the version and system lines, fixes the size once the
 * wrapped texts are in, and only then starts the one-second timer that steps the corner picture
 * through the built-in sport pictures. The System Info button stays hidden unless the path stored
 * in the settings names an existing file; clicking it starts that program.
 */
#include "misc/ui/AboutDialog.h"

#include "app/core/FileExists.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "app/ui/SvgIconEngine.h"
#include "misc/core/OSVersion.h"
#include "misc/core/VersionInfo.h"
#include "sports/core/SportIconKeys.h"
#include "sports/ui/SportImageList.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int PictureInterval = 1000; // ms
constexpr int PictureSize = 32;
constexpr QSize LogoSize(288, 80);

// Records under Captions::TagProperty the string-table number that a widget's caption comes from.
void setTag(QObject *object, int text)
{
    object->setProperty(Captions::TagProperty, text);
}

QLabel *newLabel(const char *name)
{
    // Labels are selectable with the mouse so the version and system texts can be copied.
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutDialog::AboutDialog(const SportImageList &pictures, QWidget *parent)
    : QDialog(parent)
    , m_pictures(pictures)
{
    buildControls();
    applyCaptions(this);
    // The first picture is shown at once while the counter stays 0, so the first tick shows
    // picture 1 again.
    m_picture->setPixmap(m_pictures.pixmap(1, PictureSize));
    fillVersionTexts();
    findSystemInfo();
    fixSize();
    m_timer->start();
}

void AboutDialog::buildControls()
{
    setObjectName(QStringLiteral("frmabout"));
    setTag(this, int(TextId::AboutTitleText));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The timer is a child of the dialog, so it is destroyed along with it.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmiAbout"));
    m_timer->setInterval(PictureInterval);
    connect(m_timer, &QTimer::timeout, this, &AboutDialog::showNextPicture);

    m_logo = new QLabel;
    m_logo->setObjectName(QStringLiteral("imgVT2002"));
    m_logo->setPixmap(
        SvgIconEngine::icon(QStringLiteral(":/icons/misc/veltro-logo.svg")).pixmap(LogoSize));
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("imgAbout"));
    m_picture->setFixedSize(PictureSize, PictureSize);

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo, 0, Qt::AlignLeft | Qt::AlignVCenter);
    logoRow->addStretch();
    logoRow->addWidget(m_picture, 0, Qt::AlignRight | Qt::AlignTop);

    auto *header = new QWidget;
    // The header fills its own background white with black text, whatever the system palette,
    // behind the logo and the texts.
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(white);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(16, 16, 16, 16);
    headerLayout->setSpacing(8);
    headerLayout->addLayout(logoRow);
    headerLayout->addLayout(buildTextColumn());

    auto *rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(rule);
    layout->addLayout(buildFooter());
}

QLayout *AboutDialog::buildTextColumn()
{
    m_version = newLabel("lblVersion");
    QFont bold = m_version->font();
    bold.setBold(true);
    m_version->setFont(bold);
    m_osVersion = newLabel("lblOSVersion");
    m_about = newLabel("lblAbout");
    m_about->setWordWrap(true);
    m_moto = newLabel("lblMoto");
    m_moto->setWordWrap(true);

    auto *column = new QVBoxLayout;
    // The texts line up under the wordmark rather than the logo's badge.
    column->setContentsMargins(LogoSize.height() + 12, 0, 0, 0);
    column->setSpacing(4);
    for (QLabel *label : {m_version, m_osVersion, m_about, m_moto})
        column->addWidget(label);
    return column;
}

QLayout *AboutDialog::buildFooter()
{
    auto *warning = newLabel("lblWarning");
    setTag(warning, int(TextId::AboutWarningText));
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn in the placeholder colour at nine tenths of the normal point size, so the notice reads
    // as secondary.
    warning->setForegroundRole(QPalette::PlaceholderText);
    QFont small = warning->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    warning->setFont(small);

    m_ok = new QPushButton;
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    setTag(m_ok, int(TextId::AboutOkText));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_info = new QPushButton;
    m_info->setObjectName(QStringLiteral("cmdInfo"));
    setTag(m_info, int(TextId::AboutSystemInfoText));
    // Not an auto-default button, so Enter keeps going to OK even when System Info has the focus.
    m_info->setAutoDefault(false);
    // Stays hidden until findSystemInfo finds the configured program.
    m_info->hide();
    connect(m_info, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_info);
    buttons->addStretch();
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 14);
    footer->setSpacing(16);
    // Stretch factor 1 gives the warning all spare width; the button column's own stretch keeps
    // the buttons at the top.
    footer->addWidget(warning, 1);
    footer->addLayout(buttons);
    return footer;
}

// The wrapped labels know their height only once their texts are in.
void AboutDialog::fixSize()
{
    const int width = 520;
    setFixedWidth(width);
    // With word-wrapped labels the layout reports height-for-width, so the height is what the
    // texts need at 520 pixels; otherwise it is the size hint's height.
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                 : layout()->totalSizeHint().height());
}

void AboutDialog::fillVersionTexts()
{
    const VersionInfo version = VersionInfo::application();
    m_version->setText(versionText(version));
    m_about->setText(version.legalCopyright);
    m_moto->setText(version.trademarks);
    m_osVersion->setText(osVersionText());
}

void AboutDialog::findSystemInfo()
{
    const QString path = Settings::current().text(SettingsKey::SystemInfoPath);
    // A missing file leaves the button hidden and the path empty, as systemInfoPath then reports.
    if (!fileExists(path))
        return;
    m_systemInfoPath = path;
    m_info->show();
}

void AboutDialog::showNextPicture()
{
    // Counts 1 … BuiltInCount and wraps: from either 0 or BuiltInCount the next value is 1.
    m_pictureCounter = m_pictureCounter % SportIconKeys::BuiltInCount + 1;
    m_picture->setPixmap(m_pictures.pixmap(m_pictureCounter, PictureSize));
}

void AboutDialog::startSystemInfo()
{
    // When the platform cannot start the program, a message box says so with only an OK button.
    if (!Platform::instance().startProgram(m_systemInfoPath, QStringList()))
        showMessage(
            Strings::text(TextId::AboutNoInfoProgramText), MsgStyle::OkOnly, QString(), this);
}
