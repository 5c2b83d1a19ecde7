#pragma once

#include <QElapsedTimer>

class Database;

// Groups many row writes into few commits, for speed, without ever undoing a
// row: the destructor commits whatever is pending, also while an error is on
// its way out, so every row written before a failure stays.
//
// Batches are measured in time, not rows: a commit waits for the disk, which
// costs the same for ten rows as for ten thousand, so committing every so
// many milliseconds keeps that cost a small share on any disk while bounding
// what a crash in the middle could take with it.
class BatchTransaction
{
public:
    BatchTransaction(Database &db, int commitIntervalMs);
    ~BatchTransaction();
    BatchTransaction(const BatchTransaction &) = delete;
    BatchTransaction &operator=(const BatchTransaction &) = delete;

    // Counts one row written; commits and starts anew once the interval has passed.
    void rowDone();
    // Commits what is pending and ends the batch.
    void commit();

private:
    bool pending() const;

    Database &m_db;
    int m_interval;
    QElapsedTimer m_sinceCommit;
    bool m_open = false;
};
