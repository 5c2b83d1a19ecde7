/*
 * Maps sport names found in files onto names in the user's sport list. Entries are keyed by a
 * normalised source name and saved in settings as one string of percent-encoded pairs. The
 * defaults come from a table of built-in list positions. position() resolves a file's candidate
 * names directly and through the mapping, then through the unknown-sport name, and lastly through
 * MiscPosition capped at the list's length.
 */
#include "import/core/SportMapping.h"

#include "app/core/Settings.h"
#include "sports/core/SportList.h"

#include <QUrl>

const char *const SportMapping::Section = "Import";
const char *const SportMapping::Key = "SportMap";

namespace {

struct DefaultEntry
{
    const char *source;
    int position; // of a built-in sport
};

// Positions: 1 Cycling, 2 Running, 3 Swimming, 4 Walking, 5 Weights,
// 6 Aerobics, 7 Misc. FIT names a sport and its sub-sport, TCX says
// "Running", "Biking" or "Other", GPX files write what their program likes.
// "generic", "transition" and "other" tell no sport: they have no entry.
constexpr DefaultEntry Defaults[] = {
    {"running", 2},
    {"run", 2},
    {"trail_running", 2},
    {"cycling", 1},
    {"biking", 1},
    {"bike", 1},
    {"ride", 1},
    {"e_biking", 1},
    {"mountain_biking", 1},
    {"swimming", 3},
    {"swim", 3},
    {"walking", 4},
    {"walk", 4},
    {"hiking", 4},
    {"training_strength_training", 5},
    {"fitness_equipment_strength_training", 5},
    {"strength_training", 5},
    {"weight_training", 5},
    {"training", 6},
    {"fitness_equipment", 6},
    {"training_cardio_training", 6},
    {"aerobics", 6},
};

QString encoded(const QString &part)
{
    // Percent-encoding escapes the ";" and "=" that separate stored pairs, so names containing
    // them survive a save and a load.
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

QString decoded(QStringView part)
{
    return QUrl::fromPercentEncoding(part.toLatin1());
}

} // namespace

SportMapping SportMapping::defaults(const SportList &sports)
{
    SportMapping mapping;
    for (const DefaultEntry &entry : Defaults) {
        // Entries whose built-in position lies beyond a shorter list are skipped. With only three
        // sports, "walking" (position 4) gets no entry.
        if (entry.position <= sports.count())
            mapping.set(QLatin1String(entry.source), sports.item(entry.position).sportName());
    }
    if (sports.count() >= UnknownDefaultPosition)
        mapping.setUnknownSport(sports.item(UnknownDefaultPosition).sportName());
    return mapping;
}

SportMapping SportMapping::load(const Settings &settings, const SportList &sports)
{
    SportMapping mapping = loadEntries(settings, sports);
    const QString unknown = settings.text(SettingsKey::ImportUnknownSport);
    if (!unknown.trimmed().isEmpty())
        mapping.setUnknownSport(unknown);
    return mapping;
}

SportMapping SportMapping::loadEntries(const Settings &settings, const SportList &sports)
{
    const QLatin1String section(Section), key(Key);
    // With no stored key, the defaults apply. With a stored key, even an empty one, the stored
    // pairs replace the default entries, while the default unknown sport stays until load
    // overrides it.
    if (!settings.contains(section, key))
        return defaults(sports);
    SportMapping mapping = defaults(sports);
    mapping.m_entries.clear();
    const QString stored = settings.read(section, key);
    // Pairs without "=" or with an empty source are dropped, so "run=Running;x;=Bike" keeps only
    // run.
    for (QStringView pair : QStringView(stored).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals > 0)
            mapping.set(decoded(pair.first(equals)), decoded(pair.sliced(equals + 1)));
    }
    return mapping;
}

void SportMapping::save(Settings &settings) const
{
    QStringList pairs;
    for (auto i = m_entries.cbegin(); i != m_entries.cend(); ++i)
        pairs << encoded(i.key()) + u'=' + encoded(i.value());
    settings.write(QLatin1String(Section), QLatin1String(Key), pairs.join(u';'));
}

QString SportMapping::normalised(const QString &sourceName)
{
    // For example, "  Trail   Running " becomes "trail_running", the form used by the default
    // keys.
    return sourceName.simplified().toLower().replace(u' ', u'_');
}

void SportMapping::set(const QString &sourceName, const QString &sportName)
{
    const QString source = normalised(sourceName);
    // A source that normalises to nothing is never stored, and the target is kept trimmed.
    if (!source.isEmpty())
        m_entries.insert(source, sportName.trimmed());
}

void SportMapping::remove(const QString &sourceName)
{
    m_entries.remove(normalised(sourceName));
}

QString SportMapping::target(const QString &sourceName) const
{
    return m_entries.value(normalised(sourceName));
}

// Returns a 1-based position, or 0 for an empty name or one not in the list. The match ignores
// case and surrounding spaces.
int SportMapping::positionOfName(const QString &sportName, const SportList &sports)
{
    const QString wanted = sportName.trimmed();
    if (wanted.isEmpty())
        return 0;
    for (int p = 1; p <= sports.count(); ++p) {
        if (sports.item(p).sportName().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return p;
    }
    return 0;
}

int SportMapping::position(
    const QStringList &sourceNames, const SportList &sports, bool preferListNames) const
{
    // Names are tried in order. Without preferListNames, a mapped target beats a direct list
    // match: "Run" mapped to "Running" gives Running even if the list also holds "Run". With it,
    // the direct match wins.
    for (const QString &name : sourceNames) {
        const int listed = positionOfName(name, sports);
        if (preferListNames && listed > 0)
            return listed;
        if (const int mapped = positionOfName(target(name), sports); mapped > 0)
            return mapped;
        if (listed > 0)
            return listed;
    }
    if (const int unknown = positionOfName(m_unknown, sports); unknown > 0)
        return unknown;
    // The cap keeps the result inside a list shorter than MiscPosition by giving its last sport.
    return std::min(MiscPosition, sports.count());
}
