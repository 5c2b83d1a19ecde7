/*
 * Holds an optional 1-based sport position and maps it to a SportList and to choice-list entries,
 * where the sports come first and all sports is the last entry.
 */
#include "sports/core/SportChoice.h"

#include "sports/core/SportList.h"

SportChoice SportChoice::at(int position)
{
    SportChoice choice;
    // The position is not checked against any list here; isIn() and in() do that later.
    choice.m_position = position;
    return choice;
}

bool SportChoice::isIn(const SportList &sports) const
{
    return !m_position || sports.find(*m_position);
}

const Sport *SportChoice::in(const SportList &sports) const
{
    return m_position ? sports.find(*m_position) : nullptr;
}

int SportChoice::listIndex(const SportList &sports) const
{
    // Example: position 3 gives entry 2, and all sports with 7 sports gives entry 7.
    return m_position ? *m_position - 1 : sports.count();
}

SportChoice SportChoice::ofListIndex(int index, const SportList &sports)
{
    // Entry 2 gives position 3; -1 or count() gives all sports.
    return index >= 0 && index < sports.count() ? at(index + 1) : allSports();
}
