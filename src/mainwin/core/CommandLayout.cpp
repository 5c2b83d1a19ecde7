/*
 * Linear name lookups over a layout's tools and bands; the first match wins, and an absent name
 * gives null.
 */
#include "mainwin/core/CommandLayout.h"

const ToolDef *CommandLayout::tool(const QString &name) const
{
    for (const ToolDef &entry : tools)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const BandDef *CommandLayout::band(const QString &name) const
{
    for (const BandDef &entry : bands)
        if (entry.name == name)
            return &entry;
    return nullptr;
}
