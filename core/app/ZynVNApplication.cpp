#include "ZynVNApplication.h"

#include "ZynClientNotifyManager.h"

#include "ZynAppEvents.h"
#include "ZynGlobalVariables.h"
#include "ZynInputLock.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynSelfUpdate.h"
#include "ZynSessionController.h"
#include "Orb.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>

namespace {

constexpr const char* kRootRepoId = "IDL:Varnel:1.0";
const QString kAppTitle = QStringLiteral("ИИП «Тал-Школа» ");

std::unique_ptr<TZynVNARMApplication> g_application;

// The program ends without a window when no host answers: the reason goes to the log only.
Q_LOGGING_CATEGORY(lcConnect, "vintor.connect", QtWarningMsg)

}  // namespace

TZynVNApplication::TZynVNApplication(const QString& TitleSuffix, const QString& SettingsFile) {
  QApplication::setApplicationName(kAppTitle + TitleSuffix);
  Options_ = std::make_unique<TZynVNOptionsManager>(SettingsFile);
  QDir().mkpath(Options_->CachePath);
  QDir().mkpath(Options_->DSCachePath);
  LoadResourceModule();
}

TZynVNApplication::~TZynVNApplication() { FreeResourceModule(); }

bool TZynVNApplication::Connect() {
  if (ConnectTo(false)) return true;
  return ConnectTo(true);
}

bool TZynVNApplication::ConnectTo(bool UseAlternate) {
  TOrb::SetCallTimeout(Options_->CallTimeout);
  const QString host = UseAlternate ? Options_->IPServer : Options_->NameServerHost();
  const std::string address = "inet:" + host.toStdString() + ":" + std::to_string(Options_->ORBPort);

  // A host that went away or fell silent after the bind is as unreachable as one that never answered.
  bool connected = false;
  const char* failure = "no server object";
  try {
    connected = FetchServerObjects(address);
  } catch (const CORBA::TRANSIENT& e) {
    failure = e._name();
  } catch (const CORBA::COMM_FAILURE& e) {
    failure = e._name();
  } catch (const CORBA::TIMEOUT& e) {
    failure = e._name();
  } catch (...) {
    ForgetServerObjects();
    throw;
  }
  if (!connected) {
    qCWarning(lcConnect, "%s: %s", address.c_str(), failure);
    ForgetServerObjects();
    return false;
  }
  Host = host;
  // A server of another version gets no ORB loop: the program only goes through its motions and ends.
  if (VerifyVersion()) TOrb::StartRunThread();
  return true;
}

bool TZynVNApplication::FetchServerObjects(const std::string& Address) {
  ForgetServerObjects();
  CORBA::Object_var bound = TOrb::Bind(kRootRepoId, Address);
  if (!IntfToVarnel(bound, ServerRoot)) return false;

  UserManager = ServerRoot->GetUserManager();
  FileManager = ServerRoot->GetFileManager();
  SchoolInfo = ServerRoot->GetSchoolInfo();
  if (!CORBA::is_nil(SchoolInfo)) {
    CORBA::String_var name = SchoolInfo->GetName();
    Options_->SetSchoolName(QString::fromUtf8(name.in()));
    // No window exists yet to tell anyone, and the name is only a convenience for the next start.
    if (!Options_->Save()) {
      qWarning("the school name was not saved: %s cannot be written", qUtf8Printable(Options_->FileName()));
    }
  }
  TftpPort = ServerRoot->GetFileTransferPort();
  return IsConnected();
}

void TZynVNApplication::ForgetServerObjects() {
  SchoolInfo = ISchoolInfo::_nil();
  FileManager = IFileManager::_nil();
  UserManager = IUserManager::_nil();
  ServerRoot = IVarnel::_nil();
  Host.clear();
  TftpPort = 0;
}

bool TZynVNApplication::IsConnected() const { return !CORBA::is_nil(UserManager); }

int TZynVNApplication::Run() {
  if (Terminated_) return 0;
  return QApplication::exec();
}

void TZynVNApplication::Terminate() {
  Terminated_ = true;
  QCoreApplication::exit(0);
}

bool TZynVNApplication::CheckServerVersion(TVersionRecord& Record) {
  const TVersionRecord& own = CurrentVersionRecord();
  bool result = false;
  try {
    TVersionRecordBytes_var bytes = ServerRoot->GetVersionInfo();
    DecodeVersionRecord(std::string(reinterpret_cast<const char*>(bytes->get_buffer()), bytes->length()), Record);
    result = Record.Guid() == own.Guid();
    if (!result) {
      CORBA::String_var updateFile = ServerRoot->GetUpdateFileName(own.Name().c_str());
      if (updateFile.in() && *updateFile.in()) result = RunSelfUpdate(QString::fromUtf8(updateFile.in()));
    }
  } catch (...) {
    // A server that cannot tell its version is not one to work with.
    return false;
  }
  return result;
}

bool TZynVNApplication::VerifyVersion() {
  if (!CheckVersion) return true;
  TVersionRecord server;
  if (CheckServerVersion(server)) return true;
  // A record that could not be read stays zero and reads as an earlier version.
  const QString which = CurrentVersionRecord().Ordinal() > server.Ordinal() ? QStringLiteral("раннюю")
                                                                             : QStringLiteral("позднюю");
  ShowMessageDialog(QStringLiteral("Сервер «Тал-Школы», к которому производится подключение, имеет более %1 "
                                   "версию. Продолжение работы невозможно. Пожалуйста, свяжитесь с вашим "
                                   "системным администратором.")
                        .arg(which),
                    dkError, QMessageBox::Ok);
  Terminate();
  return false;
}

void DecodeVersionRecord(const std::string& Text, TVersionRecord& Record) {
  Record = TVersionRecord::FromBytes(reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size());
}

TZynVNARMApplication::TZynVNARMApplication(const QString& TitleSuffix, const QString& SettingsFile)
    : TZynVNApplication(TitleSuffix, SettingsFile) {
  ModuleIndex = CurrentModuleIndex();
  RegisterInputLock();
}

TZynVNARMApplication::~TZynVNARMApplication() {
  UnregisterInputLock();
  FreeAppEvents();
  Logout(Kind != 0);
}

void TZynVNARMApplication::RegisterInputLock() {
  InputLockOwner = this;
  InputLockCallback = [this](bool Lock, unsigned Which) { ChangeInputLock(Lock, Which); };
}

void TZynVNARMApplication::UnregisterInputLock() {
  if (InputLockOwner != this) return;
  InputLockOwner = nullptr;
  InputLockCallback = nullptr;
}

void TZynVNARMApplication::ChangeInputLock(bool Lock, unsigned Which) {
  const int step = Lock ? 1 : -1;
  if (Which & ikMouse) MouseLockCount += step;
  if (Which & ikKeyboard) KeyboardLockCount += step;
}

bool TZynVNARMApplication::FilterInputMessage(QEvent* Event) const {
  switch (Event->type()) {
    case QEvent::ShortcutOverride:
      // Accepted, so that no shortcut fires either; the key press that follows is dropped too.
      if (KeyboardLockCount <= 0) return false;
      Event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
      return KeyboardLockCount > 0;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
      return MouseLockCount > 0;
    default:
      return false;
  }
}

void TZynVNARMApplication::ResetInputLocks(const std::exception_ptr& /*Error*/) {
  MouseLockCount = 0;
  KeyboardLockCount = 0;
}

void TZynVNARMApplication::HookAppEvents() {
  if (AppEvents_) return;
  AppEvents_ = std::make_unique<TZynAppEvents>();
  AppEvents_->OnMessage = [this](QEvent* Event) { return FilterInputMessage(Event); };
  AppEvents_->OnException = [this](const std::exception_ptr& Error) { ResetInputLocks(Error); };
}

void TZynVNARMApplication::FreeAppEvents() { AppEvents_.reset(); }

bool TZynVNARMApplication::FindLoginSession(IActiveUser_var& Session) const {
  Session = IActiveUser::_nil();
  const CORBA::Long count = UserManager->GetActiveUserCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    IActiveUser_var candidate = UserManager->GetActiveUser(i);
    if (!CORBA::is_nil(candidate) && candidate->GetID() == SessionID) {
      Session = candidate._retn();
      return true;
    }
  }
  return false;
}

void TZynVNARMApplication::UseSessionRoot() {
  // The server acts for the session whose objects a call goes to: from here on everything is
  // reached through the session's root. A server without session roots keeps the plain one.
  try {
    IVarnel_var root = CurrentSession->GetSessionRoot();
    if (CORBA::is_nil(root)) return;
    IUserManager_var users = root->GetUserManager();
    IFileManager_var files = root->GetFileManager();
    ISchoolInfo_var school = root->GetSchoolInfo();
    ServerRoot = root;
    UserManager = users;
    FileManager = files;
    SchoolInfo = school;
  } catch (const CORBA::BAD_OPERATION&) {
  } catch (const CORBA::NO_IMPLEMENT&) {
  }
}

bool TZynVNARMApplication::Login(std::int32_t SessionID_, std::int32_t ModuleIndex_, std::uint8_t Kind_) {
  SessionID = SessionID_;
  ModuleIndex = ModuleIndex_;
  Kind = Kind_;
  if (!IsConnected()) return false;
  IActiveUser_var session;
  FindLoginSession(session);
  CurrentSession = session;
  if (CORBA::is_nil(CurrentSession)) return false;
  UseSessionRoot();
  HookAppEvents();
  TftpPort = UserManager->GetSessionFileTransferPort(CurrentSession);
  CurrentUser = CurrentSession->GetUser();
  // The keep-alive timer already runs on its own thread: it gets its own reference.
  if (TdtmZynSessionController* controller = SessionController()) controller->SetSession(CurrentSession);
  StartClientNotifications();
  return true;
}

bool TZynVNARMApplication::Logout(bool Full) {
  // The attached session belongs to whoever opened it; nothing else is supported here.
  (void)Full;
  return IsConnected();
}

void TZynVNARMApplication::DoLogin() { Login(SessionID, ModuleIndex, Kind); }

TZynVNARMApplication* VNApplication() { return g_application.get(); }

bool CreateVNApplication(const QString& TitleSuffix, const QString& SettingsFile) {
  if (!g_application) g_application = std::make_unique<TZynVNARMApplication>(TitleSuffix, SettingsFile);
  return true;
}

bool FreeVNApplication() {
  if (!g_application) return false;
  g_application.reset();
  return true;
}

void LoginWithParams(std::int32_t SessionID, std::uint8_t Kind) {
  if (!g_application) return;
  g_application->SessionID = SessionID;
  g_application->Kind = Kind;
  g_application->DoLogin();
}
