#pragma once

#include "analysis/core/PointGraph.h"
#include "sports/core/SportChoice.h"

// A graph one of the main window's graph commands asks for: the sport graph
// of one sport or of all sports, or a field graph (weight, heart rate).
class GraphRequest
{
public:
    static GraphRequest sportGraph(const SportChoice &sport) { return {GraphKind::Sport, sport}; }
    static GraphRequest fieldGraph(GraphKind kind) { return {kind, SportChoice()}; }

    // GraphKind::Sport for a sport graph.
    GraphKind kind() const { return m_kind; }
    // The sport of a sport graph; a field graph counts all sports.
    const SportChoice &sport() const { return m_sport; }

    bool operator==(const GraphRequest &) const = default;

private:
    GraphRequest(GraphKind kind, const SportChoice &sport)
        : m_kind(kind)
        , m_sport(sport)
    {
    }

    GraphKind m_kind;
    SportChoice m_sport;
};
