#include "app/core/CheckedSaveFile.h"

#include <cerrno>

qint64 CheckedSaveFile::writeData(const char *data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        errno = 0;
        const qint64 step = QSaveFile::writeData(data + written, length - written);
        if (step <= 0) {
            // What the system said, which a write through the buffer does not keep.
            const int code = errno;
            if (m_failure.isEmpty())
                m_failure = code != 0 ? qt_error_string(code) : errorString();
            // commit() fails on the error QSaveFile keeps; a refusal without
            // one is made one.
            if (step == 0)
                cancelWriting();
            return -1;
        }
        written += step;
    }
    return written;
}
