#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <Qt>

// Plain descriptions of a command bar's tools and bands, as the layout files
// store them and as the bar takes them back. No widgets here, so the files can
// be read and checked without a window.

enum class ToolKind { Button, Combo, Separator };
enum class BandKind { MenuBar, Toolbar, Popup, StatusBar };

struct ToolDef
{
    QString name;
    int id = 0;
    ToolKind kind = ToolKind::Button;
    QString caption;
    QString toolTip;
    QString description;
    QString category;
    int tag = 0;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int width = 0;
    QString popup; // name of the band the tool opens, if any

    bool operator==(const ToolDef &) const = default;
};

// One place on a band: the tool, and whether a separator comes before it.
struct BandEntry
{
    QString tool;
    bool beginGroup = false;

    bool operator==(const BandEntry &) const = default;
};

struct BandDef
{
    QString name;
    BandKind kind = BandKind::Toolbar;
    QString caption;
    bool visible = true;
    Qt::ToolBarArea dock = Qt::TopToolBarArea;
    QList<BandEntry> tools;

    bool operator==(const BandDef &) const = default;
};

struct CommandLayout
{
    QList<ToolDef> tools;
    QList<BandDef> bands;

    const ToolDef *tool(const QString &name) const;
    const BandDef *band(const QString &name) const;
};

// How often each tool was clicked, by tool name.
using MenuUsage = QMap<QString, int>;
