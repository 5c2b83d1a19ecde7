/*
 * Builds the splash frame: a frameless tool window with a white background and a fixed text
 * colour, at a fixed 420 by 240 pixels. It shows the logo, the tagline taken from the version
 * information, and the please-wait caption, and it is centred on the primary screen each time it
 * is shown.
 */
#include "misc/ui/SplashScreen.h"

#include "TextId.h"
#include "app/ui/SvgIconEngine.h"

#include "app/ui/Captions.h"
#include "misc/core/VersionInfo.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr QSize LogoSize(288, 80);

} // namespace

SplashScreen::SplashScreen(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    buildControls();
    // The tagline is set in code; the wait label gets its text from its caption tag when
    // applyCaptions runs.
    m_moto->setText(VersionInfo::application().trademarks);
    applyCaptions(this);
}

void SplashScreen::buildControls()
{
    setObjectName(QStringLiteral("frmBegin"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x1A, 0x3A, 0x5C));
    setPalette(colours);

    auto *logo = new QLabel;
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(
        SvgIconEngine::icon(QStringLiteral(":/icons/misc/veltro-logo.svg")).pixmap(LogoSize));
    logo->setAlignment(Qt::AlignCenter);

    m_moto = new QLabel;
    m_moto->setObjectName(QStringLiteral("lblMoto"));
    m_moto->setAlignment(Qt::AlignCenter);
    QFont motoFont = m_moto->font();
    motoFont.setPointSizeF(motoFont.pointSizeF() * 1.15);
    motoFont.setItalic(true);
    m_moto->setFont(motoFont);

    auto *rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);

    auto *wait = new QLabel;
    wait->setObjectName(QStringLiteral("lblwait"));
    wait->setProperty(Captions::TagProperty, int(TextId::PleaseWaitText));
    wait->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 18);
    layout->setSpacing(10);
    layout->addWidget(logo);
    layout->addWidget(m_moto);
    // The stretch pushes the rule and the wait line to the bottom of the frame.
    layout->addStretch();
    layout->addWidget(rule);
    layout->addWidget(wait);
    setFixedSize(420, 240);
}

void SplashScreen::showEvent(QShowEvent *event)
{
    // Centred before the base class shows the frame: on a 1920 by 1080 screen at 0,0 it lands at
    // (750, 420). With no primary screen, the frame stays where it was.
    centreOnScreen();
    QFrame::showEvent(event);
}

void SplashScreen::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}
