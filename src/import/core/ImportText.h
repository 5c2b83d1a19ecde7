#pragma once

#include "TextId.h"

#include <QStringList>

// A text of the string table with its "|" placeholders filled by the
// arguments in turn (a "|" inside an argument stays as it is).
QString ImportText(TextId id, const QStringList &arguments = {});
