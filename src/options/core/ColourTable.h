#pragma once

#include <QString>
#include <QtGlobal>

// The named colours the graph page offers, indexed like its colour list:
// 0 is "Automatic" (-1), 1 … 127 the X11 colour names in alphabetical order
// with the values of the X11 colour-name table, packed red in the low byte.
namespace ColourTable {
inline constexpr int Count = 128;
inline constexpr int Automatic = 0;

qint32 value(int index);
QString name(int index);
// The first index whose value equals the colour, or -1 when none does.
int indexOf(qint32 colour);
} // namespace ColourTable
