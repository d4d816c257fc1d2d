#include "ZynGlobalVariables.h"

IVarnel_var ServerRoot;
ISchoolInfo_var SchoolInfo;
IFileManager_var FileManager;
IUserManager_var UserManager;
IActiveUser_var CurrentSession;
IUser_var CurrentUser;

void ReleaseSessionGlobals() {
  CurrentUser = IUser::_nil();
  CurrentSession = IActiveUser::_nil();
  UserManager = IUserManager::_nil();
  FileManager = IFileManager::_nil();
  SchoolInfo = ISchoolInfo::_nil();
  ServerRoot = IVarnel::_nil();
}
