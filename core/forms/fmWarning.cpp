#include "fmWarning.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"
#include "fmWarningCloseUsersForBackup.h"

#include "ZynVNApplication.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<TfmWarning>>& Countdowns() {
  static std::vector<std::unique_ptr<TfmWarning>> windows;
  return windows;
}

QLabel* MakeWarningLabel(QWidget* Parent, const char* Name, const QRect& Bounds) {
  auto* label = new QLabel(Parent);
  label->setObjectName(QString::fromLatin1(Name));
  label->setGeometry(Bounds);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(FormFont(QStringLiteral("MS Sans Serif"), 13, true));
  SetTextColor(label, 0x9E632A);
  return label;
}

}  // namespace

TfmWarning::TfmWarning()
    : TZynCommonWindow(nullptr),
      lbMessage(MakeWarningLabel(pnlWindowMain, "lbMessage", QRect(16, 8, 329, 65))),
      lbCloseTime(MakeWarningLabel(pnlWindowMain, "lbCloseTime", QRect(16, 74, 329, 20))),
      Timer1(new QTimer(this)) {
  setObjectName(QStringLiteral("fmWarning"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  Position = TFormPosition::DesktopCenter;
  SetClientSize(363, 135);
  SetCaption(QStringLiteral("Внимание"));
  lbMessage->setWordWrap(true);
  connect(Timer1, &QTimer::timeout, this, &TfmWarning::Timer1Timer);
}

void TfmWarning::Timer1Timer() {
  if (Remaining < 1) {
    // The data are about to be restored: the program ends without its exit question, once.
    Timer1->stop();
    if (TZynVNARMApplication* app = VNApplication()) app->Terminate();
    else QCoreApplication::exit(0);
    return;
  }
  lbCloseTime->setText(QStringLiteral("Осталось %1 секунд").arg(Remaining));
  --Remaining;
}

bool ShowCloseCountdown(const QString& Text, std::int32_t Seconds) {
  if (Seconds <= 0) return false;
  auto window = MakeForm<TfmWarning>();
  window->lbMessage->setText(Text);
  window->Remaining = Seconds;
  window->Timer1->setInterval(1000);
  window->Timer1->start();
  window->show();
  static const bool freedAtEnd = [] {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { FreeWarningWindows(); });
    return true;
  }();
  (void)freedAtEnd;
  Countdowns().push_back(std::move(window));
  return true;
}

QList<TfmWarning*> CloseCountdownWindows() {
  QList<TfmWarning*> windows;
  for (const auto& window : Countdowns()) windows << window.get();
  return windows;
}

void FreeWarningWindows() {
  Countdowns().clear();
  FreeRestoreWarning();
}
