#pragma once

#include <optional>

class Sport;
class SportList;

// A sport chosen for a graph or for totals: one sport of the list, by its
// 1-based position, or all sports, which is the empty choice. Positions are
// what the sport menus' tags and the DefaultSport setting hold.
//
// A choice list (the graph window's and the totals' sport lists) shows the
// sports in position order and then one entry for all sports; listIndex()
// and ofListIndex() convert between the two.
class SportChoice
{
public:
    // All sports.
    SportChoice() = default;
    static SportChoice allSports() { return {}; }
    // The sport at that position of the list.
    static SportChoice at(int position);

    bool isAllSports() const { return !m_position.has_value(); }
    // The one sport's position; empty for all sports.
    std::optional<int> position() const { return m_position; }

    // The chosen sport; nullptr for all sports and for a position the list
    // does not hold.
    const Sport *in(const SportList &sports) const;
    // All sports always; one sport when the list holds its position.
    bool isIn(const SportList &sports) const;

    // The entry of a choice list for a choice the list holds: a sport's
    // index, or the last entry for all sports.
    int listIndex(const SportList &sports) const;
    // The choice of a choice list's entry; an index outside the sports (the
    // last entry, or none chosen) is all sports.
    static SportChoice ofListIndex(int index, const SportList &sports);

    bool operator==(const SportChoice &) const = default;

private:
    std::optional<int> m_position;
};
