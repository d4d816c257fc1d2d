#pragma once

#include "ZynCBaseObject.h"
#include "ZynCCachedValues.h"

#include <Varnel.hh>

// Users and their roles. A user's class follows its role (TZynCAdministrator ...); all
// user classes answer type code 2.

class TZynCUserRole : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 1;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  // The role view; narrowed on first use (marked known whatever the result).
  bool GetUserRoleIntf(IUserRole_var& Intf);
  void SetUserRoleIntf(IUserRole_ptr Intf);
  // The role's code, read once and kept for the run (0 while it cannot be read).
  std::int32_t GetRoleCode();

 private:
  TZynCTypedView<IUserRole> roleView_;
  std::int32_t roleCode_ = 0;
  bool roleCodeKnown_ = false;
};

class TZynCUser : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 2;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;

  // The user view is only set from outside (GetClientUser, GetClientStudent, the
  // student view); GetUserIntf returns what was set.
  bool GetUserIntf(IUser_var& Intf) const;
  void SetUserIntf(IUser_ptr Intf);

 private:
  TZynCTypedView<IUser> userView_;
};

class TZynCAdministrator : public TZynCUser {
 public:
  using TZynCUser::TZynCUser;
};

class TZynCTeacher : public TZynCUser {
 public:
  using TZynCUser::TZynCUser;
};

class TZynCDirector : public TZynCTeacher {
 public:
  using TZynCTeacher::TZynCTeacher;
};

class TZynCLibrarian : public TZynCUser {
 public:
  using TZynCUser::TZynCUser;
};

class TZynCSuperVisor : public TZynCUser {
 public:
  using TZynCUser::TZynCUser;
};

class TZynCStudent : public TZynCUser {
 public:
  using TZynCUser::TZynCUser;

  // The student view (narrowed on first use); it also fills the user view.
  bool GetUserStudentIntf(IUserStudent_var& Intf);
  void SetUserStudentIntf(IUserStudent_ptr Intf);

 private:
  TZynCTypedView<IUserStudent> studentView_;
};
