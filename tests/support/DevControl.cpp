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

IVarnel_var ConnectRoot(const DevServer& server) {
  if (server.sessions().empty()) return ConnectPlainRoot(server);
  return ConnectSessionRoot(server, server.sessions().front());
}

IVarnel_var ConnectPlainRoot(const DevServer& server) {
  CORBA::ORB_var orb = TestOrb();
  try {
    CORBA::Object_var object = orb->string_to_object(server.corbaloc("Varnel").c_str());
    return IVarnel::_narrow(object);
  } catch (const CORBA::SystemException&) {
    return IVarnel::_nil();
  }
}

IActiveUser_var FindSession(IUserManager_ptr users, CORBA::Long number) {
  const CORBA::Long count = users->GetActiveUserCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    IActiveUser_var session = users->GetActiveUser(i);
    if (session->GetID() == number) return session;
  }
  return IActiveUser::_nil();
}

IVarnel_var ConnectSessionRoot(const DevServer& server, CORBA::Long number) {
  IVarnel_var root = ConnectPlainRoot(server);
  if (CORBA::is_nil(root)) return root;
  try {
    IUserManager_var users = root->GetUserManager();
    IActiveUser_var session = FindSession(users, number);
    return CORBA::is_nil(session) ? IVarnel::_nil() : session->GetSessionRoot();
  } catch (const CORBA::SystemException&) {
    return IVarnel::_nil();
  }
}
