#pragma once

#include "app/core/AppError.h"

#include "TextId.h"

#include <QStringList>

// Why a file could not be imported: a text of the string table with its "|"
// placeholders filled in turn by the arguments. The readers throw it for
// anything they refuse (damaged, truncated, hostile or unknown input); the
// importer lists the description beside the file and goes on with the next.
class ImportError : public AppError
{
public:
    static constexpr int Number = 5000;

    explicit ImportError(TextId reason, const QStringList &arguments = {});

    TextId reason() const noexcept { return m_reason; }

private:
    TextId m_reason;
};
