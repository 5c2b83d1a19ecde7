#pragma once

#include "insight/core/InsightOptions.h"
#include "options/core/GraphOptions.h"
#include "options/core/OptionValues.h"
#include "options/core/SportOptions.h"

class OptionsHost;
class Settings;

// Everything the options dialog edits: the working values of its pages,
// loaded from the application and the store, and the apply step that stores
// and applies what differs, page by page in a fixed order.
class OptionsModel
{
public:
    OptionValues values;
    GraphOptions graph;
    SportOptions sports;
    InsightOptions insight; // the "Insight" section

    // Each part loads on its own; a part that fails keeps its defaults and
    // the others still load.
    void load(const Settings &settings, OptionsHost &host);
    void apply(Settings &settings, OptionsHost &host);

private:
    InsightOptions m_storedInsight;
};
