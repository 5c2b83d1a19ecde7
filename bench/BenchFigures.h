#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What every figure of veltro-bench is made of, and how a file of figures
// joins the program: it defines a function that returns its figures for one
// database and registers it with one line,
//
//   static const BenchFigures::Group insight("insight", &insightFigures);
//
// and is listed among the program's sources in bench/CMakeLists.txt. Groups
// run in the order they registered, the engine's own first.
namespace BenchFigures {

// The database one run of figures works on: a copy of the file kept in the
// cache folder, which the figures may change, and a folder for the files
// they write. Rounds is how many times each figure is timed.
struct Context
{
    QString path;
    QString folder;
    int workouts = 0;
    int rounds = 5;
    // The first size of the run: figures whose work does not grow with the
    // file run there alone.
    bool first = false;
    // --only: the names of the figures asked for; empty for all.
    QStringList only;

    bool wants(const char *figure) const
    {
        return only.isEmpty() || only.contains(QLatin1String(figure));
    }
};

// One line of the table: our milliseconds, bare SQLite's on the same work,
// and what is worth knowing about it (rows read, a second yardstick).
struct Figure
{
    QString name;
    double ours = 0;
    double bare = 0;
    QString detail;
};

using Producer = std::function<QList<Figure>(const Context &)>;

struct Group
{
    Group(const char *name, Producer produce);
};

struct Registered
{
    QString name;
    Producer produce;
};
const QList<Registered> &groups();

// One round: an untimed step before and after the timed work.
struct Round
{
    std::function<void()> before;
    std::function<void()> work;
    std::function<void()> after;
};

struct Timing
{
    double ours = 0;
    double bare = 0;
};

// The two sides timed in turns, ours then bare, `rounds` times; the median
// of each side's rounds. Taking turns spreads a slow spell of a shared
// machine over both sides.
Timing interleaved(const Round &ours, const Round &bare, int rounds);
// One side alone: the median of its rounds.
double median(const Round &round, int rounds);

// The fastest of `rounds` timings of the work, in milliseconds.
double best(const std::function<void()> &work, int rounds);

} // namespace BenchFigures
