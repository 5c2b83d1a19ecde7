/*
 * Keeps the list that each Group constructor appends to and times rounds of work with
 * QElapsedTimer, in milliseconds. interleaved alternates the two sides in every round and takes
 * each side's median. median does the same for one side alone, and best keeps the fastest run.
 */
#include "BenchFigures.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace BenchFigures {

namespace {

QList<Registered> &registry()
{
    // A function-local static, so Group objects built during the static initialisation of other
    // files find the list already constructed, in their registration order.
    static QList<Registered> list;
    return list;
}

double timed(const Round &round)
{
    if (round.before)
        round.before();
    QElapsedTimer t;
    t.start();
    round.work();
    // Only the work is inside the measurement; before and after run untimed on either side of it.
    const double ms = t.nsecsElapsed() / 1e6;
    if (round.after)
        round.after();
    return ms;
}

double middle(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An odd count takes the middle value, so {3,1,2} sorts to 1,2,3 and gives 2. An even count
    // averages the two middle values, so {4,1,3,2} gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

Group::Group(const char *name, Producer produce)
{
    registry().append({QString::fromLatin1(name), std::move(produce)});
}

const QList<Registered> &groups()
{
    return registry();
}

Timing interleaved(const Round &ours, const Round &bare, int rounds)
{
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        a.push_back(timed(ours));
        b.push_back(timed(bare));
    }
    return {middle(a), middle(b)};
}

double median(const Round &round, int rounds)
{
    std::vector<double> a;
    for (int i = 0; i < rounds; ++i)
        a.push_back(timed(round));
    return middle(a);
}

double best(const std::function<void()> &work, int rounds)
{
    double fastest = 1e300;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        fastest = std::min(fastest, t.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace BenchFigures
