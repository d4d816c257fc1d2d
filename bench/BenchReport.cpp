#include "BenchReport.h"

#include <sched.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

double startLoad = -1;
bool started = false;

std::string Format(const char* Format, va_list Args) {
  va_list copy;
  va_copy(copy, Args);
  const int n = std::vsnprintf(nullptr, 0, Format, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string text(std::size_t(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), Format, Args);
  text.resize(std::size_t(n));
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string Figure(double Load) {
  if (Load < 0) return "unknown";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", Load);
  return buffer;
}

}  // namespace

double LoadAverage() {
  std::FILE* file = std::fopen("/proc/loadavg", "r");
  if (!file) return -1;
  double load = -1;
  if (std::fscanf(file, "%lf", &load) != 1) load = -1;
  std::fclose(file);
  return load;
}

int CoreCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return n;
  }
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? int(n) : 1;
}

void StartRun() {
  if (started) return;
  started = true;
  startLoad = LoadAverage();
}

bool Loaded() {
  StartRun();
  const int cores = CoreCount();
  return startLoad > cores || LoadAverage() > cores;
}

std::string LoadNote() {
  StartRun();
  const double now = LoadAverage();
  const int cores = CoreCount();
  std::string note = " (load " + Figure(startLoad) + " at the start, " + Figure(now) + " now, " +
                     std::to_string(cores) + " cores)";
  if (startLoad > cores || now > cores) note += " loaded";
  return note;
}

void RatioLine(const char* Format_, ...) {
  va_list args;
  va_start(args, Format_);
  std::string text = Format(Format_, args);
  va_end(args);
  if (text.find("ratio") == std::string::npos) text += " ratio";
  std::printf("%s%s\n", text.c_str(), LoadNote().c_str());
  std::fflush(stdout);
}

void OldFloorLine(const char* Format_, ...) {
  va_list args;
  va_start(args, Format_);
  std::string text = Format(Format_, args);
  va_end(args);
  for (std::size_t at = text.find("ratio"); at != std::string::npos; at = text.find("ratio", at))
    text.replace(at, 5, "proportion");
  std::printf("old floor: %s\n", text.c_str());
  std::fflush(stdout);
}

}  // namespace bench
