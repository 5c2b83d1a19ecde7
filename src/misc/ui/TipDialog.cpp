/*
 * Builds the tip-of-the-day dialog around a TipOfTheDay. The buttons sit to the right and the
 * check box below a white panel holding a bulb column, a heading and the word-wrapped tip text.
 * The constructor sets the first-tip flag, stores the show-at-startup setting, loads the tips and
 * shows one. Next Tip asks the TipOfTheDay for a new choice and redisplays it, and each toggle of
 * the check box writes the setting at once.
 */
#include "misc/ui/TipDialog.h"

#include "TextId.h"

#include "app/core/Settings.h"
#include "app/ui/Captions.h"
#include "app/ui/SvgIconEngine.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void setTag(QObject *object, int text)
{
    object->setProperty(Captions::TagProperty, text);
}

// A 64-pixel column with a 48-pixel bulb placed 12 pixels down, on its own shaded background so it
// stands apart from the white panel.
QLabel *bulbPicture()
{
    auto *bulb = new QLabel;
    bulb->setPixmap(SvgIconEngine::icon(QStringLiteral(":/icons/misc/tip.svg")).pixmap(48, 48));
    bulb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bulb->setFixedWidth(64);
    bulb->setContentsMargins(0, 12, 0, 0);
    bulb->setAutoFillBackground(true);
    QPalette shade = bulb->palette();
    shade.setColor(QPalette::Window, QColor(0xEC, 0xEF, 0xF1));
    bulb->setPalette(shade);
    return bulb;
}

} // namespace

TipDialog::TipDialog(
    const QString &dataFileName, QWidget *parent, TipOfTheDay::RandomFraction random)
    : QDialog(parent)
    , m_tips(std::move(random))
{
    buildControls();
    applyCaptions(this);
    // No database to open means the getting-started tip comes first; this must come before
    // loadTips, which chooses a tip by the flag.
    if (dataFileName.isEmpty())
        m_tips.setFirstTip(true);
    // The box is checked before the signal is connected, so this change writes nothing itself; the
    // explicit storeShowTips(true) writes the setting once.
    m_showAtStartup->setChecked(true);
    storeShowTips(true);
    connect(m_showAtStartup, &QCheckBox::toggled, this, &TipDialog::storeShowTips);
    m_tips.loadTips();
    displayCurrentTip();
}

void TipDialog::buildControls()
{
    setObjectName(QStringLiteral("frmTip"));
    setTag(this, int(TextId::TipTitleText));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_ok = new QPushButton;
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    setTag(m_ok, int(TextId::TipOkText));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_nextTip = new QPushButton;
    m_nextTip->setObjectName(QStringLiteral("cmdNextTip"));
    setTag(m_nextTip, int(TextId::TipNextTipText));
    connect(m_nextTip, &QPushButton::clicked, this, &TipDialog::nextTipClicked);
    m_showAtStartup = new QCheckBox;
    m_showAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    setTag(m_showAtStartup, int(TextId::TipShowTipsText));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_nextTip);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(buildTipPanel(), 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top, 1);
    layout->addWidget(m_showAtStartup);
    // The window cannot be resized, so long tips wrap within the panel's fixed width.
    setFixedSize(500, 270);
}

QWidget *TipDialog::buildTipPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("picTip"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);

    auto *heading = new QLabel;
    heading->setObjectName(QStringLiteral("lblHeading"));
    setTag(heading, int(TextId::TipHeadingText));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto *rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);

    m_tipText = new QLabel;
    m_tipText->setObjectName(QStringLiteral("lblTipText"));
    m_tipText->setWordWrap(true);
    m_tipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *text = new QVBoxLayout;
    text->setContentsMargins(12, 10, 12, 10);
    text->addWidget(heading);
    text->addWidget(rule);
    text->addSpacing(4);
    // Stretch 1 lets the tip text take the height left under the heading and the rule.
    text->addWidget(m_tipText, 1);
    auto *layout = new QHBoxLayout(panel);
    // A one-pixel margin leaves the sunken frame visible around the bulb column and the text.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(bulbPicture());
    layout->addLayout(text, 1);
    return panel;
}

void TipDialog::displayCurrentTip()
{
    // An empty list leaves the label as it was rather than blanking it.
    if (!m_tips.tips().isEmpty())
        m_tipText->setText(m_tips.currentTipText());
}

void TipDialog::nextTipClicked()
{
    // nextTip clears the first-tip flag, so after the getting-started tip every click chooses at
    // random and may repeat the same tip.
    m_tips.nextTip();
    displayCurrentTip();
}

void TipDialog::storeShowTips(bool show)
{
    Settings::current().setBoolean(SettingsKey::ShowTipsAtStartup, show);
}
