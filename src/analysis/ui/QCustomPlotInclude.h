#pragma once

// QCustomPlot's header uses Qt's plain keywords (signals, slots, emit,
// foreach), which this code base turns off (QT_NO_KEYWORDS); every file
// includes it through here, which lends them for the length of its header.
#ifndef QCUSTOMPLOT_H
#define signals Q_SIGNALS
#define slots Q_SLOTS
#define emit Q_EMIT
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef slots
#undef emit
#undef foreach
#endif
