#pragma once

#include "ZynCBaseObject.h"
#include "ZynCCachedValues.h"

#include <Varnel.hh>

#include <QString>

// The school, its structure (classes, groups, disciplines, memberships, teaching
// assignments) and its timetables and plans.

class TZynCUser;
class TZynCStudent;

ZYN_CLIENT_CLASS(TZynCSchoolInfo, TZynCBaseObject, 6);

class TZynCClass : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 3;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 33 drops the name

  bool GetClassIntf(IClass_var& Intf);
  void SetClassIntf(IClass_ptr Intf);
  // The cached name; empty while it cannot be read.
  void GetName(QString& Name);

 private:
  TZynCTypedView<IClass> view_;
  TZynCStringValue name_;
};

class TZynCGroup : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 4;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 33 drops the name

  bool GetGroupIntf(IGroup_var& Intf);
  void SetGroupIntf(IGroup_ptr Intf);
  void GetName(QString& Name);

 private:
  TZynCTypedView<IGroup> view_;
  TZynCStringValue name_;
};

class TZynCDiscipline : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 5;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 33 drops the name

  bool GetDisciplineIntf(IDiscipline_var& Intf);
  void GetName(QString& Name);

 private:
  TZynCTypedView<IDiscipline> view_;
  TZynCStringValue name_;
};

// A student's membership of a group.
class TZynCStudentGroup : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 52;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 144 group, 143 student
  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override;

  // Unlike the other views, this one leaves the server object as it was.
  bool GetStudentGroupIntf(IStudentGroup_var& Intf);
  TZynCGroup* GetGroup();
  TZynCUser* GetStudent();

 private:
  TZynCTypedView<IStudentGroup> view_;
  TZynCLinkedValue<TZynCGroup> group_;
  TZynCLinkedValue<TZynCUser> student_;
};

// A teacher teaching a discipline to a class or a group.
class TZynCUserTeacherDiscipline : public TZynCBaseObject {
 public:
  using TZynCBaseObject::TZynCBaseObject;
  static constexpr std::int32_t TypeCode = 30;
  std::int32_t GetTypeCode() const override { return TypeCode; }
  bool IsOfType(std::int32_t Code) const override;
  void ApplyChanges(const TNotifyAttrSet& Changes) override;  // 142 teacher, 53 class
  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override;

  bool GetUserTeacherDisciplineIntf(IUserTeacherDiscipline_var& Intf);
  TZynCUser* GetTeacher();
  TZynCClass* GetClass();
  // Nil when the assignment has no group; kept until the group goes (no attribute drops it).
  TZynCGroup* GetGroup();

 private:
  TZynCTypedView<IUserTeacherDiscipline> view_;
  TZynCLinkedValue<TZynCUser> teacher_;
  TZynCLinkedValue<TZynCClass> class_;
  TZynCLinkedValue<TZynCGroup> group_;
};

ZYN_CLIENT_CLASS(TZynCDisTeacherDependance, TZynCBaseObject, 50);
ZYN_CLIENT_CLASS(TZynCCabinet, TZynCBaseObject, 32);
ZYN_CLIENT_CLASS(TZynCCurator, TZynCBaseObject, 55);
ZYN_CLIENT_CLASS(TZynCOfficial, TZynCBaseObject, 56);
ZYN_CLIENT_CLASS(TZynCOfficialUserDependance, TZynCBaseObject, 57);
ZYN_CLIENT_CLASS(TZynCStructureSchoolItem, TZynCBaseObject, 112);
ZYN_CLIENT_CLASS(TZynCOrderOfMoveOfStudents, TZynCBaseObject, 114);
ZYN_CLIENT_CLASS(TZynCEducationPlanRoot, TZynCBaseObject, 51);
ZYN_CLIENT_CLASS(TZynCEducationPlan, TZynCBaseObject, 48);
ZYN_CLIENT_CLASS(TZynCEducationPlanItem, TZynCBaseObject, 49);
ZYN_CLIENT_CLASS(TZynCEducationPeriod, TZynCBaseObject, 59);
ZYN_CLIENT_CLASS(TZynCFacultative, TZynCBaseObject, 54);
ZYN_CLIENT_CLASS(TZynCRinging, TZynCBaseObject, 31);
ZYN_CLIENT_CLASS(TZynCTimeTable, TZynCBaseObject, 29);
ZYN_CLIENT_CLASS(TZynCTimeTableSave, TZynCBaseObject, 63);
ZYN_CLIENT_CLASS(TZynCReplacement, TZynCBaseObject, 47);
ZYN_CLIENT_CLASS(TZynCExecLesson, TZynCBaseObject, 33);
ZYN_CLIENT_CLASS(TZynCRating, TZynCBaseObject, 34);
ZYN_CLIENT_CLASS(TZynCStudentRelease, TZynCBaseObject, 82);
ZYN_CLIENT_CLASS(TZynCReleasePeriod, TZynCBaseObject, 83);
