#include "DevControl.h"

#include "DevServer.h"

CORBA::ORB_ptr TestOrb() {
  // ORB_init hands back the existing ORB when there is one.
  const char* args[] = {"test", "-ORBnativeCharCodeSet", "UTF-8", nullptr};
  int argc = 3;
  return CORBA::ORB_init(argc, const_cast<char**>(args));
}

IVarnelControl_var ConnectControl(const DevServer& server) {
  CORBA::ORB_var orb = TestOrb();
  try {
    CORBA::Object_var object = orb->string_to_object(server.corbaloc("VarnelControl").c_str());
    return IVarnelControl::_narrow(object);
  } catch (const CORBA::SystemException&) {
    return IVarnelControl::_nil();
  }
}
