#pragma once

#include <QDateTime>

// The server keeps dates as day counts: whole days since 30 December 1899, the fraction being
// the time of day, in the school's local time. Day 0 is that midnight; negative counts run
// backwards by whole days with the fraction still counting forwards from midnight.

// The local date and time of a day count (to the millisecond).
QDateTime ServerDateToDateTime(double Days);
// The day count of a local date and time; an invalid one gives 0.
double DateTimeToServerDate(const QDateTime& DateTime);
