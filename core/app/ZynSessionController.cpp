#include "ZynSessionController.h"

#include "ZynAUNProviders.h"
#include "fmWarning.h"

#include <memory>

namespace {

std::unique_ptr<TdtmZynSessionController> g_controller;

}  // namespace

TdtmZynSessionController::TdtmZynSessionController(std::chrono::milliseconds Interval)
    : interval_(Interval), timer_([this] { TimerLoop(); }) {}

TdtmZynSessionController::~TdtmZynSessionController() {
  StopBackupWatch();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  timer_.join();
}

void TdtmZynSessionController::SetSession(IActiveUser_ptr Session) {
  IActiveUser_var session = IActiveUser::_duplicate(Session);
  std::lock_guard lock(mutex_);
  std::swap(session_, session);
}

void TdtmZynSessionController::KeepAliveTick() {
  IActiveUser_var session;
  {
    std::lock_guard lock(mutex_);
    if (!enabled_ || CORBA::is_nil(session_)) return;
    session = IActiveUser::_duplicate(session_);
  }
  try {
    session->KeepAlive();
  } catch (const CORBA::TRANSIENT&) {
    // Server unreachable. With a call time-out the ORB reports a host that went away or fell
    // silent as COMM_FAILURE or TIMEOUT as well; all three are the same failure here.
    std::lock_guard lock(mutex_);
    enabled_ = false;
    return;
  } catch (const CORBA::COMM_FAILURE&) {
    std::lock_guard lock(mutex_);
    enabled_ = false;
    return;
  } catch (const CORBA::TIMEOUT&) {
    std::lock_guard lock(mutex_);
    enabled_ = false;
    return;
  }
  std::lock_guard lock(mutex_);
  ++pings_;
}

void TdtmZynSessionController::StartBackupWatch() {
  backupProvider_ = std::make_unique<TZynBackupMsgProvider>();
  {
    std::lock_guard lock(mutex_);
    backupProvider_->Session = IActiveUser::_duplicate(session_);
  }
  backupProvider_->OnRestorePrepare = [this](TZynBackupMsgProvider*) { RestoreWarningEvent(); };
}

void TdtmZynSessionController::StopBackupWatch() { backupProvider_.reset(); }

void TdtmZynSessionController::RestoreWarningEvent() {
  ShowCloseCountdown(QStringLiteral("Идет подготовка к восстановлению данных. Через 15 секунд все рабочие "
                                    "места пользователей ИИП «Тал-Школа» будут закрыты."),
                     15);
}

bool TdtmZynSessionController::KeepAliveEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

std::int64_t TdtmZynSessionController::KeepAliveCount() const {
  std::lock_guard lock(mutex_);
  return pings_;
}

void TdtmZynSessionController::TimerLoop() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (wake_.wait_for(lock, interval_, [this] { return stopping_ || !enabled_; })) return;
    }
    try {
      KeepAliveTick();
    } catch (const CORBA::Exception&) {
      // Anything but an unreachable server (the session gone, say) is this tick's alone.
    }
  }
}

TdtmZynSessionController* SessionController() { return g_controller.get(); }

void CreateSessionController(std::chrono::milliseconds Interval) {
  if (!g_controller) g_controller = std::make_unique<TdtmZynSessionController>(Interval);
}

void FreeSessionController() { g_controller.reset(); }
