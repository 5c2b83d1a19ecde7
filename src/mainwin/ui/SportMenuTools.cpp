/*
 * Inserts the loaded sport entries as tools on their menu bands, and takes them off again, telling
 * run-time tools from built-in ones because the command table does not know them.
 */
#include "mainwin/ui/SportMenuTools.h"

#include "mainwin/core/CommandTable.h"
#include "sports/core/LoadedSports.h"
#include "winutil/ui/CommandBar.h"

void SportMenuTools::apply(CommandBar *bar, const LoadedSports &loaded)
{
    for (const SportMenuEntry &entry : loaded.menuEntries) {
        CommandBand *band = bar->band(entry.band);
        // An entry whose band the bar lacks is skipped before any tool is made for it.
        if (!band)
            continue;
        CommandTool *tool = bar->addTool(entry.id, entry.name);
        tool->setCaption(entry.caption);
        tool->setToolTipText(entry.toolTip);
        tool->setDescription(entry.description);
        tool->setCategory(entry.category);
        tool->setTag(entry.tag);
        tool->setChecked(entry.checked);
        band->insertTool(entry.position, tool);
    }
    if (CommandTool *graph = bar->tool(QLatin1String(SportMenus::DefaultGraphTool)))
        graph->setToolTipText(loaded.defaultGraphToolTip);
}

void SportMenuTools::removeRunTimeTools(CommandBar *bar)
{
    for (const char *name : {SportMenus::SportBand, SportMenus::GraphBand}) {
        CommandBand *band = bar->band(QLatin1String(name));
        // Walks from the last position down, so a removal does not shift the positions still to
        // visit; a missing band gives -1 and the loop does not run.
        for (int position = band ? band->count() - 1 : -1; position >= 0; --position) {
            // Off the menu only: the user may have put the tool on a toolbar.
            if (!CommandTable::find(band->tool(position)->name()))
                band->removeAt(position);
        }
    }
}
