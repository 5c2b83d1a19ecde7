/*
 * Builds the toolbar customizing dialog and keeps every edit in m_working, a map from toolbar name
 * to its entries and visibility. readBar() copies that map from the bar's toolbar bands and takes
 * a snapshot of it in m_original. Operations change m_working for the toolbar chosen in the combo
 * box and then rebuild both lists through refreshLists(). On OK, done() writes back only toolbars
 * that differ from the snapshot and then reports whether anything changed.
 */
#include "winutil/ui/ToolbarCustomizeDialog.h"

#include "app/core/Strings.h"
#include "winutil/ui/CommandBand.h"
#include "winutil/ui/CommandBarView.h"
#include "winutil/ui/CommandTool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Not auto-default, so a focused button does not take Enter away from OK, the one default button.
QPushButton *button(TextId text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(Strings::text(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The buddy sends the label's mnemonic focus to the given widget; the label gets its parent when
// its layout is placed on the dialog.
QLabel *label(TextId text, QWidget *buddy)
{
    auto *l = new QLabel(Strings::text(text));
    l->setBuddy(buddy);
    return l;
}
} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(
    const CommandBarView &bar, const QString &toolbar, QWidget *parent)
    : QDialog(parent)
    , m_bar(bar)
{
    setObjectName(QStringLiteral("frmCustomize"));
    setWindowTitle(Strings::text(TextId::CustomizeTitle));
    // The widgets must exist before readBar() fills the combo box, and m_working must be filled
    // before selectToolbar() draws the lists.
    buildWidgets();
    readBar();
    selectToolbar(toolbar);
}

void ToolbarCustomizeDialog::buildWidgets()
{
    m_toolbarBox = new QComboBox(this);
    m_toolbarBox->setObjectName(QStringLiteral("cboToolbar"));
    m_visibleBox = new QCheckBox(Strings::text(TextId::CustomizeVisible), this);
    m_visibleBox->setObjectName(QStringLiteral("chkVisible"));
    auto *top = new QHBoxLayout;
    top->addWidget(label(TextId::CustomizeToolbar, m_toolbarBox));
    top->addWidget(m_toolbarBox, 1);
    top->addWidget(m_visibleBox);

    QPushButton *reset = button(TextId::CustomizeReset, "cmdReset", this);
    QPushButton *ok = button(TextId::CustomizeOk, "cmdOK", this);
    QPushButton *cancel = button(TextId::CustomizeCancel, "cmdCancel", this);
    ok->setDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(reset);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buildLists(), 1);
    main->addLayout(bottom);

    connect(m_toolbarBox, &QComboBox::currentIndexChanged, this, [this] { refreshLists(0); });
    connect(m_visibleBox, &QCheckBox::toggled, this, &ToolbarCustomizeDialog::setToolbarVisible);
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomizeDialog::resetToDefault);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLayout *ToolbarCustomizeDialog::buildLists()
{
    m_available = new QListWidget(this);
    m_available->setObjectName(QStringLiteral("lstAvailable"));
    m_current = new QListWidget(this);
    m_current->setObjectName(QStringLiteral("lstCurrent"));
    m_beginGroupBox = new QCheckBox(Strings::text(TextId::CustomizeBeginGroup), this);
    m_beginGroupBox->setObjectName(QStringLiteral("chkBeginGroup"));
    QPushButton *add = button(TextId::CustomizeAdd, "cmdAdd", this);
    QPushButton *remove = button(TextId::CustomizeRemove, "cmdRemove", this);
    QPushButton *up = button(TextId::CustomizeMoveUp, "cmdUp", this);
    QPushButton *down = button(TextId::CustomizeMoveDown, "cmdDown", this);

    auto *left = new QVBoxLayout;
    left->addWidget(label(TextId::CustomizeAvailable, m_available));
    left->addWidget(m_available);
    auto *middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(label(TextId::CustomizeCurrent, m_current));
    right->addWidget(m_current);
    auto *order = new QVBoxLayout;
    order->addStretch(1);
    order->addWidget(up);
    order->addWidget(down);
    order->addWidget(m_beginGroupBox);
    order->addStretch(1);
    auto *lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(middle);
    lists->addLayout(right, 1);
    lists->addLayout(order);

    connect(add, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addClicked);
    connect(remove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeClicked);
    connect(up, &QPushButton::clicked, this, [this] { moveClicked(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveClicked(1); });
    connect(
        m_current, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::syncCurrentRow);
    // The box edits the entry at the current row, and syncCurrentRow keeps its state matched to
    // that row.
    connect(m_beginGroupBox, &QCheckBox::toggled, this,
        [this](bool on) { setBeginGroup(m_current->currentRow(), on); });
    return lists;
}

void ToolbarCustomizeDialog::readBar()
{
    m_working.clear();
    m_order.clear();
    for (const CommandBand *band : m_bar.bands()) {
        // Bands of other kinds never enter m_working.
        if (band->kind() != BandKind::Toolbar)
            continue;
        m_working.insert(band->name(), Toolbar {band->entries(), band->isVisible()});
        m_order.append(band->name());
    }
    m_original = m_working;
    // The selection is read before clear(), so a reread after a reset keeps the same toolbar. The
    // blocker stops the index changes from rebuilding the lists mid-fill.
    const QString selectedName = currentToolbar();
    const QSignalBlocker blocker(m_toolbarBox);
    m_toolbarBox->clear();
    for (const QString &name : std::as_const(m_order)) {
        const QString caption = m_bar.band(name)->caption();
        // Items show the band's caption, or its name when the caption is empty, and carry the name
        // as data for currentToolbar().
        m_toolbarBox->addItem(caption.isEmpty() ? name : caption, name);
    }
    // A name that is no longer found falls back to the first toolbar.
    m_toolbarBox->setCurrentIndex(qMax(0, m_toolbarBox->findData(selectedName)));
}

void ToolbarCustomizeDialog::selectToolbar(const QString &name)
{
    const int index = m_toolbarBox->findData(name);
    if (index >= 0)
        m_toolbarBox->setCurrentIndex(index);
    refreshLists(0);
}

QString ToolbarCustomizeDialog::currentToolbar() const
{
    return m_toolbarBox->currentData().toString();
}

const ToolbarCustomizeDialog::Toolbar *ToolbarCustomizeDialog::selected() const
{
    // Null when the combo box is empty or names a toolbar missing from m_working, so callers check
    // it before working().
    const auto it = m_working.constFind(currentToolbar());
    return it == m_working.constEnd() ? nullptr : &it.value();
}

ToolbarCustomizeDialog::Toolbar &ToolbarCustomizeDialog::working()
{
    // operator[] would insert an empty toolbar for an unknown name, so each caller checks
    // selected() first.
    return m_working[currentToolbar()];
}

QStringList ToolbarCustomizeDialog::currentTools() const
{
    QStringList names;
    if (const Toolbar *t = selected())
        for (const BandEntry &e : t->tools)
            names.append(e.tool);
    return names;
}

QStringList ToolbarCustomizeDialog::availableTools() const
{
    // Status panes show state rather than run commands; they stay where
    // they are.
    QStringList excluded = currentTools();
    for (const CommandBand *band : m_bar.bands())
        if (band->kind() == BandKind::StatusBar)
            for (const CommandTool *t : band->tools())
                excluded.append(t->name());
    // Separators are left out, and the result follows the bar's own tool order; tools already on
    // the toolbar are excluded, so addTool() cannot add one twice.
    QStringList names;
    for (const CommandTool *t : m_bar.tools())
        if (t->kind() != ToolKind::Separator && !excluded.contains(t->name()))
            names.append(t->name());
    return names;
}

QString ToolbarCustomizeDialog::captionOf(const QString &toolName) const
{
    const CommandTool *t = m_bar.tool(toolName);
    QString caption = t ? t->caption() : QString();
    // Mnemonic ampersands are removed; a tool with no caption, or one the bar does not know, is
    // listed by its name.
    caption.remove(QLatin1Char('&'));
    return caption.isEmpty() ? toolName : caption;
}

bool ToolbarCustomizeDialog::addTool(const QString &name, int position)
{
    if (!selected() || !availableTools().contains(name))
        return false;
    QList<BandEntry> &tools = working().tools;
    // Example: with 3 tools, position 5 or -1 becomes 3, an append; the new entry never begins a
    // group.
    if (position < 0 || position > tools.size())
        position = int(tools.size());
    tools.insert(position, BandEntry {name, false});
    refreshLists(position);
    return true;
}

bool ToolbarCustomizeDialog::removeTool(int position)
{
    if (!selected() || position < 0 || position >= selected()->tools.size())
        return false;
    working().tools.removeAt(position);
    // The same row stays current and now holds the next entry, or the last one when the removed
    // entry was last, because refreshLists clamps it.
    refreshLists(position);
    return true;
}

bool ToolbarCustomizeDialog::moveTool(int from, int to)
{
    const int size = selected() ? int(selected()->tools.size()) : 0;
    if (from < 0 || from >= size || to < 0 || to >= size)
        return false;
    // QList::move takes the entry out and puts it back at index to, so moving row 0 to 1 swaps the
    // first two.
    working().tools.move(from, to);
    refreshLists(to);
    return true;
}

bool ToolbarCustomizeDialog::beginsGroup(int position) const
{
    const Toolbar *t = selected();
    return t && position >= 0 && position < t->tools.size() && t->tools.at(position).beginGroup;
}

void ToolbarCustomizeDialog::setBeginGroup(int position, bool beginGroup)
{
    const Toolbar *t = selected();
    if (!t || position < 0 || position >= t->tools.size())
        return;
    working().tools[position].beginGroup = beginGroup;
    syncCurrentRow();
}

bool ToolbarCustomizeDialog::isToolbarVisible() const
{
    const Toolbar *t = selected();
    return t && t->visible;
}

void ToolbarCustomizeDialog::setToolbarVisible(bool visible)
{
    if (!selected())
        return;
    working().visible = visible;
    const QSignalBlocker blocker(m_visibleBox);
    m_visibleBox->setChecked(visible);
}

bool ToolbarCustomizeDialog::hasChanges() const
{
    // Compares every toolbar's entries, their order and its visibility against the snapshot taken
    // by readBar().
    return m_working != m_original;
}

void ToolbarCustomizeDialog::resetToDefault()
{
    Q_EMIT resetRequested();
    // Edits made so far are dropped, because readBar() replaces both m_working and m_original.
    readBar();
    refreshLists(0);
}

void ToolbarCustomizeDialog::refreshLists(int currentRow)
{
    // Blocked so that clearing and refilling the lists does not call syncCurrentRow at each
    // change; it runs once at the end.
    const QSignalBlocker availableBlocker(m_available);
    const QSignalBlocker currentBlocker(m_current);
    m_available->clear();
    for (const QString &name : availableTools()) {
        auto *item = new QListWidgetItem(captionOf(name), m_available);
        item->setData(Qt::UserRole, name);
    }
    m_current->clear();
    for (const QString &name : currentTools()) {
        auto *item = new QListWidgetItem(captionOf(name), m_current);
        item->setData(Qt::UserRole, name);
    }
    // Example: row 4 on a 3-entry list becomes 2; an empty list gives -1, no current row, which
    // disables the begin-group box.
    m_current->setCurrentRow(qMin(currentRow, m_current->count() - 1));
    const QSignalBlocker visibleBlocker(m_visibleBox);
    m_visibleBox->setChecked(isToolbarVisible());
    syncCurrentRow();
}

void ToolbarCustomizeDialog::syncCurrentRow()
{
    const QSignalBlocker blocker(m_beginGroupBox);
    const int row = m_current->currentRow();
    m_beginGroupBox->setEnabled(row >= 0);
    m_beginGroupBox->setChecked(beginsGroup(row));
}

void ToolbarCustomizeDialog::addClicked()
{
    const QListWidgetItem *item = m_available->currentItem();
    // A new tool goes after the current entry, or first when no row is current (-1 + 1 = 0).
    if (item)
        addTool(item->data(Qt::UserRole).toString(), m_current->currentRow() + 1);
}

void ToolbarCustomizeDialog::removeClicked()
{
    removeTool(m_current->currentRow());
}

void ToolbarCustomizeDialog::moveClicked(int step)
{
    // At the first or last row, or with no current row, moveTool rejects the target and nothing
    // moves.
    const int row = m_current->currentRow();
    moveTool(row, row + step);
}

void ToolbarCustomizeDialog::apply()
{
    for (auto it = m_working.cbegin(); it != m_working.cend(); ++it) {
        CommandBand *band = m_bar.band(it.key());
        // Toolbars equal to the snapshot are skipped, and a name whose band is no longer on the
        // bar is ignored.
        if (!band || m_original.value(it.key()) == it.value())
            continue;
        band->setEntries(it->tools);
        band->setVisible(it->visible);
    }
}

void ToolbarCustomizeDialog::done(int result)
{
    // Changes are applied before QDialog::done hides the dialog and customizeFinished is emitted
    // after it, so receivers see the bar already updated.
    const bool changed = result == QDialog::Accepted && hasChanges();
    if (changed)
        apply();
    QDialog::done(result);
    Q_EMIT customizeFinished(changed);
}
