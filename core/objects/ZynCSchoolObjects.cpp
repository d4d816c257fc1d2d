#include "ZynCSchoolObjects.h"

#include "ZynCObjectsUtils.h"
#include "ZynCUserObjects.h"
#include "ZynCViews.h"
#include "ZynIntfConversions.h"

namespace {

// A name of a typed view: read when not known and the view is there.
template <class T>
void ReadName(TZynCStringValue& Name, const typename T::_var_type& View, bool HaveView) {
  if (!Name.Known && HaveView) {
    const CORBA::String_var text = View->GetName();
    Name.Value = QString::fromUtf8(text.in());
    Name.Known = true;
  }
}

void DropName(TZynCStringValue& Name, const TNotifyAttrSet& Changes) {
  if (Changes.test(NotifyAttrName)) Name = {};
}

}  // namespace

// Classes.

bool TZynCClass::IsOfType(std::int32_t Code) const { return Code == TypeCode || TZynCBaseObject::IsOfType(Code); }

void TZynCClass::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  DropName(name_, Changes);
}

bool TZynCClass::GetClassIntf(IClass_var& Intf) {
  FetchTypedView(ServerObject, view_, &IntfToClass);
  return view_.Get(Intf);
}

void TZynCClass::SetClassIntf(IClass_ptr Intf) {
  view_.Set(Intf);
  ServerObject = IBaseObject::_duplicate(Intf);
}

void TZynCClass::GetName(QString& Name) {
  if (!name_.Known) {
    IClass_var view;
    const bool haveView = GetClassIntf(view);
    ReadName<IClass>(name_, view, haveView);
  }
  Name = name_.Value;
}

// Groups.

bool TZynCGroup::IsOfType(std::int32_t Code) const { return Code == TypeCode || TZynCBaseObject::IsOfType(Code); }

void TZynCGroup::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  DropName(name_, Changes);
}

bool TZynCGroup::GetGroupIntf(IGroup_var& Intf) {
  FetchTypedView(ServerObject, view_, &IntfToGroup);
  return view_.Get(Intf);
}

void TZynCGroup::SetGroupIntf(IGroup_ptr Intf) {
  view_.Set(Intf);
  ServerObject = IBaseObject::_duplicate(Intf);
}

void TZynCGroup::GetName(QString& Name) {
  if (!name_.Known) {
    IGroup_var view;
    const bool haveView = GetGroupIntf(view);
    ReadName<IGroup>(name_, view, haveView);
  }
  Name = name_.Value;
}

// Disciplines.

bool TZynCDiscipline::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCBaseObject::IsOfType(Code);
}

void TZynCDiscipline::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  DropName(name_, Changes);
}

bool TZynCDiscipline::GetDisciplineIntf(IDiscipline_var& Intf) {
  FetchTypedView(ServerObject, view_, &IntfToDiscipline);
  return view_.Get(Intf);
}

void TZynCDiscipline::GetName(QString& Name) {
  if (!name_.Known) {
    IDiscipline_var view;
    const bool haveView = GetDisciplineIntf(view);
    ReadName<IDiscipline>(name_, view, haveView);
  }
  Name = name_.Value;
}

// Group memberships.

bool TZynCStudentGroup::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCBaseObject::IsOfType(Code);
}

void TZynCStudentGroup::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  if (Changes.test(NotifyAttrGroup)) group_.Drop(*this);
  if (Changes.test(NotifyAttrUser)) student_.Drop(*this);
}

void TZynCStudentGroup::LinkedObjectNotify(const TNotifyObjectInfo& Info) {
  TZynCBaseObject::LinkedObjectNotify(Info);
  group_.ForgetIfGone(Info);
  student_.ForgetIfGone(Info);
}

bool TZynCStudentGroup::GetStudentGroupIntf(IStudentGroup_var& Intf) {
  // The membership keeps its server object as it is.
  if (!view_.Known && !CORBA::is_nil(ServerObject)) view_.Known = IntfToStudentGroup(ServerObject.in(), view_.Ref);
  return view_.Get(Intf);
}

TZynCGroup* TZynCStudentGroup::GetGroup() {
  if (!group_.Known) {
    IStudentGroup_var view;
    if (!GetStudentGroupIntf(view)) return nullptr;
    const IGroup_var group = view->GetGroup();
    group_.Keep(*this, GetClientGroup(group));
  }
  return group_.Value;
}

TZynCUser* TZynCStudentGroup::GetStudent() {
  if (!student_.Known) {
    IStudentGroup_var view;
    if (!GetStudentGroupIntf(view)) return nullptr;
    const IUserStudent_var student = view->GetStudent();
    student_.Keep(*this, GetClientStudent(student));
  }
  return student_.Value;
}

// Teaching assignments.

bool TZynCUserTeacherDiscipline::IsOfType(std::int32_t Code) const {
  return Code == TypeCode || TZynCBaseObject::IsOfType(Code);
}

void TZynCUserTeacherDiscipline::ApplyChanges(const TNotifyAttrSet& Changes) {
  TZynCBaseObject::ApplyChanges(Changes);
  if (Changes.test(NotifyAttrTeacher)) teacher_.Drop(*this);
  if (Changes.test(NotifyAttrClass)) class_.Drop(*this);
}

void TZynCUserTeacherDiscipline::LinkedObjectNotify(const TNotifyObjectInfo& Info) {
  TZynCBaseObject::LinkedObjectNotify(Info);
  teacher_.ForgetIfGone(Info);
  class_.ForgetIfGone(Info);
  // No attribute drops the group, but its end does: a pointer to it must not outlive it.
  group_.ForgetIfGone(Info);
}

bool TZynCUserTeacherDiscipline::GetUserTeacherDisciplineIntf(IUserTeacherDiscipline_var& Intf) {
  FetchTypedView(ServerObject, view_, &IntfToUserTeacherDiscipline);
  return view_.Get(Intf);
}

TZynCUser* TZynCUserTeacherDiscipline::GetTeacher() {
  if (!teacher_.Known) {
    IUserTeacherDiscipline_var view;
    if (!GetUserTeacherDisciplineIntf(view)) return nullptr;
    const IUserTeacher_var teacher = view->GetTeacher();
    teacher_.Keep(*this, GetClientUser(teacher));
  }
  return teacher_.Value;
}

TZynCClass* TZynCUserTeacherDiscipline::GetClass() {
  if (!class_.Known) {
    IUserTeacherDiscipline_var view;
    if (!GetUserTeacherDisciplineIntf(view)) return nullptr;
    const IClass_var schoolClass = view->GetClass();
    class_.Keep(*this, GetClientClass(schoolClass));
  }
  return class_.Value;
}

TZynCGroup* TZynCUserTeacherDiscipline::GetGroup() {
  if (!group_.Known) {
    IUserTeacherDiscipline_var view;
    if (!GetUserTeacherDisciplineIntf(view)) return nullptr;
    const IGroup_var group = view->GetGroup();
    group_.Keep(*this, GetClientGroup(group));
  }
  return group_.Value;
}
