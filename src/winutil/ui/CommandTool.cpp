#include "winutil/ui/CommandTool.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>

CommandTool::CommandTool(int id, const QString &name, Kind kind, QObject *parent)
    : QWidgetAction(parent)
    , m_id(id)
    , m_kind(kind)
{
    setObjectName(name);
    // First receiver of triggered(): undoes Qt's own toggling before anyone
    // else looks at the check mark.
    connect(this, &QAction::triggered, this, &CommandTool::restoreCheck);
}

void CommandTool::setToolTipText(const QString &toolTip)
{
    m_toolTip = toolTip;
    setToolTip(toolTip);
}

void CommandTool::setDescription(const QString &description)
{
    m_description = description;
    Q_EMIT toolChanged();
}

void CommandTool::setChecked(bool checked)
{
    m_checked = checked;
    restoreCheck();
    Q_EMIT toolChanged();
}

void CommandTool::restoreCheck()
{
    if (isCheckable() == m_checked && isChecked() == m_checked)
        return;
    setCheckable(m_checked);
    QAction::setChecked(m_checked);
}

void CommandTool::setWidth(int width)
{
    m_width = width;
    Q_EMIT toolChanged();
}

void CommandTool::setPopup(CommandBand *band, QMenu *menu, const QString &bandName)
{
    m_popup = band;
    m_popupName = band ? bandName : QString();
    setMenu(band ? menu : nullptr);
}

void CommandTool::addItem(const QString &item)
{
    m_items.append(item);
    Q_EMIT comboChanged();
}

void CommandTool::clearItems()
{
    m_items.clear();
    m_listIndex = -1;
    m_comboText.clear();
    Q_EMIT comboChanged();
}

void CommandTool::setListIndex(int index)
{
    m_listIndex = index >= 0 && index < m_items.size() ? index : -1;
    m_comboText = m_items.value(m_listIndex);
    Q_EMIT comboChanged();
}

void CommandTool::setComboText(const QString &text)
{
    m_listIndex = int(m_items.indexOf(text));
    m_comboText = text;
    Q_EMIT comboChanged();
}

QWidget *CommandTool::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (m_kind != Kind::Combo || !toolBar)
        return nullptr;
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name());
    combo->setToolTip(m_toolTip);
    // A toolbar may make its widget after the tool was switched off.
    combo->setEnabled(isEnabled());
    fillCombo(combo);
    connect(this, &CommandTool::comboChanged, combo, [this, combo] { fillCombo(combo); });
    connect(this, &QAction::changed, combo, [this, combo] {
        combo->setToolTip(m_toolTip);
        combo->setEnabled(isEnabled());
    });
    connect(combo, &QComboBox::activated, this, &CommandTool::userChose);
    return combo;
}

void CommandTool::fillCombo(QComboBox *combo) const
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(m_items);
    combo->setCurrentIndex(m_listIndex);
    fitCombo(combo);
}

// A list with a width grows to that width where its toolbar has room and
// gives way down to a few characters before the toolbar hides tools behind
// its overflow button; its drop-down list is always wide enough for the
// longest entry.
void CommandTool::fitCombo(QComboBox *combo) const
{
    constexpr int CompactCharacters = 4;
    constexpr int CompactWidth = 40;
    if (m_width > 0) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(CompactCharacters);
        combo->setMaximumWidth(qMax(m_width, combo->minimumSizeHint().width()));
        // An explicit minimum lets the toolbar narrow the list to its arrow
        // and a few letters.
        combo->setMinimumWidth(qMin(m_width, CompactWidth));
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The drop-down list is made when first needed; an empty one needs no
    // width.
    if (m_items.isEmpty())
        return;
    const QFontMetrics metrics(combo->view()->font());
    int widest = 0;
    for (const QString &item : m_items)
        widest = qMax(widest, metrics.horizontalAdvance(item));
    const int frame = 2 * combo->view()->frameWidth()
        + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + metrics.averageCharWidth() * 2;
    combo->view()->setMinimumWidth(widest + frame);
}

void CommandTool::userChose(int index)
{
    setListIndex(index);
    Q_EMIT comboActivated();
}

ToolDef CommandTool::definition() const
{
    ToolDef s;
    s.name = name();
    s.id = m_id;
    s.kind = m_kind;
    s.caption = caption();
    s.toolTip = m_toolTip;
    s.description = m_description;
    s.category = m_category;
    s.tag = m_tag;
    s.enabled = isEnabled();
    s.visible = isVisible();
    s.checked = m_checked;
    s.width = m_width;
    s.popup = m_popupName;
    return s;
}

void CommandTool::applyDefinition(const ToolDef &entry, bool withStates)
{
    m_id = entry.id;
    setCaption(entry.caption);
    setToolTipText(entry.toolTip);
    m_category = entry.category;
    m_tag = entry.tag;
    m_description = entry.description;
    m_width = entry.width;
    if (withStates) {
        setEnabled(entry.enabled);
        setVisible(entry.visible);
        m_checked = entry.checked;
        restoreCheck();
    }
    Q_EMIT toolChanged();
}
