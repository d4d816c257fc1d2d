#pragma once

#include <omniORB4/CORBA.h>

#include "DevControl.hh"

class DevServer;

// The ORB of a test process: the one that exists, or a new one with UTF-8 strings as the
// client and the development server use them.
CORBA::ORB_ptr TestOrb();

// The development server's test-control object ("VarnelControl"), narrowed; nil when the
// server cannot be reached.
IVarnelControl_var ConnectControl(const DevServer& server);

// The server's root as its first session sees it (IActiveUser.GetSessionRoot), so that a test
// acts as that session's user; the plain root ("Varnel") when the server has no session. Nil
// when the server cannot be reached.
IVarnel_var ConnectRoot(const DevServer& server);
// The plain root ("Varnel"), as a client that never attached reaches it: it reads public content
// and changes nothing. Nil when the server cannot be reached.
IVarnel_var ConnectPlainRoot(const DevServer& server);

// The active session with that number, as a client finds it; nil when there is none.
IActiveUser_var FindSession(IUserManager_ptr users, CORBA::Long number);

// The root as session number sees it (IActiveUser.GetSessionRoot): every object reached
// through it acts for that session's user. Nil when the server or the session is not there.
IVarnel_var ConnectSessionRoot(const DevServer& server, CORBA::Long number);
