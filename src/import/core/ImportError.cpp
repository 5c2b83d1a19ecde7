/*
 * Builds the user-facing message from the string table and keeps the reason id, so callers can
 * test which refusal it was.
 */
#include "import/core/ImportError.h"

#include "import/core/ImportText.h"

ImportError::ImportError(TextId reason, const QStringList &arguments)
    : AppError(Number, ImportText(reason, arguments))
    , m_reason(reason)
{
}
