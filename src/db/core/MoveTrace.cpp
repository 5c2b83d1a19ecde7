/*
 * Appends one line holding the wall-clock milliseconds to the file named by the environment
 * variable each time the data control repositions.
 */
#include "db/core/MoveTrace.h"

#include "db/core/DataControl.h"

#include <QDateTime>

void MoveTrace::attachIfAsked(DataControl *data)
{
    const QString path = qEnvironmentVariable(LogVariable);
    if (!path.isEmpty())
        new MoveTrace(data, path); // lives as long as the data control
}

MoveTrace::MoveTrace(DataControl *data, const QString &path)
    : QObject(data)
    , m_file(path)
{
    // If the file cannot be opened, nothing is connected and the trace records nothing.
    if (m_file.open(QIODevice::Append | QIODevice::Unbuffered))
        connect(data, &DataControl::reposition, this, &MoveTrace::note);
}

void MoveTrace::note()
{
    m_file.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n');
}
