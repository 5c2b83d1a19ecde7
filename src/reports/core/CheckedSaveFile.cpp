#include "reports/core/CheckedSaveFile.h"

qint64 CheckedSaveFile::writeData(const char *data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        const qint64 step = QSaveFile::writeData(data + written, length - written);
        if (step < 0)
            return -1; // the error is kept, and commit() fails on it
        if (step == 0) {
            cancelWriting();
            return -1;
        }
        written += step;
    }
    return written;
}
