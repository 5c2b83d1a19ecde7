#pragma once

#include <QFile>
#include <QObject>

class DataControl;

// A trace of the moments the current record changes, for the key-repeat
// benchmark: with VELTRO_MOVE_LOG naming a file, the wall-clock milliseconds
// of every reposition of the data control are appended to it, one a line.
class MoveTrace : public QObject
{
    Q_OBJECT
public:
    static constexpr char LogVariable[] = "VELTRO_MOVE_LOG";

    // Starts a trace of this data control when the variable is set.
    static void attachIfAsked(DataControl *data);

private:
    MoveTrace(DataControl *data, const QString &path);
    void note();

    QFile m_file;
};
