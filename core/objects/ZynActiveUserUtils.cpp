#include "ZynActiveUserUtils.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynServerObjectUtils.h"

namespace {

// The kept views; main thread only.
struct TActiveUserCaches {
  IUserTeacher_var teacher;
  bool teacherKnown = false;
  IUserStudent_var student;
  bool studentKnown = false;
  std::int32_t role = 0;
  ICVAllowedUser_var allowedUser;
  std::int32_t id = 0;
  IOptionsObject_var options;
};

TActiveUserCaches& Caches() {
  static TActiveUserCaches caches;
  return caches;
}

}  // namespace

void CurrentUserAsTeacher(IUserTeacher_var& Teacher) {
  TActiveUserCaches& caches = Caches();
  if (!caches.teacherKnown) {
    caches.teacher = IUserTeacher::_nil();
    IntfToUserTeacher(CurrentUser.in(), caches.teacher);
    caches.teacherKnown = true;
  }
  Teacher = IUserTeacher::_duplicate(caches.teacher.in());
}

bool TryCurrentUserAsTeacher(IUserTeacher_var& Teacher) {
  Teacher = IUserTeacher::_nil();
  CurrentUserAsTeacher(Teacher);
  return !CORBA::is_nil(Teacher);
}

void CurrentUserAsStudent(IUserStudent_var& Student) {
  TActiveUserCaches& caches = Caches();
  if (!caches.studentKnown) {
    caches.student = IUserStudent::_nil();
    IntfToUserStudent(CurrentUser.in(), caches.student);
    caches.studentKnown = true;
  }
  Student = IUserStudent::_duplicate(caches.student.in());
}

std::int32_t GetCurrentUserRole() {
  TActiveUserCaches& caches = Caches();
  if (caches.role == 0) caches.role = UserRoleCode(CurrentUser.in());
  return caches.role;
}

void CurrentUserAsAllowedUser(ICVAllowedUser_var& AllowedUser) {
  TActiveUserCaches& caches = Caches();
  caches.allowedUser = AsCVAllowedUser(CurrentUser.in());
  AllowedUser = ICVAllowedUser::_duplicate(caches.allowedUser.in());
}

std::int32_t CurrentUserID() {
  TActiveUserCaches& caches = Caches();
  if (caches.id == 0 && !CORBA::is_nil(CurrentUser)) caches.id = CurrentUser->GetID();
  return caches.id;
}

void CurrentUserOptions(IOptionsObject_var& Options) {
  TActiveUserCaches& caches = Caches();
  if (CORBA::is_nil(caches.options)) caches.options = CurrentUser->GetOptions();
  Options = IOptionsObject::_duplicate(caches.options.in());
}

std::uint8_t CurrentUserWebPermission() {
  if (CORBA::is_nil(CurrentUser)) return 2;
  IOptionsObject_var options;
  CurrentUserOptions(options);
  if (CORBA::is_nil(options)) return 0;
  return std::uint8_t(options->ReadInteger(WebPermissionSection, WebPermissionKey, 0));
}

void ReleaseActiveUserCaches() { Caches() = TActiveUserCaches(); }
