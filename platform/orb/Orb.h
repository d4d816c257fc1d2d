#pragma once

#include <Varnel.hh>

#include <string>

// The one ORB of the process and the few things the program does with it:
// bind the server's root by repository id and "inet:HOST:PORT" address, and
// run the ORB's loop on a thread of its own. Strings travel as UTF-8.
class TOrb {
 public:
  static constexpr int DefaultCallTimeoutMs = 30000;

  // A reference of the caller's own to the ORB, initialised on first use. Safe to call
  // from any thread. Shutdown() may destroy the ORB while the caller holds it: calls
  // through it then raise a CORBA system exception, the reference itself stays valid.
  static CORBA::ORB_var Instance();
  static bool Initialised();

  // The longest a remote call may wait for its reply; a server that accepts the
  // connection and never answers makes the call raise TIMEOUT (or TRANSIENT) instead of
  // blocking for ever. A call that opens a new connection may wait the connect time-out
  // (5 s) where that is longer. Meant to be set before the ORB is initialised; on an ORB that
  // already runs it applies to the calls that follow. Zero or less: the default.
  static void SetCallTimeout(int milliseconds);

  // "inet:HOST:PORT" and "IDL:Name:1.0" -> "corbaloc::HOST:PORT/Name"; empty when
  // the address or the repository id is malformed.
  static std::string CorbalocFor(const std::string& repoId, const std::string& address);

  // The object of repoId at address, or nil when the address is malformed, the
  // host cannot be reached or does not answer in time, or the object there is not of that type.
  static CORBA::Object_ptr Bind(const std::string& repoId, const std::string& address);

  // Runs the ORB's loop on its own thread; later calls do nothing.
  static void StartRunThread();

  // Stops the loop thread and destroys the ORB; the next Instance() starts a new one.
  // References to remote objects must be released first.
  static void Shutdown();
};
