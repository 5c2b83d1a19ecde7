// libFuzzer target of the import readers: the first byte of an input picks
// the reader (FIT, TCX, GPX or the CSV parser), the rest is the file. Every
// refusal must be an ImportError; anything else (a crash, a sanitizer report,
// a leak, a hang past the time limit) is a fault. Built with -DVELTRO_FUZZ=ON
// by clang; run_fuzz.sh builds, seeds and runs it.
#include "import/core/CsvParser.h"
#include "import/core/FitActivityReader.h"
#include "import/core/GpxReader.h"
#include "import/core/ImportError.h"
#include "import/core/TcxReader.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView file(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    try {
        switch (data[0] % 4) {
        case 0:
            FitActivityReader::read(file);
            break;
        case 1:
            TcxReader::read(file);
            break;
        case 2:
            GpxReader::read(file);
            break;
        default:
            CsvParser(QString::fromUtf8(file)).rows();
            break;
        }
    } catch (const ImportError &) {
        // a refusal with its reason: what bad input must get
    }
    return 0;
}
