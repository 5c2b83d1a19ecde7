/*
 * Loads each page's working values from the host's application state and the store, and applies
 * them back page by page in a fixed order.
 */
#include "options/core/OptionsModel.h"

#include "app/core/AppState.h"
#include "options/core/OptionsHost.h"
#include "sports/core/SportList.h"

#include <exception>

namespace {

// Swallows any std::exception so the next step still runs; other exception types propagate.
template <typename Step> void tryStep(Step step)
{
    try {
        step();
    } catch (const std::exception &) {
        // A part that cannot load keeps its designed values.
    }
}

} // namespace

void OptionsModel::load(const Settings &settings, OptionsHost &host)
{
    const OptionSettings &current = host.appState().options();
    tryStep([&] { values.load(settings, current); });
    // Must follow values.load(), which replaces values.options wholesale and would undo the period
    // and span written here.
    tryStep([&] { graph.load(settings, current, values.options); });
    tryStep([&] { sports.load(settings, host.sports(), current.defaultSport); });
    tryStep([&] {
        // If loading throws, neither assignment happens, so insight and its stored copy keep the
        // same defaults.
        insight = InsightOptions::load(settings, host.sports().count());
        m_storedInsight = insight;
    });
}

void OptionsModel::apply(Settings &settings, OptionsHost &host)
{
    values.applyDisplay(settings, host);
    graph.apply(settings, values.options, host.appState().options());
    values.applyTotals(settings, host);
    sports.apply(settings, host);
    values.applyPrint(settings);
    // The store step receives the values as last loaded or stored, and they then become the
    // reference for the next apply.
    insight.store(settings, m_storedInsight);
    m_storedInsight = insight;
}
