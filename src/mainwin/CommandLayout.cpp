/*
 * Name lookups over the layout's tool and band lists: each returns the first entry with that name,
 * or null.
 */
#include "mainwin/CommandLayout.h"

const ToolSpec *CommandLayout::tool(const QString &name) const
{
    for (const ToolSpec &spec : tools)
        if (spec.name == name)
            return &spec;
    return nullptr;
}

const BandSpec *CommandLayout::band(const QString &name) const
{
    for (const BandSpec &spec : bands)
        if (spec.name == name)
            return &spec;
    return nullptr;
}
