#pragma once

#include <Varnel.hh>

// Process-wide references to the server: written once during start-up (connect,
// then attach), read everywhere afterwards. Nil until set; readers accept nil.
extern IVarnel_var ServerRoot;
extern ISchoolInfo_var SchoolInfo;
extern IFileManager_var FileManager;
extern IUserManager_var UserManager;
extern IActiveUser_var CurrentSession;
extern IUser_var CurrentUser;

// Releases every global, the current user first and the root last. Must run
// before the ORB is destroyed.
void ReleaseSessionGlobals();
