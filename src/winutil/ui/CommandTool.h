#pragma once

#include "winutil/core/CommandLayout.h"

#include <QStringList>
#include <QWidgetAction>

class CommandBand;
class QMenu;
class QComboBox;

// A named tool of a command bar. The tool is one action: every band that shows
// it (a menu, a toolbar, the status band) shows the same object, so enabling,
// hiding, checking or renaming it once changes it everywhere. Its object name
// is its name.
//
// A combo tool shows a drop-down list on toolbars; choosing an entry there
// emits comboActivated(). A separator tool is drawn as a separator and can be
// shown and hidden by name. A tool with a popup band opens that band as its
// submenu (on a menu bar, as its menu).
//
// Checking a tool only ever happens through setChecked(): a click does not
// toggle it, because the owner decides what the check mark means.
class CommandTool : public QWidgetAction
{
    Q_OBJECT
public:
    using Kind = ToolKind;

    CommandTool(int id, const QString &name, Kind kind, QObject *parent = nullptr);

    int id() const { return m_id; }
    QString name() const { return objectName(); }
    Kind kind() const { return m_kind; }

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // The tooltip as set (QAction::toolTip() falls back to the caption).
    QString toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString &toolTip);
    // What a status pane shows while the pointer is over the tool.
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString category() const { return m_category; }
    void setCategory(const QString &category) { m_category = category; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Hides QAction::setChecked: a tool becomes checkable only while checked,
    // so unchecked menu entries carry no check box.
    void setChecked(bool checked);
    // Pixels: the widest a list grows to, or a status pane's fixed width
    // (> 0), the natural width (0), or for a status pane the rest of the
    // band (< 0).
    int width() const { return m_width; }
    void setWidth(int width);

    CommandBand *popupBand() const { return m_popup; }
    // Set through CommandBand::attachPopup(), which checks the band's kind.
    void setPopup(CommandBand *band, QMenu *menu, const QString &bandName);

    // Combo list.
    QStringList items() const { return m_items; }
    void addItem(const QString &item);
    QString item(int index) const { return m_items.value(index); }
    int itemCount() const { return int(m_items.size()); }
    void clearItems();
    int listIndex() const { return m_listIndex; }
    void setListIndex(int index);
    QString comboText() const { return m_comboText; }
    void setComboText(const QString &text);

    ToolDef definition() const;
    // Sets everything but the name, kind and popup band.
    void applyDefinition(const ToolDef &entry, bool withStates);

Q_SIGNALS:
    // Something not covered by QAction::changed(): description, width, check.
    void toolChanged();
    // The combo list or its choice changed.
    void comboChanged();
    // The user chose an entry of the combo list.
    void comboActivated();

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    void restoreCheck();
    void fillCombo(QComboBox *combo) const;
    void fitCombo(QComboBox *combo) const;
    void userChose(int index);

    int m_id;
    Kind m_kind;
    QString m_toolTip;
    QString m_description;
    QString m_category;
    int m_tag = 0;
    bool m_checked = false;
    int m_width = 0;
    CommandBand *m_popup = nullptr;
    QString m_popupName;
    QStringList m_items;
    int m_listIndex = -1;
    QString m_comboText;
};
