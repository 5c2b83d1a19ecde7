#pragma once

#include <QStringList>
#include <functional>

// The tip window's state: the tip list (texts 102 … 118), the current
// position in it (0 or less stands for the getting-started tip, text 101) and
// the first-tip flag, which asks for the getting-started tip until the user
// wants the next one. Tips are chosen at random, so the same one may come
// twice in a row; nothing is remembered between runs.
class TipOfTheDay
{
public:
    // A uniformly distributed fraction in [0, 1).
    using RandomFraction = std::function<double()>;

    static constexpr int GettingStartedTip = 101;
    static constexpr int FirstListedTip = 102;
    static constexpr int LastListedTip = 118;

    // Without a source of its own, a generator seeded from the clock.
    explicit TipOfTheDay(RandomFraction random = {});

    void setFirstTip(bool first) { m_firstTip = first; }
    bool firstTip() const { return m_firstTip; }

    // Fills the list from the string table and chooses a tip.
    void loadTips();
    // The getting-started tip while the flag is set, else a random position
    // 1 … the number of tips.
    void chooseTip();
    // The next-tip button: the flag goes, and a random tip is chosen.
    void nextTip();

    const QStringList &tips() const { return m_tips; }
    int currentPosition() const { return m_position; }
    // The tip to show; empty when the list is.
    QString currentTipText() const;

private:
    RandomFraction m_random;
    QStringList m_tips;
    int m_position = 0;
    bool m_firstTip = false;
};
