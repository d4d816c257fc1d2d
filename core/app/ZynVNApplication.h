#pragma once

#include "ZynVNOptionsManager.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

// The one application object: settings, the server it is connected to and the
// attach parameters. Reached everywhere through VNApplication().
class TZynVNApplication {
 public:
  // SettingsFile empty: "Tal_School.ini" beside the executable.
  explicit TZynVNApplication(const QString& TitleSuffix, const QString& SettingsFile = QString());
  virtual ~TZynVNApplication();
  TZynVNApplication(const TZynVNApplication&) = delete;
  TZynVNApplication& operator=(const TZynVNApplication&) = delete;

  TZynVNOptionsManager& Options() { return *Options_; }

  // Tries the name-server host, then the IP-server host.
  bool Connect();
  // True when the root was narrowed and the user manager obtained. A host that cannot be
  // reached, breaks the connection or does not answer within the call time-out (TRANSIENT,
  // COMM_FAILURE, TIMEOUT, also after the bind) gives false; any other exception escapes.
  // A failed attempt leaves no server global of its own and no host set: IsConnected() is false.
  bool ConnectTo(bool UseAlternate);
  bool IsConnected() const;

  // The platform's message loop.
  int Run();

  QString Host;          // host of the connection and of every file download
  std::int32_t TftpPort = 0;  // the server's at connect, the session's after log-in
  bool CheckVersion = true;

 private:
  bool FetchServerObjects(const std::string& Address);
  void ForgetServerObjects();

  std::unique_ptr<TZynVNOptionsManager> Options_;
};

class TZynVNARMApplication : public TZynVNApplication {
 public:
  explicit TZynVNARMApplication(const QString& TitleSuffix, const QString& SettingsFile = QString());
  ~TZynVNARMApplication() override;

  // Adopts the existing server session SessionID and its user.
  virtual bool Login(std::int32_t SessionID, std::int32_t ModuleIndex, std::uint8_t Kind);
  // Kind 0 (attach) leaves the session open for its owner: nothing is sent.
  virtual bool Logout(bool Full);
  void DoLogin();

  std::uint8_t Kind = 0;
  std::int32_t SessionID = 0;
  std::int32_t ModuleIndex = 0;
  std::int32_t MouseLockCount = 0;
  std::int32_t KeyboardLockCount = 0;

 private:
  bool FindLoginSession(IActiveUser_var& Session) const;
};

TZynVNARMApplication* VNApplication();
bool CreateVNApplication(const QString& TitleSuffix, const QString& SettingsFile = QString());
bool FreeVNApplication();
// Stores the attach parameters and logs in; the result is not looked at.
void LoginWithParams(std::int32_t SessionID, std::uint8_t Kind);
