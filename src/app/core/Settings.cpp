/*
 * Keeps per-user settings in a QSettings ini store and turns stored text into typed values through
 * the key table. Each typed read looks up the key's section, name and default, parses the stored
 * text and falls back to the default when parsing fails. Integers outside a key's range are
 * clamped on read, and the clamped text waits in m_mended until the next write stores it or a
 * removal drops it. One store at a time is current through a global pointer that the destructor
 * clears.
 */
#include "app/core/Settings.h"

#include "app/core/FileName.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Settings *g_current = nullptr;

// Default main-window size in twips, used only to centre the window when no position is stored;
// the same numbers as the MainWidth and MainHeight defaults in the key table.
constexpr double DefaultMainWidth = 9465;
constexpr double DefaultMainHeight = 6825;

// Byte takes 0 to 255 and every other type the qint32 range, so 256 is refused for a Byte key but
// kept for an Integer key.
bool inRange(SettingType type, qint64 value)
{
    switch (type) {
    case SettingType::Byte:
        return value >= 0 && value <= 255;
    default:
        return value >= std::numeric_limits<qint32>::min()
            && value <= std::numeric_limits<qint32>::max();
    }
}

} // namespace

Settings::Settings(const QString &filePath)
    : Settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

Settings::Settings(std::unique_ptr<QSettings> store)
    : m_store(std::move(store))
{
}

Settings::~Settings()
{
    // Cleared only when this store is the current one, so destroying another store leaves the
    // current one in place.
    if (g_current == this)
        g_current = nullptr;
}

std::unique_ptr<Settings> Settings::openUserStore()
{
    // An ini file rather than the native format, so that the user can read it.
    return std::unique_ptr<Settings>(new Settings(std::make_unique<QSettings>(QSettings::IniFormat,
        QSettings::UserScope, QStringLiteral("Veltro"), QStringLiteral("Veltro"))));
}

Settings &Settings::current()
{
    Q_ASSERT_X(g_current, "Settings::current", "no settings store installed");
    return *g_current;
}

void Settings::setCurrent(Settings *settings)
{
    g_current = settings;
}

bool Settings::hasCurrent()
{
    return g_current != nullptr;
}

QString Settings::fileName() const
{
    return m_store->fileName();
}

void Settings::sync()
{
    m_store->sync();
}

QString Settings::path(const QString &section, const QString &key)
{
    // QSettings writes a section/key path in an ini file as the key under a [section] group.
    return section + u'/' + key;
}

QString Settings::read(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant value = m_store->value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited ini line with unquoted commas reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    // A file name that is not UTF-8 is kept as its bytes.
    if (value.typeId() == QMetaType::QByteArray)
        return FileName::decode(value.toByteArray());
    return value.toString();
}

void Settings::write(const QString &section, const QString &key, const QString &text)
{
    // An explicit write replaces any mended value for the same path; otherwise storeMended() would
    // overwrite it.
    m_mended.remove(path(section, key));
    if (FileName::hasRawBytes(text))
        m_store->setValue(path(section, key), FileName::encode(text));
    else
        m_store->setValue(path(section, key), text);
    // Mended values gathered by integer() reach the store only together with a real write.
    storeMended();
}

void Settings::storeMended()
{
    for (auto it = m_mended.constBegin(); it != m_mended.constEnd(); ++it)
        m_store->setValue(it.key(), it.value());
    m_mended.clear();
}

bool Settings::contains(const QString &section, const QString &key) const
{
    return m_store->contains(path(section, key));
}

void Settings::removeSection(const QString &section)
{
    // Mended values under the section are dropped too; otherwise the next write would bring
    // removed keys back.
    m_mended.removeIf([&](const auto &entry) { return entry.key().startsWith(section + u'/'); });
    m_store->remove(section);
}

bool Settings::contains(SettingsKey key, int index) const
{
    return contains(SettingsKeys::section(key), SettingsKeys::keyName(key, index));
}

void Settings::remove(SettingsKey key, int index)
{
    // The mended value goes first, so a later write cannot store the removed key again.
    m_mended.remove(path(SettingsKeys::section(key), SettingsKeys::keyName(key, index)));
    m_store->remove(path(SettingsKeys::section(key), SettingsKeys::keyName(key, index)));
}

QString Settings::stored(SettingsKey key, int index) const
{
    return read(SettingsKeys::section(key), SettingsKeys::keyName(key, index),
        SettingsKeys::defaultText(key, index));
}

QString Settings::text(SettingsKey key, int index) const
{
    return stored(key, index);
}

bool Settings::boolean(SettingsKey key, int index) const
{
    if (const std::optional<bool> value = parseBoolean(stored(key, index)))
        return *value;
    // A stored text that is not a boolean falls back to the table default, parsed the same way; a
    // default that does not parse reads as false.
    return parseBoolean(SettingsKeys::defaultText(key, index)).value_or(false);
}

int Settings::integer(SettingsKey key, int index) const
{
    const std::optional<qint64> parsed = parseInteger(stored(key, index));
    const std::optional<int> value = validInteger(key, parsed);
    // Text that does not parse or does not fit the key's type gives the validated table default,
    // then 0.
    if (!value)
        return validInteger(key, parseInteger(SettingsKeys::defaultText(key, index))).value_or(0);
    // Only a clamped value differs from the parsed one: NumMRUs stored as 9 reads as 4, and "4" is
    // queued under its path.
    if (*value != *parsed)
        m_mended.insert(path(SettingsKeys::section(key), SettingsKeys::keyName(key, index)),
            QString::number(*value));
    return *value;
}

bool Settings::defaultBoolean(SettingsKey key)
{
    return parseBoolean(SettingsKeys::defaultText(key)).value_or(false);
}

int Settings::defaultInteger(SettingsKey key)
{
    return validInteger(key, parseInteger(SettingsKeys::defaultText(key))).value_or(0);
}

double Settings::number(SettingsKey key, int index) const
{
    bool ok = false;
    const double value = stored(key, index).trimmed().toDouble(&ok);
    if (ok)
        return value;
    // The default is read without a check, so a key with no default text, such as MainLeft or
    // MainTop, reads as 0.
    return SettingsKeys::defaultText(key, index).toDouble();
}

void Settings::setText(SettingsKey key, int index, const QString &value)
{
    write(SettingsKeys::section(key), SettingsKeys::keyName(key, index), value);
}

void Settings::setBoolean(SettingsKey key, int index, bool value)
{
    // Keys of another type, such as the Flag key ShowTipsAtStartup with default "1", are written
    // as 1 or 0.
    if (SettingsKeys::info(key).type == SettingType::Boolean)
        setText(key, index, booleanText(value));
    else
        setInteger(key, index, value ? 1 : 0);
}

void Settings::setInteger(SettingsKey key, int index, int value)
{
    setText(key, index, QString::number(value));
}

void Settings::setNumber(SettingsKey key, int index, double value)
{
    setText(key, index, QString::number(value, 'g', 15));
}

double Settings::mainLeft(double screenWidthTwips) const
{
    // Without a stored position the default-size window is centred: a screen 19200 twips wide
    // gives (19200 − 9465) / 2 = 4867.5.
    if (contains(SettingsKey::MainLeft))
        return number(SettingsKey::MainLeft);
    return (screenWidthTwips - DefaultMainWidth) / 2;
}

double Settings::mainTop(double screenHeightTwips) const
{
    if (contains(SettingsKey::MainTop))
        return number(SettingsKey::MainTop);
    return (screenHeightTwips - DefaultMainHeight) / 2;
}

int Settings::defaultSport(int sportCount) const
{
    return validSportPosition(integer(SettingsKey::DefaultSport), sportCount);
}

int Settings::validSportPosition(int stored, int sportCount)
{
    // Positions are 1-based: 0, negatives or anything above sportCount give 1, so 5 with 3 sports
    // gives 1.
    return stored < 1 || stored > sportCount ? 1 : stored;
}

QString Settings::booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> Settings::parseBoolean(const QString &text)
{
    const QString s = text.trimmed();
    // True and False match in any case after trimming; any other number is true unless it is 0, so
    // "-1" and "0.5" read as true and "abc" gives nullopt.
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = s.toDouble(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}

std::optional<qint64> Settings::parseInteger(const QString &text)
{
    const QString s = text.trimmed();
    bool ok = false;
    const qint64 value = s.toLongLong(&ok);
    if (ok)
        return value;
    // A number with decimals takes the nearest whole number, halves to even.
    const double number = s.toDouble(&ok);
    // Values beyond ±1e18 and non-finite ones are refused, which keeps the conversion inside
    // qint64; "2.5" gives 2 and "3.5" gives 4.
    if (!ok || !std::isfinite(number) || std::fabs(number) > 1e18)
        return std::nullopt;
    return qint64(std::rint(number));
}

// A key with a range takes the nearest value inside it; any other key's value
// must fit its type.
std::optional<int> Settings::validInteger(SettingsKey key, std::optional<qint64> value)
{
    if (!value)
        return std::nullopt;
    // A ranged key never fails here: ScrollByAmount stored as 150 gives 99 and -3 gives 0. The
    // type check applies only to keys without a range.
    if (const std::optional<SettingRange> range = SettingsKeys::range(key))
        return int(std::clamp<qint64>(*value, range->lowest, range->highest));
    if (!inRange(SettingsKeys::info(key).type, *value))
        return std::nullopt;
    return int(*value);
}
