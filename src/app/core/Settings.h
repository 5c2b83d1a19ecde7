#pragma once

#include "app/core/SettingsKey.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

// The per-user settings store: section → key → text value. Every value is
// stored as text and converted by the typed accessors as SettingsKeyInfo
// says; a missing key, or a stored text that cannot be read as the key's type,
// gives the key's default. A number outside the range of its key is read as
// the nearest end of the range, and that mended value is stored with the next
// write to the store. Raw read/write serve keys made up at run time.
//
// The application opens the user's store (an ini file under the user's
// configuration folder, organisation and application "Veltro") and makes it
// current at start-up; tests make a store on a file of their own current and
// never touch the user's.
class Settings
{
public:
    // A store kept in the ini file at the given path.
    explicit Settings(const QString &filePath);
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    static std::unique_ptr<Settings> openUserStore();

    // The store the application uses. Not owned; a store that is destroyed
    // while current stops being current.
    static Settings &current();
    static void setCurrent(Settings *settings);
    static bool hasCurrent();

    QString fileName() const;
    // Writes pending changes to the file.
    void sync();

    // Raw access by section and key.
    QString read(
        const QString &section, const QString &key, const QString &defaultValue = {}) const;
    void write(const QString &section, const QString &key, const QString &text);
    bool contains(const QString &section, const QString &key) const;
    void removeSection(const QString &section);

    // Typed access through the key table; index is the number of a family key.
    bool contains(SettingsKey key, int index = -1) const;
    void remove(SettingsKey key, int index = -1);
    QString text(SettingsKey key, int index = -1) const;
    bool boolean(SettingsKey key, int index = -1) const;
    int integer(SettingsKey key, int index = -1) const;
    // MainLeft and MainTop have no fixed default: read them with mainLeft()
    // and mainTop().
    double number(SettingsKey key, int index = -1) const;
    void setText(SettingsKey key, const QString &value) { setText(key, -1, value); }
    void setText(SettingsKey key, int index, const QString &value);
    void setBoolean(SettingsKey key, bool value) { setBoolean(key, -1, value); }
    void setBoolean(SettingsKey key, int index, bool value);
    void setInteger(SettingsKey key, int value) { setInteger(key, -1, value); }
    void setInteger(SettingsKey key, int index, int value);
    void setNumber(SettingsKey key, double value) { setNumber(key, -1, value); }
    void setNumber(SettingsKey key, int index, double value);

    // Families.
    QString mru(int n) const { return text(SettingsKey::MRU, n); }
    void setMru(int n, const QString &path) { setText(SettingsKey::MRU, n, path); }
    QString userSportName(int n) const { return text(SettingsKey::UserName, n); }
    QString userSportIconPath(int n) const { return text(SettingsKey::UserIconPath, n); }
    int userSportLength(int n) const { return integer(SettingsKey::UserLength, n); }
    int userSportPace(int n) const { return integer(SettingsKey::UserPace, n); }
    int userSportSplit(int n) const { return integer(SettingsKey::UserSplit, n); }
    qint32 objectColor(int element) const { return integer(SettingsKey::ObjectColor, element); }
    void setObjectColor(int element, qint32 colour)
    {
        setInteger(SettingsKey::ObjectColor, element, colour);
    }
    int lineStyle(int line) const { return integer(SettingsKey::LineStyle, line); }
    void setLineStyle(int line, int style) { setInteger(SettingsKey::LineStyle, line, style); }

    // The main window's position; by default the 9465 × 6825 twips window is
    // centred on a screen of the given size in twips.
    double mainLeft(double screenWidthTwips) const;
    double mainTop(double screenHeightTwips) const;

    // The default graph sport as a position in a list of sportCount sports.
    int defaultSport(int sportCount) const;
    // A stored position of 0 or above the number of sports means the first.
    static int validSportPosition(int stored, int sportCount);

    // What a key reads as when the store holds nothing for it: its default
    // in the key table.
    static bool defaultBoolean(SettingsKey key);
    static int defaultInteger(SettingsKey key);

    // Text conversions of the store.
    static QString booleanText(bool value);
    static std::optional<bool> parseBoolean(const QString &text);

private:
    explicit Settings(std::unique_ptr<QSettings> store);
    static QString path(const QString &section, const QString &key);
    QString stored(SettingsKey key, int index) const;
    static std::optional<qint64> parseInteger(const QString &text);
    static std::optional<int> validInteger(SettingsKey key, std::optional<qint64> value);
    void storeMended();

    std::unique_ptr<QSettings> m_store;
    // Values read out of their range, by path, as they are to be stored.
    mutable QHash<QString, QString> m_mended;
};
