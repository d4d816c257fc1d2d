#include "ZynCUserObjects.h"

#include "ZynCViews.h"
#include "ZynIntfConversions.h"

bool TZynCUserRole::IsOfType(std::int32_t Code) const { return Code == TypeCode || TZynCBaseObject::IsOfType(Code); }

bool TZynCUserRole::GetUserRoleIntf(IUserRole_var& Intf) {
  FetchTypedView(ServerObject, roleView_, &IntfToUserRole, true);
  return roleView_.Get(Intf);
}

void TZynCUserRole::SetUserRoleIntf(IUserRole_ptr Intf) {
  roleView_.Set(Intf);
  ServerObject = IBaseObject::_duplicate(Intf);
}

std::int32_t TZynCUserRole::GetRoleCode() {
  if (!roleCodeKnown_) {
    IUserRole_var role;
    if (GetUserRoleIntf(role)) {
      roleCode_ = role->GetCode();
      roleCodeKnown_ = true;
    }
  }
  return roleCode_;
}

bool TZynCUser::IsOfType(std::int32_t Code) const { return Code == TypeCode || TZynCBaseObject::IsOfType(Code); }

bool TZynCUser::GetUserIntf(IUser_var& Intf) const { return userView_.Get(Intf); }

void TZynCUser::SetUserIntf(IUser_ptr Intf) {
  userView_.Set(Intf);
  ServerObject = IBaseObject::_duplicate(Intf);
}

bool TZynCStudent::GetUserStudentIntf(IUserStudent_var& Intf) {
  const bool wasKnown = studentView_.Known;
  FetchTypedView(ServerObject, studentView_, &IntfToUserStudent);
  if (!wasKnown && studentView_.Known) SetUserIntf(studentView_.Ref.in());
  return studentView_.Get(Intf);
}

void TZynCStudent::SetUserStudentIntf(IUserStudent_ptr Intf) {
  studentView_.Set(Intf);
  SetUserIntf(Intf);
}
