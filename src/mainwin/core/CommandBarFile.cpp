// Command bar files are JSON documents in UTF-8.
//
// The layout file and the user-changes file have one shape and differ in
// "format":
//
//   {
//     "format": "Veltro command bar layout",      (or "... changes")
//     "version": 1,
//     "tools": [
//       { "name": "abSave", "id": 8, "kind": "button",   (button|combo|separator)
//         "caption": "&Save", "toolTip": "Save Record",
//         "description": "Save the current record.", "category": "", "tag": 0,
//         "enabled": true, "visible": true, "checked": false,
//         "width": 0, "popup": "" }                       (band the tool opens)
//     ],
//     "bands": [
//       { "name": "SToolbar", "kind": "toolbar",     (menubar|toolbar|popup|statusbar)
//         "caption": "Main Toolbar", "visible": true,
//         "dock": "top",                               (top|bottom|left|right)
//         "tools": [ { "tool": "abNew" }, { "tool": "abFirst", "beginGroup": true } ] }
//     ]
//   }
//
// The layout file holds every tool and band. The changes file holds only the
// toolbars that differ from the designed layout, with the definitions of the
// tools on them, so that a tool made at run time can be put back on its
// toolbar before its owner makes it again; tool states there are not applied.
//
// The menu-usage file counts the clicks of each tool:
//
//   { "format": "Veltro command bar menu usage", "version": 1,
//     "usage": { "abSave": 12, "abNext": 40 } }
//
// Every member but "name" and "tool" may be left out and takes the default
// shown by CommandLayout.h; a member of the wrong type, an unknown kind or
// dock, a duplicate name or a newer version makes the whole file unreadable.

#include "mainwin/core/CommandBarFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <limits>

namespace {
constexpr int Version = 1;
const QString LayoutFormat = QStringLiteral("Veltro command bar layout");
const QString ChangesFormat = QStringLiteral("Veltro command bar changes");
const QString UsageFormat = QStringLiteral("Veltro command bar menu usage");

const QStringList ToolKinds {"button", "combo", "separator"};
const QStringList BandKinds {"menubar", "toolbar", "popup", "statusbar"};
const QList<std::pair<QString, Qt::ToolBarArea>> Docks {{"top", Qt::TopToolBarArea},
    {"bottom", Qt::BottomToolBarArea}, {"left", Qt::LeftToolBarArea},
    {"right", Qt::RightToolBarArea}};

QString dockName(Qt::ToolBarArea area)
{
    for (const auto &[name, value] : Docks)
        if (value == area)
            return name;
    return Docks.first().first;
}

// Reads members of JSON objects, remembering whether anything was amiss so
// the caller checks once at the end.
class Reader
{
public:
    bool ok = true;

    QString text(const QJsonObject &o, const char *key, const QString &fallback = {})
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        ok &= v.isString();
        return v.toString();
    }
    int number(const QJsonObject &o, const char *key, int fallback = 0)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isUndefined() ? fallback : number(v);
    }
    int number(const QJsonValue &v)
    {
        const double d = v.toDouble();
        const bool whole = v.isDouble() && d >= std::numeric_limits<int>::min()
            && d <= std::numeric_limits<int>::max() && d == std::trunc(d);
        ok &= whole;
        return whole ? int(d) : 0;
    }
    bool flag(const QJsonObject &o, const char *key, bool fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        ok &= v.isBool();
        return v.toBool();
    }
    QString name(const QJsonObject &o, const char *key)
    {
        const QString n = text(o, key);
        ok &= !n.isEmpty();
        return n;
    }
    int choice(const QJsonObject &o, const char *key, const QStringList &names)
    {
        const int index = names.indexOf(text(o, key, names.first()));
        ok &= index >= 0;
        return qMax(0, index);
    }
    QJsonArray array(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        ok &= v.isUndefined() || v.isArray();
        return v.toArray();
    }
    QJsonObject object(const QJsonValue &v)
    {
        ok &= v.isObject();
        return v.toObject();
    }
    // Every name of one list must be unique.
    void unique(QSet<QString> &seen, const QString &name)
    {
        ok &= !seen.contains(name);
        seen.insert(name);
    }
};

QJsonObject toolToJson(const ToolDef &t)
{
    return QJsonObject {{"name", t.name}, {"id", t.id}, {"kind", ToolKinds.at(int(t.kind))},
        {"caption", t.caption}, {"toolTip", t.toolTip}, {"description", t.description},
        {"category", t.category}, {"tag", t.tag}, {"enabled", t.enabled}, {"visible", t.visible},
        {"checked", t.checked}, {"width", t.width}, {"popup", t.popup}};
}

ToolDef toolFromJson(Reader &r, const QJsonObject &o)
{
    ToolDef t;
    t.name = r.name(o, "name");
    t.id = r.number(o, "id");
    t.kind = ToolKind(r.choice(o, "kind", ToolKinds));
    t.caption = r.text(o, "caption");
    t.toolTip = r.text(o, "toolTip");
    t.description = r.text(o, "description");
    t.category = r.text(o, "category");
    t.tag = r.number(o, "tag");
    t.enabled = r.flag(o, "enabled", true);
    t.visible = r.flag(o, "visible", true);
    t.checked = r.flag(o, "checked", false);
    t.width = r.number(o, "width");
    t.popup = r.text(o, "popup");
    return t;
}

QJsonObject bandToJson(const BandDef &b)
{
    QJsonArray tools;
    for (const BandEntry &e : b.tools) {
        QJsonObject entry {{"tool", e.tool}};
        if (e.beginGroup)
            entry.insert(QStringLiteral("beginGroup"), true);
        tools.append(entry);
    }
    return QJsonObject {{"name", b.name}, {"kind", BandKinds.at(int(b.kind))},
        {"caption", b.caption}, {"visible", b.visible}, {"dock", dockName(b.dock)},
        {"tools", tools}};
}

BandDef bandFromJson(Reader &r, const QJsonObject &o)
{
    BandDef b;
    b.name = r.name(o, "name");
    b.kind = BandKind(r.choice(o, "kind", BandKinds));
    b.caption = r.text(o, "caption");
    b.visible = r.flag(o, "visible", true);
    QStringList dockNames;
    for (const auto &dock : Docks)
        dockNames << dock.first;
    b.dock = Docks.at(r.choice(o, "dock", dockNames)).second;
    for (const QJsonValue &v : r.array(o, "tools")) {
        const QJsonObject entry = r.object(v);
        b.tools.append(BandEntry {r.name(entry, "tool"), r.flag(entry, "beginGroup", false)});
    }
    return b;
}

bool writeDocument(const QString &path, const QJsonObject &root)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return file.commit();
}

// The document's root object when the file is of the expected format.
std::optional<QJsonObject> readDocument(const QString &path, const QString &format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    Reader r;
    const bool known = r.text(root, "format") == format;
    const int version = r.number(root, "version", -1);
    if (!r.ok || !known || version < 1 || version > Version)
        return std::nullopt;
    return root;
}
} // namespace

bool CommandBarFile::writeLayout(const QString &path, const CommandLayout &layout, Content content)
{
    QJsonArray tools;
    for (const ToolDef &t : layout.tools)
        tools.append(toolToJson(t));
    QJsonArray bands;
    for (const BandDef &b : layout.bands)
        bands.append(bandToJson(b));
    const QString format = content == Content::Layout ? LayoutFormat : ChangesFormat;
    return writeDocument(path,
        QJsonObject {{"format", format}, {"version", Version}, {"tools", tools}, {"bands", bands}});
}

std::optional<CommandLayout> CommandBarFile::readLayout(const QString &path, Content content)
{
    const auto root = readDocument(path, content == Content::Layout ? LayoutFormat : ChangesFormat);
    if (!root)
        return std::nullopt;
    Reader r;
    CommandLayout layout;
    QSet<QString> toolNames;
    for (const QJsonValue &v : r.array(*root, "tools")) {
        layout.tools.append(toolFromJson(r, r.object(v)));
        r.unique(toolNames, layout.tools.last().name);
    }
    QSet<QString> bandNames;
    for (const QJsonValue &v : r.array(*root, "bands")) {
        layout.bands.append(bandFromJson(r, r.object(v)));
        r.unique(bandNames, layout.bands.last().name);
    }
    if (!r.ok)
        return std::nullopt;
    return layout;
}

bool CommandBarFile::writeUsage(const QString &path, const MenuUsage &usage)
{
    QJsonObject counts;
    for (auto it = usage.cbegin(); it != usage.cend(); ++it)
        counts.insert(it.key(), it.value());
    return writeDocument(
        path, QJsonObject {{"format", UsageFormat}, {"version", Version}, {"usage", counts}});
}

std::optional<MenuUsage> CommandBarFile::readUsage(const QString &path)
{
    const auto root = readDocument(path, UsageFormat);
    if (!root)
        return std::nullopt;
    const QJsonValue counts = root->value(QLatin1String("usage"));
    if (!counts.isObject())
        return std::nullopt;
    Reader r;
    MenuUsage usage;
    const QJsonObject object = counts.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int count = r.number(it.value());
        if (!r.ok || count < 0 || it.key().isEmpty())
            return std::nullopt;
        usage.insert(it.key(), count);
    }
    return usage;
}
