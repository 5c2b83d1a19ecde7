/*
 * Checks an incoming layout against the current one in three passes: band kinds and tool
 * references, tool kinds and popup targets, then a cycle search over the popups of the merged
 * layout. canApply accepts only when all three pass, stopping at the first failure.
 */
#include "mainwin/core/CommandLayoutCheck.h"

#include <QHash>
#include <QMap>
#include <QSet>

bool CommandLayoutCheck::canApply(const CommandLayout &current, const CommandLayout &incoming)
{
    return bandsFit(current, incoming) && toolsFit(current, incoming)
        && !opensItself(current, incoming);
}

bool CommandLayoutCheck::bandsFit(const CommandLayout &current, const CommandLayout &incoming)
{
    // The one menu bar and the one status band, by kind.
    QMap<int, QString> singles;
    for (const BandDef &b : current.bands)
        if (b.kind == BandKind::MenuBar || b.kind == BandKind::StatusBar)
            singles.insert(int(b.kind), b.name);
    for (const BandDef &b : incoming.bands) {
        if (const BandDef *existing = current.band(b.name); existing && existing->kind != b.kind)
            return false;
        if (b.kind == BandKind::MenuBar || b.kind == BandKind::StatusBar) {
            // With no band of this kind recorded yet, the default is the band's own name, so the
            // test passes and the name is recorded; a second menu bar or status band under another
            // name then fails.
            if (singles.value(int(b.kind), b.name) != b.name)
                return false;
            singles.insert(int(b.kind), b.name);
        }
        // A tool named on a band may be defined in either layout.
        for (const BandEntry &e : b.tools)
            if (!incoming.tool(e.tool) && !current.tool(e.tool))
                return false;
    }
    return true;
}

bool CommandLayoutCheck::toolsFit(const CommandLayout &current, const CommandLayout &incoming)
{
    for (const ToolDef &t : incoming.tools) {
        if (const ToolDef *existing = current.tool(t.name); existing && existing->kind != t.kind)
            return false;
        if (t.popup.isEmpty())
            continue;
        // An incoming band of that name takes precedence over the current one.
        const BandDef *popup = incoming.band(t.popup);
        if (!popup)
            popup = current.band(t.popup);
        if (!popup || popup->kind != BandKind::Popup)
            return false;
    }
    return true;
}

bool CommandLayoutCheck::opensItself(const CommandLayout &current, const CommandLayout &incoming)
{
    // What the bar would hold afterwards: the incoming descriptions win.
    QHash<QString, QString> popupOf;
    // Incoming is inserted second, so its entries replace current ones of the same name.
    for (const CommandLayout *layout : {&current, &incoming})
        for (const ToolDef &t : layout->tools)
            popupOf.insert(t.name, t.popup);
    QHash<QString, QStringList> toolsOf;
    for (const CommandLayout *layout : {&current, &incoming})
        for (const BandDef &b : layout->bands) {
            QStringList names;
            for (const BandEntry &e : b.tools)
                names.append(e.tool);
            toolsOf.insert(b.name, names);
        }

    // Depth-first through the popups; a band met again on its own path is a
    // cycle.
    QSet<QString> onPath;
    QSet<QString> done;
    // The lambda takes itself as self to recurse. If mnuA holds a tool that opens mnuB and mnuB
    // one that opens mnuA, mnuA is met again on its own path and a cycle is reported.
    const auto visit = [&](const auto &self, const QString &band) -> bool {
        if (onPath.contains(band))
            return true;
        // A band already fully explored cannot lead to a cycle, so it is not walked twice.
        if (done.contains(band))
            return false;
        onPath.insert(band);
        for (const QString &tool : toolsOf.value(band)) {
            const QString popup = popupOf.value(tool);
            if (!popup.isEmpty() && self(self, popup))
                return true;
        }
        onPath.remove(band);
        done.insert(band);
        return false;
    };
    for (auto it = toolsOf.cbegin(); it != toolsOf.cend(); ++it)
        if (visit(visit, it.key()))
            return true;
    return false;
}
