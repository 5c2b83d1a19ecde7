/*
 * Lists, adds, finds and removes named workout templates in the Frequent table. Each call opens
 * its own table recordset on the Frequentrecord index and, apart from names(), seeks the name by
 * equality. add() rejects a name already found, reads the box texts as numbers with the record
 * view's decimal separator, and writes only the fields that hold something. find() copies every
 * field back as a QVariant.
 */
#include "mainwin/core/FrequentTemplates.h"

#include "app/core/Currency.h"
#include "app/core/NumericText.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"

#include <cmath>

namespace {

// Index doubles as the name field: the code reads and writes the template's name through this same
// string.
const QString Table = QStringLiteral("Frequent");
const QString Index = QStringLiteral("Frequentrecord");

std::unique_ptr<Recordset> openByName(Database &db)
{
    return db.openRecordset(Table, RecordsetType::Table, Index);
}

} // namespace

QStringList FrequentTemplates::names() const
{
    QStringList list;
    auto rs = openByName(m_db);
    // Walking the recordset from the start gives the names in the index's order.
    for (; !rs->eof(); rs->moveNext())
        list << rs->value(Index).toString();
    return list;
}

bool FrequentTemplates::add(const QString &name, const Boxes &b)
{
    auto rs = openByName(m_db);
    rs->seek(QStringLiteral("="), name);
    // The seek already found a template of that name, so nothing is added and the caller learns it
    // from false.
    if (!rs->noMatch())
        return false;
    const QChar sep = b.decimalSeparator;
    // number() gives 0 for text that is not numeric; whole() rounds to the nearest integer in the
    // current rounding mode, so "2.5" gives 2 under the default mode.
    auto number = [sep](const QString &text) { return NumericText::value(text, sep); };
    auto whole = [&](const QString &text) { return int(std::nearbyint(number(text))); };
    rs->addNew();
    rs->setValue(Index, name);
    rs->setValue(QStringLiteral("Sport"), b.sport);
    rs->setValue(QStringLiteral("Training"), b.training);
    rs->setValue(QStringLiteral("Racing"), b.racing);
    // A distance is stored only when it is positive, and it passes through Currency before it is
    // written.
    if (!b.distance.isEmpty() && number(b.distance) > 0)
        rs->setValue(
            QStringLiteral("Distance"), Currency::fromDouble(number(b.distance)).toDouble());
    // A time keeps its zero parts only below a part that was stored: 1:00:00
    // stores all three, 0:05:00 minutes and seconds, 0:00:00 nothing.
    const bool hours = !b.hours.isEmpty() && whole(b.hours) > 0;
    if (hours)
        rs->setValue(QStringLiteral("Timehour"), whole(b.hours));
    // Zero minutes are stored only under stored hours: hours "1" and minutes "0" store both, while
    // hours "0" and minutes "0" store neither.
    const bool minutes
        = !b.minutes.isEmpty() && (whole(b.minutes) > 0 || (whole(b.minutes) == 0 && hours));
    if (minutes)
        rs->setValue(QStringLiteral("Timeminute"), whole(b.minutes));
    // Seconds are stored under stored hours, when positive, or as zero under stored minutes. Hours
    // "1", minutes "" and seconds "0" store hours and a zero for seconds but no minutes.
    if (!b.seconds.isEmpty()
        && (hours || number(b.seconds) > 0 || (number(b.seconds) == 0 && minutes)))
        rs->setValue(QStringLiteral("Timesec"), Currency::fromDouble(number(b.seconds)).toDouble());
    if (!b.route.isEmpty())
        rs->setValue(QStringLiteral("Route"), b.route);
    if (!b.workout.isEmpty())
        rs->setValue(QStringLiteral("Workout"), b.workout);
    if (!b.comments.isEmpty())
        rs->setValue(QStringLiteral("Comments"), b.comments);
    // The new record is written only here; nothing set since addNew() is kept without this call.
    rs->update();
    return true;
}

bool FrequentTemplates::remove(const QString &name)
{
    auto rs = openByName(m_db);
    rs->seek(QStringLiteral("="), name);
    if (rs->noMatch())
        return false;
    // Deletes the record the seek found.
    rs->deleteRecord();
    return true;
}

std::optional<FrequentTemplates::Template> FrequentTemplates::find(const QString &name) const
{
    auto rs = openByName(m_db);
    rs->seek(QStringLiteral("="), name);
    if (rs->noMatch())
        return std::nullopt;
    // Fields are copied as the recordset gives them, with no conversion, so a field add() left
    // empty arrives as the null QVariant.
    Template t;
    t.name = rs->value(Index).toString();
    t.sport = rs->value(QStringLiteral("Sport"));
    t.training = rs->value(QStringLiteral("Training"));
    t.racing = rs->value(QStringLiteral("Racing"));
    t.distance = rs->value(QStringLiteral("Distance"));
    t.hours = rs->value(QStringLiteral("Timehour"));
    t.minutes = rs->value(QStringLiteral("Timeminute"));
    t.seconds = rs->value(QStringLiteral("Timesec"));
    t.route = rs->value(QStringLiteral("Route"));
    t.workout = rs->value(QStringLiteral("Workout"));
    t.comments = rs->value(QStringLiteral("Comments"));
    return t;
}
