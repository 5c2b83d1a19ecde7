/*
 * Builds a BandDef from a name, kind, optional caption text id and tool list, keeping the tools in
 * the given order and docking the band by its kind.
 */
#include "winutil/core/DesignedBand.h"

#include "app/core/Strings.h"

namespace DesignedBand {

BandDef band(const char *name, BandKind kind, std::optional<TextId> caption,
    std::initializer_list<Tool> tools)
{
    BandDef entry;
    entry.name = QLatin1String(name);
    entry.kind = kind;
    entry.caption = caption ? Strings::text(*caption) : QString();
    entry.dock = kind == BandKind::StatusBar ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
    for (const Tool &tool : tools)
        entry.tools.append(tool.entry);
    return entry;
}

} // namespace DesignedBand
