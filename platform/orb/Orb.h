#pragma once

#include <Varnel.hh>

#include <string>

// The one ORB of the process and the few things the program does with it:
// bind the server's root by repository id and "inet:HOST:PORT" address, and
// run the ORB's loop on a thread of its own. Strings travel as UTF-8.
class TOrb {
 public:
  // The ORB, initialised on first use. Safe to call from any thread.
  static CORBA::ORB_ptr Instance();
  static bool Initialised();

  // "inet:HOST:PORT" and "IDL:Name:1.0" -> "corbaloc::HOST:PORT/Name"; empty when
  // the address or the repository id is malformed.
  static std::string CorbalocFor(const std::string& repoId, const std::string& address);

  // The object of repoId at address, or nil when the address is malformed, the
  // host cannot be reached or the object there is not of that type.
  static CORBA::Object_ptr Bind(const std::string& repoId, const std::string& address);

  // Runs the ORB's loop on its own thread; later calls do nothing.
  static void StartRunThread();

  // Stops the loop thread and destroys the ORB. Every reference must be released first.
  static void Shutdown();
};
