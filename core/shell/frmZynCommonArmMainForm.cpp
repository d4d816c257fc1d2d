#include "frmZynCommonArmMainForm.h"

#include "ZynClientMessageManager.h"
#include "ZynMessageDialog.h"
#include "ZynVNApplication.h"
#include "fmWarningCloseUsersForBackup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

#include <limits>

namespace {

constexpr std::int32_t kHiddenForGood = std::numeric_limits<std::int32_t>::max();

}  // namespace

TfrmZynCommonArmMainForm::TfrmZynCommonArmMainForm(QWidget* Owner)
    : TfrmZynARMHForm(Owner), listener_(TActiveUserNotify::Create()) {
  listener_->OnMessageType0 = [this](IActiveUser_ptr Session, std::int32_t Code) { ActiveUserMessage(Session, Code); };
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, &TfrmZynCommonArmMainForm::CommitDataRequest,
            Qt::DirectConnection);
}

TfrmZynCommonArmMainForm::~TfrmZynCommonArmMainForm() {
  if (listener_) listener_->Unregister();
  listener_.reset();
}

void TfrmZynCommonArmMainForm::ShowBackupWarning() {
  ShowRestoreWarning();
  setEnabled(false);
}

void TfrmZynCommonArmMainForm::TerminateModule() {
  hideCount_ = kHiddenForGood;
  terminated_ = true;
  TerminateApplication();
}

void TfrmZynCommonArmMainForm::ConnectionLost() {
  ShowMessageDialog(QStringLiteral("Соединение с сервером было прервано."), dkError, {mbOK});
  TerminateModule();
}

void TfrmZynCommonArmMainForm::ActiveUserMessage(IActiveUser_ptr /*Session*/, std::int32_t Code) {
  switch (Code) {
    case 23: ShowBackupWarning(); break;
    case 24: TerminateModule(); break;
    case 25: ConnectionLost(); break;
    default: break;
  }
}

void TfrmZynCommonArmMainForm::ChangeHideCount(bool Show) {
  if (Show) {
    if (hideCount_ > std::numeric_limits<std::int32_t>::min()) --hideCount_;
    if (hideCount_ <= 0) show();
  } else {
    if (hideCount_ < kHiddenForGood) ++hideCount_;
    hide();
  }
}

void TfrmZynCommonArmMainForm::setVisible(bool Visible) {
  const bool change = Visible != isVisible();
  TfrmZynARMHForm::setVisible(Visible);
  // After TerminateModule the count stays where it is: nothing shows the window again.
  if (change && !terminated_) hideCount_ = Visible ? 0 : 1;
}

bool TfrmZynCommonArmMainForm::CloseQuery() {
  lastCloseQuery_ = FormCloseQuery();
  return lastCloseQuery_;
}

bool TfrmZynCommonArmMainForm::QueryEndSession() {
  CloseQuery();
  if (lastCloseQuery_) TerminateApplication();
  return lastCloseQuery_;
}

void TfrmZynCommonArmMainForm::TerminateApplication() {
  if (TZynVNARMApplication* app = VNApplication()) app->Terminate();
  else QCoreApplication::exit(0);
}

void TfrmZynCommonArmMainForm::CommitDataRequest(QSessionManager& Manager) {
  // Without leave to ask, the session ends as the desktop wants.
  if (!Manager.allowsInteraction()) return;
  if (!QueryEndSession()) Manager.cancel();
  Manager.release();
}
