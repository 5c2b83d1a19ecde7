/*
 * Chooses which tip the tip window shows. loadTips reads the texts from the string table and then
 * chooses one; nextTip clears the first-tip flag before choosing again.
 */
#include "misc/core/TipOfTheDay.h"

#include "app/core/Strings.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

namespace {

TipOfTheDay::RandomFraction clockSeededFraction()
{
    // Held through a shared pointer so every copy of the returned function draws from one
    // sequence; the seed is the clock's milliseconds cut to 32 bits.
    auto generator
        = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return [generator] { return generator->generateDouble(); };
}

} // namespace

TipOfTheDay::TipOfTheDay(RandomFraction random)
    : m_random(random ? std::move(random) : clockSeededFraction())
{
}

void TipOfTheDay::loadTips()
{
    m_tips.clear();
    for (int number = FirstListedTip; number <= LastListedTip; ++number)
        m_tips.append(Strings::text(number));
    chooseTip();
}

void TipOfTheDay::chooseTip()
{
    if (m_firstTip) {
        m_position = -1;
        return;
    }
    const int count = int(m_tips.size());
    // A source that answers 1.0 would point past the end.
    m_position = std::min(int(m_random() * count) + 1, count);
}

void TipOfTheDay::nextTip()
{
    m_firstTip = false;
    chooseTip();
}

QString TipOfTheDay::currentTipText() const
{
    if (m_tips.isEmpty())
        return QString();
    if (m_position <= 0)
        return Strings::text(GettingStartedTip);
    return m_tips.at(m_position - 1);
}
