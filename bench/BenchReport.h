// The shared way benchmarks report: every figure that carries a target is a ratio printed with
// the machine's load average at the start and at the end of the run (/proc/loadavg) and the
// word "loaded" when either is above the number of cores, since a loaded run is a record, not
// evidence. Figures of an old floor (a floor no longer used for a target) are printed on lines
// that say "old floor" and never "ratio".
#pragma once

#include <string>

namespace bench {

// The one-minute load average now; negative when /proc/loadavg cannot be read.
double LoadAverage();
// The processors available to this process.
int CoreCount();

// Notes the load at the start of the run. Call first thing in main; a later call does nothing.
void StartRun();
// " (load 1.23 at the start, 4.56 now, 8 cores)", followed by " loaded" when either figure is
// above the number of cores.
std::string LoadNote();
// Whether the load at the start or now is above the number of cores.
bool Loaded();

// Prints one line (printf format, no newline needed) that carries a target or a ratio with the
// load note after it. The line must contain "ratio"; one that does not gets " ratio" added in
// front of the note, so a target line can always be found by that word.
void RatioLine(const char* Format, ...) __attribute__((format(printf, 1, 2)));
// Prints one line of an old floor's figures: "old floor: " in front; the word "ratio" is never
// printed on it (it is written "proportion" instead).
void OldFloorLine(const char* Format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace bench
