#pragma once

#include <Varnel.hh>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ZynCommonNtfDispatcher.h"

// A receiver of the current session's active-user messages.
class IActiveUserNotify {
 public:
  virtual ~IActiveUserNotify() = default;
  virtual void OnMessage(const TActiveUserMessage& Msg) = 0;
};

// A listener that splits messages by their kind (0..4) into five events; other kinds are
// ignored. Made by Create, which registers it with ClientMessageManager when that exists;
// the manager then holds it until Unregister.
class TActiveUserNotify : public IActiveUserNotify {
 public:
  using TMessageType0 = std::function<void(IActiveUser_ptr Session, std::int32_t Code)>;
  using TMessageType1 = std::function<void(IActiveUser_ptr Session, std::int32_t Value1, std::int32_t Code)>;
  using TMessageType2 = std::function<void(IActiveUser_ptr Session, std::int32_t Value2)>;
  using TMessageTriple =
      std::function<void(IActiveUser_ptr Session, std::int32_t A, std::int32_t B, std::int32_t C)>;

  static std::shared_ptr<TActiveUserNotify> Create();
  ~TActiveUserNotify() override;

  // Leaves the manager when it exists; Unregistered becomes true in any case.
  void Unregister();
  bool Unregistered() const { return Unregistered_; }

  void OnMessage(const TActiveUserMessage& Msg) override;

  TMessageType0 OnMessageType0;   // (Session, Code)
  TMessageType1 OnMessageType1;   // (Session, Value1, Code)
  TMessageType2 OnMessageType2;   // (Session, Value2)
  TMessageTriple OnMessageType3;  // (Session, A3, B3, C3)
  TMessageTriple OnMessageType4;  // (Session, A4, B4, C4)

 protected:
  TActiveUserNotify() = default;

 private:
  bool Unregistered_ = false;
};

class IClientMessageManager {
 public:
  virtual ~IClientMessageManager() = default;
  // A nil listener is ignored; one already registered is not added twice.
  virtual void RegisterListener(const std::shared_ptr<IActiveUserNotify>& Listener) = 0;
  virtual void UnregisterListener(const IActiveUserNotify* Listener) = 0;
  virtual bool GetFastMode() = 0;
  // Fast mode polls every 20 ms; leaving it restores the interval from before.
  virtual void SetFastMode(bool On) = 0;
};

// Polls the current session's message queue (IActiveUser.GetMessages) every 2,000 ms on
// idle, but only while a session is attached (CurrentSession) and a listener is
// registered, and hands each message, one per idle call, to every listener, the last
// registered first, over a snapshot of the list (a listener that leaves meanwhile is
// skipped).
//
// A listener that raises anything but an unreachable server is removed; the others still
// get the message. An unreachable server (TRANSIENT, COMM_FAILURE, TIMEOUT), from a
// listener or from the poll, stops the manager for good, silently. Other failures of the
// poll pass to the caller (the application's exception handling) and the poll is tried
// again an interval later.
class TClientMessageManager : public TCommonNtfDispatcher, public IClientMessageManager {
 public:
  static constexpr int DefaultInterval = 2000;
  static constexpr int FastInterval = 20;

  TClientMessageManager();

  void RegisterListener(const std::shared_ptr<IActiveUserNotify>& Listener) override;
  void UnregisterListener(const IActiveUserNotify* Listener) override;
  bool GetFastMode() override { return FastMode_; }
  void SetFastMode(bool On) override;

  bool HasPending() override;
  bool Poll() override;
  bool DispatchOne() override;

  std::size_t ListenerCount() const { return Listeners_.size(); }
  std::size_t QueuedCount() const { return Queue_.size() - NextIndex_; }

 private:
  bool IsListener(const IActiveUserNotify* Listener) const;

  std::vector<std::shared_ptr<IActiveUserNotify>> Listeners_;
  bool FastMode_ = false;
  int SavedInterval_ = 0;
  std::vector<TActiveUserMessage> Queue_;
  std::size_t NextIndex_ = 0;
};

// The manager of the run: created at program start (once the QApplication exists), released
// at its end. Null before and after.
extern std::shared_ptr<IClientMessageManager> ClientMessageManager;
void CreateClientMessageManager();
void FreeClientMessageManager();
