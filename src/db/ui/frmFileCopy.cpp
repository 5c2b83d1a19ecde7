/*
 * Shows a fixed-size modal window that, once on screen, closes the open database and appends the
 * source file into the target. Progress comes back through the callbacks passed to the appender.
 * Until the copy ends, m_finished stays false, so Escape and closing the window are ignored;
 * afterwards the window hides and accepts itself.
 */
#include "db/ui/frmFileCopy.h"

#include "app/ui/Captions.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "db/core/DatabaseAppender.h"
#include "db/core/DatabaseHost.h"
#include "winutil/ui/AnimationClip.h"
#include "winutil/ui/CAnimate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Text numbers looked up by Strings::text; the labels and the window carry them as caption tags.
enum : int {
    TitleText = 2600,
    FromText = 2601,
    ToText = 2602,
    TableText = 2603,
};

// Window size and the animation's place, in pixels.
constexpr int WindowWidth = 380;
constexpr int AnimationInset = 20;
constexpr int AnimationHeight = 200;

// Pending events run at most this often (milliseconds): often enough that the
// window never looks stuck, rarely enough to cost nothing on a long copy.
constexpr int EventInterval = 15;

QLabel *taggedLabel(const char *name, int text)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setProperty(Captions::TagProperty, text);
    return label;
}

} // namespace

// The window hints give a title bar without the system close and size buttons.
frmFileCopy::frmFileCopy(DatabaseHost &host, const QString &sourceFileName,
    const QString &targetFileName, QWidget *owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , m_sourceFileName(sourceFileName)
    , m_targetFileName(targetFileName)
{
    buildControls();
    // Runs after buildControls so the tagged labels and the window's own tag exist to be
    // captioned.
    ApplyCaptions(this);
}

frmFileCopy::~frmFileCopy() = default;

void frmFileCopy::buildControls()
{
    setObjectName(QStringLiteral("frmFileCopy"));
    setProperty(Captions::TagProperty, TitleText);
    setModal(true);

    lblFrom = taggedLabel("lblFrom", FromText);
    lblTo = taggedLabel("lblTo", ToText);
    lblTable = taggedLabel("lblTable", TableText);
    pbarCopy = new QProgressBar;
    pbarCopy->setObjectName(QStringLiteral("pbarCopy"));
    pbarCopy->setRange(0, 100);
    pbarCopy->setValue(0);
    pbarCopy->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    // The top margin of 220 pixels (20 inset plus 200 animation) keeps the texts below the
    // animation, which sits outside the layout.
    layout->setContentsMargins(
        AnimationInset, AnimationInset + AnimationHeight, AnimationInset, AnimationInset);
    layout->addWidget(lblFrom);
    layout->addWidget(lblTo);
    layout->addWidget(lblTable);
    layout->addWidget(pbarCopy);
    // The height comes from the layout once all texts are in it; the width is fixed at 380.
    setFixedSize(WindowWidth, sizeHint().height());

    // The copy animation plays in a loop above the texts.
    m_animation = new CAnimate(this);
    m_animation->setParentWidget(this);
    m_animation->setAutoPlay(true);
    m_animation->setTransparent(true);
    m_animation->move(
        AnimationInset, AnimationInset, WindowWidth - 2 * AnimationInset, AnimationHeight);
    m_animation->setResourceID(AnimationClip::FileCopy);
}

void frmFileCopy::centreOnOwner()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QRect area = owner->frameGeometry();
    // Puts the window's centre on the owner's centre: an owner frame centred at (500, 400) and a
    // 380 by 300 frame give a top-left of (310, 250).
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void frmFileCopy::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show starts the copy; later shows just pass to QDialog.
    if (m_started)
        return;
    m_started = true;
    centreOnOwner();
    // Once the window is on screen, not while it is being shown.
    QTimer::singleShot(0, this, &frmFileCopy::AppendDatabase);
}

void frmFileCopy::reject()
{
    if (m_finished)
        QDialog::reject();
}

void frmFileCopy::closeEvent(QCloseEvent *event)
{
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void frmFileCopy::AppendDatabase()
{
    // Only the file names, without folders, follow the label texts.
    lblFrom->setText(Strings::text(FromText) + QFileInfo(m_sourceFileName).fileName());
    lblTo->setText(Strings::text(ToText) + QFileInfo(m_targetFileName).fileName());
    m_sinceEvents.start();
    try {
        // The open database is closed before the appender writes into its file.
        m_host.closeDatabase();
        DatabaseAppender::append(m_targetFileName, m_sourceFileName, *this);
    } catch (const std::exception &e) {
        // Both files are closed by now; what was copied stays.
        ReportError(e, this);
    }
    // Set before accept so reject and closeEvent let the window go.
    m_finished = true;
    hide();
    accept();
}

void frmFileCopy::showTable(const QString &label)
{
    lblTable->setText(label);
    // Painted at once, since events are let through only every few milliseconds.
    lblTable->repaint();
}

void frmFileCopy::showPosition(double percent)
{
    // The fraction is dropped: 49.9 shows as 49.
    pbarCopy->setValue(int(percent));
}

void frmFileCopy::letEventsRun()
{
    if (m_sinceEvents.elapsed() < EventInterval)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void frmFileCopy::inform(const QString &message)
{
    ShowMessage(message, MsgStyle::Information, QString(), this);
}
