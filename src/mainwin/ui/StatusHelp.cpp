/*
 * Maps watched widgets to text numbers and writes the matching text into one status pane when the
 * pointer enters them or moves over a tracking container. watch() records the number and installs
 * the filter, textFor() climbs to the nearest watched widget and turns its number into a string,
 * and show() writes the pane only when the text is new and not empty.
 */
#include "mainwin/ui/StatusHelp.h"

#include "app/core/Strings.h"
#include "mainwin/ui/RecordPanel.h"
#include "winutil/ui/CommandBar.h"

#include <QAbstractScrollArea>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Texts that are not numbers of their own: a view's name with or without a
// full stop.
enum : int { RecordViewSentence = -1, GridViewSentence = -2, OtherLabel = -3 };

} // namespace

StatusHelp::StatusHelp(CommandBar *bar, const QString &pane, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_pane(pane)
{
}

void StatusHelp::watchRecordView(RecordPanel *panel, QTabWidget *tabs)
{
    // Mouse tracking gives these two containers moves with no button held, which eventFilter needs
    // in order to cover their background.
    panel->setMouseTracking(true);
    panel->workoutTypeGroup()->setMouseTracking(true);
    watch(panel, RecordViewSentence);
    // Each box's help is the first box help number plus its series index, so the string table must
    // keep those texts in box order; for example, index 3 gives the first number plus 3.
    for (RecordField field : RecordFields::TextBoxes)
        watch(panel->fieldEdit(field),
            int(TextId::StatusFirstBoxHelp) + RecordFields::boxIndex(field));
    // Every label first gets the bare view name, and the two calls below overwrite that entry for
    // the pace and unit labels, because insert replaces the value.
    for (int i = 0; i < RecordLabels::Count; ++i)
        watch(panel->fieldLabel(RecordLabel(i)), OtherLabel);
    watch(panel->fieldLabel(RecordLabel::Pace), int(TextId::StatusPaceHelp));
    watch(panel->fieldLabel(RecordLabel::DistanceUnit), int(TextId::StatusUnitHelp));
    watch(panel->dateEdit(), int(TextId::StatusDateHelp));
    watch(panel->workoutTypeGroup(), int(TextId::StatusWorkoutTypeHelp));
    watch(panel->workoutTypeButton(0), int(TextId::StatusTrainingHelp));
    watch(panel->workoutTypeButton(1), int(TextId::StatusCompetitionHelp));
    watch(panel->sportPicture(), int(TextId::StatusSportPictureHelp));
    watch(tabs->tabBar(), int(TextId::StatusSelectView));
}

void StatusHelp::watchGrid(QAbstractScrollArea *grid)
{
    watch(grid, GridViewSentence);
    watch(grid->viewport(), GridViewSentence);
}

void StatusHelp::watch(QWidget *widget, int textNumber)
{
    if (!widget)
        return;
    m_texts.insert(widget, textNumber);
    widget->installEventFilter(this);
}

QString StatusHelp::textFor(QWidget *widget) const
{
    // A widget with no entry of its own takes the text of its nearest watched ancestor, so a box's
    // inner viewport shows its box's help.
    for (; widget; widget = widget->parentWidget()) {
        const auto it = m_texts.constFind(widget);
        if (it == m_texts.constEnd())
            continue;
        switch (*it) {
        case RecordViewSentence:
            return Strings::text(TextId::MainWindowRecordViewTab) + QLatin1Char('.');
        case GridViewSentence:
            return Strings::text(TextId::MainWindowGridViewTab) + QLatin1Char('.');
        case OtherLabel:
            return Strings::text(TextId::MainWindowRecordViewTab);
        default:
            return Strings::text(*it);
        }
    }
    return {};
}

bool StatusHelp::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::Enter) {
        show(textFor(widget));
    } else if (event->type() == QEvent::MouseMove && widget && widget->hasMouseTracking()) {
        // A container hears the pointer over its own background only: there
        // it is not entered again on the way back from one of its controls.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        QWidget *under = widget->childAt(at);
        // Over a child the child's text is shown, over bare background the container's own.
        show(textFor(under ? under : widget));
    }
    return QObject::eventFilter(watched, event);
}

void StatusHelp::show(const QString &text)
{
    // An empty text leaves the current pane text in place.
    if (text.isEmpty() || m_bar->paneText(m_pane) == text)
        return;
    m_bar->setPaneText(m_pane, text);
    m_bar->refresh();
}
