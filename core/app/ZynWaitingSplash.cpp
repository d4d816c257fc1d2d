#include "ZynWaitingSplash.h"

#include "ZynInputLock.h"

#include "frmZynWaitingSplashV3.h"

#include <memory>

namespace {

std::unique_ptr<TfrmZynWaitingSplashV3> g_splash;
int g_depth = 0;

}  // namespace

void ShowWaitingSplash(const QString& Title, const QString& Action, const QString& Status, const QString& Hint) {
  // Locked before the texts go up: they let the loop run, and no click may start work meanwhile.
  LockInput();
  if (!g_splash) g_splash = MakeForm<TfrmZynWaitingSplashV3>();
  ++g_depth;
  g_splash->SetTitle(Title);
  g_splash->SetActionTitle(Action + QStringLiteral("\r\nПожалуйста, подождите."));
  g_splash->SetStatusText(Status);
  g_splash->SetHintText(Hint);
  g_splash->ShowNoActivate();
  g_splash->repaint();
}

void HideWaitingSplash(const QString& FinalTitle) {
  if (g_depth > 1) {
    --g_depth;
  } else if (g_splash) {
    g_depth = 0;
    g_splash->SetFinalTitle(FinalTitle);
    g_splash->hide();
    g_splash.reset();
  }
  UnlockInput();
}

void ShowWaitingSplash(const QString& Title, const QString& Text, const QString& Hint) {
  ShowWaitingSplash(Title, Text, QString(), Hint);
}

void HideWaitingSplash() { HideWaitingSplash(QString()); }

bool WaitingSplashVisible() { return g_splash != nullptr; }

TfrmZynWaitingSplashV3* WaitingSplash() { return g_splash.get(); }

int WaitingSplashDepth() { return g_depth; }
