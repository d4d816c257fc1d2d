#include "ZynVNApplication.h"

#include "Orb.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr const char* kRootRepoId = "IDL:Varnel:1.0";
const QString kAppTitle = QStringLiteral("ИИП «Тал-Школа» ");

std::unique_ptr<TZynVNARMApplication> g_application;

}  // namespace

TZynVNApplication::TZynVNApplication(const QString& TitleSuffix, const QString& SettingsFile) {
  QApplication::setApplicationName(kAppTitle + TitleSuffix);
  Options_ = std::make_unique<TZynVNOptionsManager>(SettingsFile);
  QDir().mkpath(Options_->CachePath);
  QDir().mkpath(Options_->DSCachePath);
}

TZynVNApplication::~TZynVNApplication() = default;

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
  try {
    connected = FetchServerObjects(address);
  } catch (const CORBA::TRANSIENT&) {
  } catch (const CORBA::COMM_FAILURE&) {
  } catch (const CORBA::TIMEOUT&) {
  } catch (...) {
    ForgetServerObjects();
    throw;
  }
  if (!connected) {
    ForgetServerObjects();
    return false;
  }
  Host = host;
  TOrb::StartRunThread();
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

int TZynVNApplication::Run() { return QApplication::exec(); }

TZynVNARMApplication::TZynVNARMApplication(const QString& TitleSuffix, const QString& SettingsFile)
    : TZynVNApplication(TitleSuffix, SettingsFile) {
  ModuleIndex = CurrentModuleIndex();
}

TZynVNARMApplication::~TZynVNARMApplication() { Logout(Kind != 0); }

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

bool TZynVNARMApplication::Login(std::int32_t SessionID_, std::int32_t ModuleIndex_, std::uint8_t Kind_) {
  SessionID = SessionID_;
  ModuleIndex = ModuleIndex_;
  Kind = Kind_;
  if (!IsConnected()) return false;
  IActiveUser_var session;
  FindLoginSession(session);
  CurrentSession = session;
  if (CORBA::is_nil(CurrentSession)) return false;
  TftpPort = UserManager->GetSessionFileTransferPort(CurrentSession);
  CurrentUser = CurrentSession->GetUser();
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
