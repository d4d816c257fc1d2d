#include "ZynCommonNtfDispatcher.h"

#include <algorithm>
#include <chrono>

#include "ZynOnIdleClient.h"

TCommonNtfDispatcher::TCommonNtfDispatcher() : IdleClient_(std::make_unique<TZynOnIdleClient>()) {
  IdleClient_->CanDoOnIdleHook = [this] { return HasWork(); };
  IdleClient_->WakeHook = [this] { return WakeDelay(); };
  IdleClient_->OnAppIdle = [this](bool& Done) { AppIdle(Done); };
}

TCommonNtfDispatcher::~TCommonNtfDispatcher() = default;

std::int64_t TCommonNtfDispatcher::TickCount() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}

bool TCommonNtfDispatcher::HasWork() { return TimeToPoll() || HasPending(); }

bool TCommonNtfDispatcher::TimeToPoll() {
  if (HasPending()) return false;
  return !LastPollTick_ || TickCount() - *LastPollTick_ >= Interval_;
}

bool TCommonNtfDispatcher::HasPending() { return false; }

bool TCommonNtfDispatcher::Poll() { return true; }

bool TCommonNtfDispatcher::DispatchOne() { return true; }

void TCommonNtfDispatcher::SetInterval(int Milliseconds) { Interval_ = Milliseconds; }

void TCommonNtfDispatcher::StampPoll() { LastPollTick_ = TickCount(); }

bool TCommonNtfDispatcher::Active() const { return IdleClient_ && IdleClient_->Attached(); }

void TCommonNtfDispatcher::AppIdle(bool& Done) {
  Done = true;
  if (!Active()) return;
  // The global that holds this dispatcher may let go while an item is delivered.
  const std::shared_ptr<TCommonNtfDispatcher> self = weak_from_this().lock();
  bool result = true;
  if (HasPending()) {
    result = DispatchOne();
  } else if (TimeToPoll()) {
    LastAttemptTick_ = TickCount();
    result = Poll();
  }
  if (!result) IdleClient_->Detach();
}

int TCommonNtfDispatcher::WakeDelay() {
  if (!Active()) return -1;
  if (HasPending()) return DispatchBlocked() ? -1 : 0;
  if (!TimeToPoll()) {
    // Not due yet, or a subclass holds polling back until something changes.
    if (!LastPollTick_) return -1;
    const std::int64_t left = *LastPollTick_ + Interval_ - TickCount();
    if (left <= 0) return -1;
    return static_cast<int>(left);
  }
  if (!LastAttemptTick_ || (LastPollTick_ && *LastPollTick_ >= *LastAttemptTick_)) return 0;
  // The last attempt failed: the next one after a full interval.
  const std::int64_t left = *LastAttemptTick_ + std::max(Interval_, 1) - TickCount();
  return static_cast<int>(std::max<std::int64_t>(left, 0));
}
