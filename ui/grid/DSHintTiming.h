#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// When a grid's hint may show: once the mouse has rested for RestMs since the hint was last
// hidden, and only with a text. The clock is injectable for tests.
class TDSHintTiming {
 public:
  static constexpr std::int64_t RestMs = 1000;
  static constexpr int HideTimeoutMs = 5000;
  static constexpr int MaxWidth = 200;
  static constexpr int ReshowMs = 500;

  TDSHintTiming();
  std::int64_t Now() const { return Clock(); }
  void Hidden() { HintHiddenAt = Now(); }
  bool CanShow(const QString& HintText) const { return !HintText.isEmpty() && Now() - HintHiddenAt >= RestMs; }

  std::function<std::int64_t()> Clock;
  std::int64_t HintHiddenAt = 0;
};
