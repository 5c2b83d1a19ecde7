#pragma once

#include <QSaveFile>

// A QSaveFile that takes nothing less than a whole write. The system may take
// part of a write and return (a disk that fills up does); QSaveFile passes
// such a short write on as written. Here the rest is offered again until all
// is written or the system refuses, and a refusal is an error that makes
// commit() fail, so a cut file never takes the target's name.
class CheckedSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    // What went wrong first: commit() clears the error of a failed write.
    QString failure() const { return m_failure.isEmpty() ? errorString() : m_failure; }

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    QString m_failure;
};
