#include "Orb.h"

#include <omniORB4/omniORB.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::mutex g_mutex;
CORBA::ORB_var g_orb;
std::thread g_runThread;
int g_callTimeoutMs = TOrb::DefaultCallTimeoutMs;

// Unreachable hosts must not block start-up for minutes.
constexpr const char* kConnectTimeoutMs = "5000";

// The ORB, initialised on first use; g_mutex must be held.
CORBA::ORB_ptr InstanceLocked() {
  if (CORBA::is_nil(g_orb)) {
    const std::string callTimeout = std::to_string(g_callTimeoutMs);
    const char* options[][2] = {{"nativeCharCodeSet", "UTF-8"},
                                {"clientConnectTimeOutPeriod", kConnectTimeoutMs},
                                {"clientCallTimeOutPeriod", callTimeout.c_str()},
                                // No locate round trip before the first call on each new
                                // reference: a missing object still fails that call.
                                {"verifyObjectExistsAndType", "0"},
                                {nullptr, nullptr}};
    int argc = 0;
    char* argv[] = {nullptr};
    g_orb = CORBA::ORB_init(argc, argv, "omniORB4", options);
  }
  return g_orb.in();
}

}  // namespace

CORBA::ORB_var TOrb::Instance() {
  std::lock_guard lock(g_mutex);
  return CORBA::ORB::_duplicate(InstanceLocked());
}

void TOrb::SetCallTimeout(int milliseconds) {
  std::lock_guard lock(g_mutex);
  g_callTimeoutMs = milliseconds > 0 ? milliseconds : DefaultCallTimeoutMs;
  if (!CORBA::is_nil(g_orb)) omniORB::setClientCallTimeout(CORBA::ULong(g_callTimeoutMs));
}

bool TOrb::Initialised() {
  std::lock_guard lock(g_mutex);
  return !CORBA::is_nil(g_orb);
}

std::string TOrb::CorbalocFor(const std::string& repoId, const std::string& address) {
  static const std::string kInet = "inet:";
  if (address.compare(0, kInet.size(), kInet) != 0) return {};
  const std::string hostPort = address.substr(kInet.size());
  const auto colon = hostPort.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == hostPort.size()) return {};
  for (char c : hostPort.substr(colon + 1))
    if (c < '0' || c > '9') return {};
  // Host names and addresses only: nothing that could change the URL's meaning.
  for (char c : hostPort.substr(0, colon)) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == '_' || c == '[' || c == ']' || c == ':';
    if (!ok) return {};
  }
  // "IDL:Name:1.0" -> "Name", the key under which the server publishes its root.
  const auto first = repoId.find(':');
  const auto last = repoId.rfind(':');
  if (first == std::string::npos || last == first || repoId.compare(0, first, "IDL") != 0) return {};
  const std::string key = repoId.substr(first + 1, last - first - 1);
  if (key.empty() || key.find('/') != std::string::npos) return {};
  return "corbaloc::" + hostPort + "/" + key;
}

CORBA::Object_ptr TOrb::Bind(const std::string& repoId, const std::string& address) {
  const std::string url = CorbalocFor(repoId, address);
  if (url.empty()) return CORBA::Object::_nil();
  CORBA::ORB_var orb = Instance();
  try {
    CORBA::Object_var obj = orb->string_to_object(url.c_str());
    if (CORBA::is_nil(obj) || !obj->_is_a(repoId.c_str())) return CORBA::Object::_nil();
    return obj._retn();
  } catch (const CORBA::TRANSIENT&) {
  } catch (const CORBA::COMM_FAILURE&) {
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
  } catch (const CORBA::BAD_PARAM&) {
  } catch (const CORBA::INV_OBJREF&) {
  } catch (const CORBA::TIMEOUT&) {
  }
  return CORBA::Object::_nil();
}

void TOrb::StartRunThread() {
  std::lock_guard lock(g_mutex);
  if (g_runThread.joinable()) return;
  // Under the same lock as the thread's start, so Shutdown() sees both or neither.
  CORBA::ORB_var orb = CORBA::ORB::_duplicate(InstanceLocked());
  // A process that ends without Shutdown() (a test, an early exit) must not end
  // with the loop thread still joinable.
  static const bool atExit = [] { return std::atexit([] { TOrb::Shutdown(); }) == 0; }();
  (void)atExit;
  g_runThread = std::thread([orb] {
    try {
      orb->run();
    } catch (const CORBA::Exception&) {
      // The loop ends with the ORB; nothing to report.
    }
  });
}

void TOrb::Shutdown() {
  CORBA::ORB_var orb;
  std::thread runThread;
  {
    std::lock_guard lock(g_mutex);
    orb = g_orb._retn();
    runThread = std::move(g_runThread);
  }
  if (CORBA::is_nil(orb)) return;
  try {
    orb->shutdown(true);
  } catch (const CORBA::Exception&) {
  }
  if (runThread.joinable()) runThread.join();
  try {
    orb->destroy();
  } catch (const CORBA::Exception&) {
  }
}
