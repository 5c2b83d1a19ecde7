/*
 * Finds a workout by date in the main record set and makes it current. The constructor builds the
 * modeless dialog and tags each widget with a text number for its caption. Go runs search(), which
 * wraps moveToDate() so that any exception is reported over the dialog. moveToDate() takes the
 * records as newest first: it checks the oldest and newest dates, then seeks in a table or steps
 * day by day through a query.
 */
#include "mainwin/ui/FindByDateDialog.h"

#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/DataControl.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "mainwin/ui/WindowStates.h"

#include "mainwin/ui/DateBox.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

void tag(QObject *object, int number)
{
    object->setProperty(Captions::TagProperty, number);
}

} // namespace

FindByDateDialog::FindByDateDialog(DataControl &data, WindowStates &states, QWidget *parent)
    : QDialog(parent)
    , m_data(data)
    , m_states(states)
{
    setObjectName(QStringLiteral("frm_Find"));
    // The dialog is deleted when it closes, so the Close button ends it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    tag(this, int(TextId::FindByDateFindCaption));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblFind"));
    tag(m_label, int(TextId::FindByDateEnterDate));
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("dcalFind"));
    m_date->setCalendarPopup(true);
    m_label->setBuddy(m_date);
    m_go = new QPushButton(this);
    m_go->setObjectName(QStringLiteral("cmdGo"));
    tag(m_go, int(TextId::FindByDateGoCaption));
    // Enter in the date box runs the search.
    m_go->setDefault(true);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdCancel"));
    tag(m_close, int(TextId::CloseButtonCaption));
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0, 1, 2);
    layout->addWidget(m_date, 1, 0, 1, 2);
    layout->addWidget(m_go, 2, 0);
    layout->addWidget(m_close, 2, 1);
    connect(m_go, &QPushButton::clicked, this, &FindByDateDialog::search);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    applyCaptions(this);
    m_date->setDate(QDate::currentDate());
    m_date->update();
    adjustSize();
}

void FindByDateDialog::search()
{
    Hourglass hourglass;
    try {
        moveToDate();
    } catch (const std::exception &error) {
        // The cursor is restored before the error box shows, so the box does not appear under the
        // hourglass.
        hourglass.restore();
        // A refused validation has shown its message; the cancellation follows it,
        // so the user sees why the search did not move.
        reportError(error, this);
    }
}

void FindByDateDialog::moveToDate()
{
    // A date still being typed is the one searched for; the box refuses one
    // that is no date with its own message.
    if (!m_date->commitTyping())
        return;
    const QDate date = m_date->date();
    if (!date.isValid()) {
        showMessage(Strings::text(TextId::EnterValidDate), MsgStyle::Exclamation, {}, this);
        return;
    }
    DataControl *data = &m_data;
    const Recordset *records = data->recordset();
    if (!records || !data->hasRecords())
        return;
    double target = DateSerial::fromDate(date);
    const QString dateField = QStringLiteral("Date");
    data->moveLast();
    // The last record is the oldest. A date before it leaves that record current, with the down
    // buttons off as at the end of the set and the up buttons on only when there is a record
    // above.
    if (data->value(dateField).toDouble() > target) {
        m_states.setDownButtonsEnabled(false);
        if (records->recordCount() > 1)
            m_states.setUpButtonsEnabled(true);
        return;
    }
    data->moveFirst();
    const double newest = data->value(dateField).toDouble();
    // A date after the newest workout leaves the first record current.
    if (newest < target)
        return;
    if (records->type() != RecordsetType::Table)
        findInQuery(target, newest);
    else
        data->seek(QStringLiteral(">="), target);
}

void FindByDateDialog::findInQuery(double target, double newest)
{
    // Day by day towards the newest workout until one has a workout.
    DataControl *data = &m_data;
    // For example, with target 40005, newest 40010 and a workout on 40007, the searches for 40005
    // and 40006 find nothing and 40007 matches. When no day up to the newest has a workout, the
    // loop ends without a match.
    while (target <= newest) {
        data->findLast(QStringLiteral("[Date] = ") + DateSerial::toSqlText(target));
        if (!data->recordset()->noMatch())
            return;
        target += 1;
    }
}
