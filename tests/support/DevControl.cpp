#include "DevControl.h"

#include "DevServer.h"
#include "Orb.h"

// The program's own ORB set-up, so tests talk to the server as the program does.
CORBA::ORB_ptr TestOrb() { return CORBA::ORB::_duplicate(TOrb::Instance()); }

IVarnelControl_var ConnectControl(const DevServer& server) {
  CORBA::ORB_var orb = TestOrb();
  try {
    CORBA::Object_var object = orb->string_to_object(server.corbaloc("VarnelControl").c_str());
    return IVarnelControl::_narrow(object);
  } catch (const CORBA::SystemException&) {
    return IVarnelControl::_nil();
  }
}
