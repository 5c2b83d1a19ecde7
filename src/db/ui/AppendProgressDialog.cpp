/*
 * A modal window that runs DatabaseAppender::append between the two named files and shows how it
 * goes. The dialog passes itself to append, and its showTable, showPosition, letEventsRun and
 * inform methods display a table name, a percentage, pending events and a message. The copy starts
 * from a zero-delay timer after the first show, and until it ends the user cannot close or reject
 * the window. Afterwards the dialog hides and accepts, whether the copy succeeded or an error was
 * reported.
 */
#include "db/ui/AppendProgressDialog.h"

#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/DatabaseAppender.h"
#include "db/core/DatabaseHost.h"
#include "winutil/ui/AnimationClips.h"
#include "winutil/ui/AnimationView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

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
    // The label is tagged with its text id under Captions::TagProperty, as the window itself is.
    label->setProperty(Captions::TagProperty, text);
    return label;
}

} // namespace

AppendProgressDialog::AppendProgressDialog(DatabaseHost &host, const QString &sourceFileName,
    const QString &targetFileName, QWidget *owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , m_sourceFileName(sourceFileName)
    , m_targetFileName(targetFileName)
{
    buildControls();
    applyCaptions(this);
}

AppendProgressDialog::~AppendProgressDialog() = default;

void AppendProgressDialog::buildControls()
{
    setObjectName(QStringLiteral("frmFileCopy"));
    setProperty(Captions::TagProperty, int(TextId::AppendProgressTitleText));
    setModal(true);

    m_fromLabel = taggedLabel("lblFrom", int(TextId::AppendProgressFromText));
    m_toLabel = taggedLabel("lblTo", int(TextId::AppendProgressToText));
    m_tableLabel = taggedLabel("lblTable", int(TextId::AppendProgressTableText));
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("pbarCopy"));
    // The bar runs from 0 to 100, the same scale as the percent given to showPosition.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    // The top margin is the inset plus the animation's height, 20 + 200 = 220 pixels, so the
    // labels start below the animation.
    layout->setContentsMargins(
        AnimationInset, AnimationInset + AnimationHeight, AnimationInset, AnimationInset);
    layout->addWidget(m_fromLabel);
    layout->addWidget(m_toLabel);
    layout->addWidget(m_tableLabel);
    layout->addWidget(m_progressBar);
    // Width is fixed at 380 and height comes from the layout, which already counts the animation
    // through its top margin.
    setFixedSize(WindowWidth, sizeHint().height());

    // The copy animation plays in a loop above the texts.
    m_animation = new AnimationView(this);
    m_animation->setObjectName(QStringLiteral("aniCopy"));
    // The animation is placed by geometry outside the layout, 380 − 2 × 20 = 340 pixels wide and
    // 200 high.
    m_animation->setGeometry(
        AnimationInset, AnimationInset, WindowWidth - 2 * AnimationInset, AnimationHeight);
    m_animation->play(AnimationClips::fromResource(AnimationClips::FileCopy));
}

void AppendProgressDialog::centreOnOwner()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QRect area = owner->frameGeometry();
    // Puts the window's frame centre on the owner's frame centre; without an owner the window
    // stays where it is.
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void AppendProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows of the same dialog do not start the copy again.
    if (m_started)
        return;
    m_started = true;
    centreOnOwner();
    // Once the window is on screen, not while it is being shown.
    QTimer::singleShot(0, this, &AppendProgressDialog::appendDatabase);
}

void AppendProgressDialog::reject()
{
    // Escape and any other reject are ignored until the copy has finished.
    if (m_finished)
        QDialog::reject();
}

void AppendProgressDialog::closeEvent(QCloseEvent *event)
{
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void AppendProgressDialog::appendDatabase()
{
    m_fromLabel->setText(
        Strings::text(TextId::AppendProgressFromText) + QFileInfo(m_sourceFileName).fileName());
    m_toLabel->setText(
        Strings::text(TextId::AppendProgressToText) + QFileInfo(m_targetFileName).fileName());
    m_sinceEvents.start();
    try {
        // The host's open database is closed before the append begins.
        m_host.closeDatabase();
        // append takes the target first and the source second.
        DatabaseAppender::append(m_targetFileName, m_sourceFileName, *this);
    } catch (const std::exception &e) {
        // Both files are closed by now; what was copied stays.
        reportError(e, this);
    }
    // Only from here on can the window be closed; accept ends the modal run whether or not an
    // error was reported.
    m_finished = true;
    hide();
    accept();
}

void AppendProgressDialog::showTable(const QString &label)
{
    m_tableLabel->setText(label);
    // repaint draws the label at once, since pending events run at most every 15 ms during the
    // copy.
    m_tableLabel->repaint();
}

void AppendProgressDialog::showPosition(double percent)
{
    // The percent is truncated, so 99.9 shows as 99.
    m_progressBar->setValue(int(percent));
}

void AppendProgressDialog::letEventsRun()
{
    // Calls closer together than 15 ms return at once: at 10 ms nothing runs, at 16 ms pending
    // events run and the clock starts over.
    if (m_sinceEvents.elapsed() < EventInterval)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void AppendProgressDialog::inform(const QString &message)
{
    showMessage(message, MsgStyle::Information, QString(), this);
}
