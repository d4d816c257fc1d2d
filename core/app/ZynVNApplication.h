#pragma once

#include "ZynVNOptionsManager.h"

#include "ZynVersion.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

class QEvent;
class TZynAppEvents;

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

  // The platform's message loop; returns at once when the application was told to terminate.
  int Run();
  // Ends the message loop, also one that has not started yet.
  void Terminate();
  bool Terminated() const { return Terminated_; }

  // The server's version record into Record; true when its identity is the program's, or when
  // it is not and the updater was started. Any failure to ask the server gives false.
  bool CheckServerVersion(TVersionRecord& Record);
  // True when the program may work with this server; otherwise the user is told why and the
  // application terminates.
  bool VerifyVersion();

  QString Host;          // host of the connection and of every file download
  std::int32_t TftpPort = 0;  // the server's at connect, the session's after log-in
  bool CheckVersion = true;

 private:
  bool FetchServerObjects(const std::string& Address);
  void ForgetServerObjects();

  std::unique_ptr<TZynVNOptionsManager> Options_;
  bool Terminated_ = false;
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

  // The application-wide input lock: this object's counters, changed through the registered callback.
  void RegisterInputLock();
  void UnregisterInputLock();
  // Which: ikMouse and/or ikKeyboard; Lock adds one lock of each, !Lock takes one away.
  void ChangeInputLock(bool Lock, unsigned Which);
  // True when Event is keyboard or mouse input while that kind is locked: it is dropped.
  bool FilterInputMessage(QEvent* Event) const;
  // An exception reached the message loop: it ends there and releases every input lock.
  void ResetInputLocks(const std::exception_ptr& Error);
  // Installs the input filter and the exception hook, once; FreeAppEvents removes them.
  void HookAppEvents();
  void FreeAppEvents();

  std::uint8_t Kind = 0;
  std::int32_t SessionID = 0;
  std::int32_t ModuleIndex = 0;
  std::int32_t MouseLockCount = 0;
  std::int32_t KeyboardLockCount = 0;

 private:
  bool FindLoginSession(IActiveUser_var& Session) const;
  // Replaces the server globals with those reached through CurrentSession's own root, so that
  // every later call acts for the session; keeps them when the server has no session roots.
  void UseSessionRoot();

  std::unique_ptr<TZynAppEvents> AppEvents_;
};

TZynVNARMApplication* VNApplication();
bool CreateVNApplication(const QString& TitleSuffix, const QString& SettingsFile = QString());
bool FreeVNApplication();
// Stores the attach parameters and logs in; the result is not looked at.
void LoginWithParams(std::int32_t SessionID, std::uint8_t Kind);

// The 1148-byte record from the server's version text; missing bytes are zero.
void DecodeVersionRecord(const std::string& Text, TVersionRecord& Record);
