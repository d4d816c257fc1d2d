#include "grid/DSHintTiming.h"

#include <QDeadlineTimer>

TDSHintTiming::TDSHintTiming() : Clock([] { return QDeadlineTimer::current().deadline(); }) { HintHiddenAt = Now(); }
