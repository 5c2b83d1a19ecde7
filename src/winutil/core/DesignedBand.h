#pragma once

#include "TextId.h"
#include "winutil/core/CommandLayout.h"

#include <initializer_list>
#include <optional>

// Builds the bands of a designed layout from tool names: a band lists its
// tools in order, and separated() marks the first tool of a group, before
// which the bar draws a separator.
namespace DesignedBand {

struct Tool
{
    Tool(const char *name, bool beginsGroup = false)
        : entry {QLatin1String(name), beginsGroup}
    {
    }
    BandEntry entry;
};

inline Tool separated(const char *name)
{
    return {name, true};
}

// A status band docks at the bottom, every other band at the top.
BandDef band(const char *name, BandKind kind, std::optional<TextId> caption,
    std::initializer_list<Tool> tools);

} // namespace DesignedBand
