#include "fmWarningCloseUsersForBackup.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include "ZynActiveUserUtils.h"
#include "ZynGlobalVariables.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace {

constexpr int CloseDelay = 15000;
constexpr std::int32_t CodeRestoreWarning = 23;
constexpr std::int32_t CodeCloseModule = 24;

std::unique_ptr<TfmWarningCloseUsersForBackup>& Window() {
  static std::unique_ptr<TfmWarningCloseUsersForBackup> window;
  return window;
}

}  // namespace

TfmWarningCloseUsersForBackup::TfmWarningCloseUsersForBackup(std::int32_t UserRole)
    : TZynCommonWindow(nullptr), lblMessage(new QLabel(pnlWindowMain)), role_(UserRole) {
  setObjectName(QStringLiteral("fmWarningCloseUsersForBackup"));
  SetClientSize(227, 143);
  SetCaption(QStringLiteral("Восстановление из резервной копии"));
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setGeometry(8, 0, 208, 121);
  lblMessage->setAlignment(Qt::AlignCenter);
  lblMessage->setWordWrap(true);
  lblMessage->setFont(FormFont(QStringLiteral("Arial"), 14));
  SetTextColor(lblMessage, 0x9E632A);
  if (role_ != AdministratorRole) {
    lblMessage->setText(QStringLiteral("Идет подготовка к восстановлению данных. Через 15 секунд все рабочие места "
                                       "пользователей будут закрыты."));
    return;
  }
  lblMessage->setText(
      QStringLiteral("Восстановление данных начнется через 15 секунд. Ожидается отключение клиентов сервера."));
  // The tick calls the server: it runs on the main thread, between the program's other calls.
  Timer = new QTimer(this);
  Timer->setInterval(CloseDelay);
  connect(Timer, &QTimer::timeout, this, &TfmWarningCloseUsersForBackup::CloseOtherSessions);
  try {
    SendToOtherSessions(CodeRestoreWarning);
  } catch (...) {
    // The other sessions are closed by the tick all the same.
  }
  Timer->start();
}

TfmWarningCloseUsersForBackup::~TfmWarningCloseUsersForBackup() {
  if (Timer && Timer->isActive()) {
    try {
      CloseOtherSessions();
    } catch (...) {
      // The program is ending; what was not sent cannot be sent later.
    }
  }
}

void TfmWarningCloseUsersForBackup::SendToOtherSessions(std::int32_t Code) {
  if (CORBA::is_nil(UserManager) || CORBA::is_nil(CurrentSession)) return;
  const CORBA::Long own = CurrentSession->GetID();
  const CORBA::Long count = UserManager->GetActiveUserCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    IActiveUser_var session = UserManager->GetActiveUser(i);
    if (!CORBA::is_nil(session) && session->GetID() != own) UserManager->SendMessage(CurrentSession, session, Code);
  }
}

void TfmWarningCloseUsersForBackup::CloseOtherSessions() {
  // A failure leaves the timer running: everything is sent again at the next tick.
  try {
    SendToOtherSessions(CodeCloseModule);
  } catch (const CORBA::Exception&) {
    return;
  }
  if (Timer) Timer->stop();
}

void ShowRestoreWarning() {
  auto& window = Window();
  if (!window) {
    window = MakeForm<TfmWarningCloseUsersForBackup>(GetCurrentUserRole());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { FreeRestoreWarning(); });
  }
  window->setWindowFlag(Qt::WindowStaysOnTopHint);
  window->show();
}

TfmWarningCloseUsersForBackup* RestoreWarning() { return Window().get(); }

void FreeRestoreWarning() { Window().reset(); }
