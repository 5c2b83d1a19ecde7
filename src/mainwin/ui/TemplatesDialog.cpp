/*
 * A modal dialog that saves the current record's sport, workout type, time, distance and text
 * boxes as a named template in the database, deletes templates by name, and keeps a sorted list of
 * their names. Controls carry string-table tags that applyCaptions() turns into captions, so they
 * are all built before it runs. The add and delete handlers show an hourglass and report
 * exceptions, and done() hands the final list of names out once through templatesChanged.
 */
#include "mainwin/ui/TemplatesDialog.h"

#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/DataControl.h"
#include "mainwin/core/FrequentTemplates.h"
#include "mainwin/ui/RecordPanel.h"
#include "sports/core/SportList.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

void tag(QObject *object, int number)
{
    // The tag is the string-table number stored as a dynamic property, for captions to look up.
    object->setProperty(Captions::TagProperty, number);
}

QPushButton *button(QWidget *parent, const char *name, int caption)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    tag(b, caption);
    // With no auto-default, Enter presses only the button set as default, which is Add.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TemplatesDialog::TemplatesDialog(const Record &record, const QStringList &names, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("frm_Frequent"));
    setModal(true);
    tag(this, int(TextId::TemplatesFrequentCaption));
    buildControls();
    applyCaptions(this);
    // Names are added after the captions and sort themselves because sorting is on.
    m_list->addItems(names);
    // Delete waits for a click on a name.
    m_delete->setEnabled(false);
    adjustSize();
}

void TemplatesDialog::buildControls()
{
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("lblName"));
    tag(m_nameLabel, int(TextId::TemplatesNameCaption));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txt_RecordName"));
    m_name->setMaxLength(NameLength);
    m_nameLabel->setBuddy(m_name);
    m_savedLabel = new QLabel(this);
    m_savedLabel->setObjectName(QStringLiteral("lblSaved"));
    tag(m_savedLabel, int(TextId::TemplatesSavedCaption));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lst_FrequentRecords"));
    m_list->setSortingEnabled(true);
    m_savedLabel->setBuddy(m_list);
    m_add = button(this, "cmdAdd", int(TextId::TemplatesAddCaption));
    m_add->setDefault(true);
    // Add stays off until the name box has text.
    m_add->setEnabled(false);
    m_delete = button(this, "cmdDelete", int(TextId::TemplatesDeleteCaption));
    m_close = button(this, "cmdClose", int(TextId::CloseButtonCaption));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_nameLabel, 0, 0);
    layout->addWidget(m_name, 1, 0);
    layout->addWidget(m_savedLabel, 2, 0);
    layout->addWidget(m_list, 3, 0, 3, 1);
    layout->addWidget(m_add, 1, 1);
    layout->addWidget(m_delete, 3, 1);
    layout->addWidget(m_close, 4, 1);

    // This runs for changes made in code too, so emptying the box disables Add again.
    connect(m_name, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_add->setEnabled(!text.isEmpty()); });
    connect(m_list, &QListWidget::itemClicked, this, [this] { m_delete->setEnabled(true); });
    connect(m_add, &QPushButton::clicked, this, &TemplatesDialog::addCurrentWorkout);
    connect(m_delete, &QPushButton::clicked, this, &TemplatesDialog::deleteSelected);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void TemplatesDialog::addCurrentWorkout()
{
    const QString name = m_name->text();
    if (name.isEmpty()) {
        showMessage(Strings::text(TextId::TemplatesEnterName), MsgStyle::Exclamation, {}, this);
        return;
    }
    // The busy pointer is restored before an error is reported, so the message is not shown under
    // it.
    Hourglass hourglass;
    try {
        addTemplate(name);
        // The record's controls are refreshed whenever addTemplate returns, including after the
        // duplicate message and when there is no database.
        m_record.data.updateControls();
    } catch (const std::exception &error) {
        hourglass.restore();
        reportError(error, this);
    }
}

void TemplatesDialog::addTemplate(const QString &name)
{
    Database *database = m_record.data.database();
    // With no open database nothing is saved and no message is shown.
    if (!database)
        return;
    const AppState &state = m_record.state;
    const RecordPanel *panel = &m_record.panel;
    FrequentTemplates::Boxes boxes;
    // An unknown current sport leaves the sport name at its default.
    if (const Sport *sport = m_record.sports.find(m_record.currentSport))
        boxes.sport = sport->sportName();
    boxes.training = panel->workoutTypeButton(0)->isChecked();
    boxes.racing = panel->workoutTypeButton(1)->isChecked();
    boxes.distance = panel->boxText(RecordField::Distance);
    boxes.hours = panel->boxText(RecordField::Hours);
    boxes.minutes = panel->boxText(RecordField::Minutes);
    boxes.seconds = panel->boxText(RecordField::Seconds);
    boxes.route = panel->boxText(RecordField::Location);
    boxes.workout = panel->boxText(RecordField::Workout);
    boxes.comments = panel->boxText(RecordField::Comments);
    // The state's decimal point is stored along with the box texts as they were typed.
    boxes.decimalSeparator = state.decimalPoint();
    // A false result from add() is treated as a duplicate name: its message is shown and the name
    // is selected for editing.
    if (FrequentTemplates(*database).add(name, boxes)) {
        m_list->addItem(name);
        return;
    }
    QStringList lines;
    // The message lines are consecutive text numbers, from the first to the third duplicate line,
    // joined into one message.
    for (int line = int(TextId::TemplatesDuplicate1); line <= int(TextId::TemplatesDuplicate3);
         ++line)
        lines.append(Strings::text(line));
    showMessage(lines.join(u'\n'), MsgStyle::Exclamation, {}, this);
    m_name->setFocus();
    m_name->selectAll();
}

void TemplatesDialog::deleteSelected()
{
    Hourglass hourglass;
    try {
        QListWidgetItem *selected = m_list->currentItem();
        Database *database = m_record.data.database();
        // A missing selection, a missing database and a failed removal all give the same not-found
        // message.
        if (!selected || !database || !FrequentTemplates(*database).remove(selected->text())) {
            hourglass.restore();
            showMessage(Strings::text(TextId::TemplatesNotFound), MsgStyle::Exclamation, {}, this);
            return;
        }
        // takeItem() hands the item over, so it is deleted here.
        delete m_list->takeItem(m_list->row(selected));
        m_delete->setEnabled(false);
    } catch (const std::exception &error) {
        hourglass.restore();
        reportError(error, this);
    }
}

void TemplatesDialog::done(int result)
{
    // done() may run more than once, and the names go out only the first time.
    if (!m_unloaded) {
        m_unloaded = true;
        QStringList names;
        for (int row = 0; row < m_list->count(); ++row)
            names << m_list->item(row)->text();
        Q_EMIT templatesChanged(names);
    }
    QDialog::done(result);
}
