// Client objects and the user utilities against the development server.
#include "DevControl.h"
#include "DevServer.h"
#include "ZynActiveUserUtils.h"
#include "ZynCObjectsConvUtils.h"
#include "ZynCObjectsUtils.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"
#include "ZynOrganiserUtils.h"
#include "ZynServerObjectUtils.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace {

// Objects of devserver/content/objects.json and briefcase.json, found by their GUIDs.
constexpr char AssignmentGuid[] = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A01}";
constexpr char MembershipGuid[] = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A02}";
constexpr char ReadingResultGuid[] = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A04}";
constexpr char NoCourseResultGuid[] = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A05}";
constexpr char SpeedOfReadGuid[] = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A06}";
constexpr char TimeManagementGuid[] = "{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A07}";
constexpr char BriefcaseGuid[] = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F10}";
constexpr char PlansFolderGuid[] = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F11}";

TNotifyAttrSet Attrs(std::initializer_list<std::int32_t> numbers) {
  TNotifyAttrSet set;
  NotifyAttrSetFromList(std::vector<std::int32_t>(numbers), set);
  return set;
}

class ClientObjectsServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<DevServer>(DevServer::Options{{}, {}, {"teacher1", "student1"}, {}});
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    root_ = ConnectRoot(*server_);
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(root_));
    ASSERT_FALSE(CORBA::is_nil(control_));
    IUserManager_var users = root_->GetUserManager();
    teacher_ = FindSession(users, server_->sessions()[0])->GetUser();
    student_ = FindSession(users, server_->sessions()[1])->GetUser();
  }
  static void TearDownTestSuite() {
    ReleaseClientObjects();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
    teacher_ = IUser::_nil();
    student_ = IUser::_nil();
    control_ = IVarnelControl::_nil();
    root_ = IVarnel::_nil();
    server_.reset();
  }
  void SetUp() override {
    ReleaseClientObjects();
    ReleaseActiveUserCaches();
    ServerRoot = IVarnel::_duplicate(root_);
    CurrentUser = IUser::_duplicate(teacher_);
  }
  void TearDown() override {
    ReleaseClientObjects();
    ReleaseActiveUserCaches();
    CurrentUser = IUser::_nil();
  }

  static IBaseObject_var ByGuid(const char* guid) {
    IBaseObject_var obj = control_->FindObjectByGUID(guid);
    EXPECT_FALSE(CORBA::is_nil(obj)) << guid;
    return obj;
  }
  // A class of the teacher's: the first of IUserTeacher.GetClasses.
  static IClass_var TeacherClass(CORBA::Long index) {
    IUserTeacher_var teacher = IUserTeacher::_narrow(teacher_);
    IBaseObjectList_var classes = teacher->GetClasses();
    IBaseObject_var item = classes->GetItem(index);
    return IClass::_narrow(item);
  }

  // A class the teacher made himself: the content's classes came with the school's data and are
  // nobody's to store.
  static IClass_var OwnClass(const char* Name) {
    IBaseObject_var made = root_->CreateObject(3);
    IClass_var schoolClass = IClass::_narrow(made);
    EXPECT_FALSE(CORBA::is_nil(schoolClass));
    control_->StageText(control_->GetStoreID(made), "Name", Name);
    schoolClass->Update(teacher_);
    return schoolClass;
  }

  static inline std::unique_ptr<DevServer> server_;
  static inline IVarnel_var root_;
  static inline IVarnelControl_var control_;
  static inline IUser_var teacher_;
  static inline IUser_var student_;
};

}  // namespace

TEST_F(ClientObjectsServer, UsersGetTheClassOfTheirRoleOnce) {
  TZynCUser* teacher = GetClientUser(teacher_);
  ASSERT_NE(teacher, nullptr);
  EXPECT_NE(dynamic_cast<TZynCTeacher*>(teacher), nullptr);
  EXPECT_EQ(GetClientUser(teacher_), teacher);
  EXPECT_EQ(FindClientObject(teacher_->GetID()), teacher);
  IUser_var view;
  ASSERT_TRUE(teacher->GetUserIntf(view));
  EXPECT_EQ(view->GetID(), teacher_->GetID());

  // The role object is registered on the way, with its code.
  IUserRole_var roleRef = teacher_->GetRole();
  auto* role = dynamic_cast<TZynCUserRole*>(FindClientObject(roleRef->GetID()));
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->GetRoleCode(), 2);

  TZynCUser* student = GetClientStudent(student_);
  auto* asStudent = dynamic_cast<TZynCStudent*>(student);
  ASSERT_NE(asStudent, nullptr);
  IUserStudent_var studentView;
  ASSERT_TRUE(asStudent->GetUserStudentIntf(studentView));
  EXPECT_EQ(studentView->GetID(), student_->GetID());

  // The general operation reads type code and role from the server.
  ReleaseClientObjects();
  TZynCBaseObject* obj = nullptr;
  EXPECT_TRUE(GetOrCreateClientObject(obj, student_, TZynCObjectKeys{}, -1, 0));
  EXPECT_NE(dynamic_cast<TZynCStudent*>(obj), nullptr);
  EXPECT_EQ(ClientObjectID(obj), student_->GetID());
  TZynCBaseObject* again = nullptr;
  EXPECT_FALSE(GetOrCreateClientObject(again, student_, TZynCObjectKeys{}, -1, 0));
  EXPECT_EQ(again, obj);
}

TEST_F(ClientObjectsServer, AnIdGivenInTheKeysIsUsedAsItStands) {
  IClass_var schoolClass = TeacherClass(0);
  const CORBA::Long realId = schoolClass->GetID();
  const std::int32_t givenId = realId == INT32_MAX ? 1 : INT32_MAX;
  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, schoolClass, TZynCObjectKeys::WithID(givenId), -1, 0));
  EXPECT_NE(dynamic_cast<TZynCClass*>(obj), nullptr);
  EXPECT_EQ(FindClientObject(givenId), obj);
  EXPECT_EQ(FindClientObject(realId), nullptr);
  EXPECT_EQ(ClientObjectID(obj), givenId);
  EXPECT_EQ(obj->GetSecondaryKey(), schoolClass->GetObjectKey());
}

TEST_F(ClientObjectsServer, ANameIsReadAgainOnlyAfterItsAttributeChanged) {
  IClass_var ref = OwnClass("7 «В»");
  TZynCClass* schoolClass = GetClientClass(ref);
  ASSERT_NE(schoolClass, nullptr);
  QString before;
  schoolClass->GetName(before);
  const CORBA::String_var serverName = ref->GetName();
  EXPECT_EQ(before, QString::fromUtf8(serverName.in()));

  const QString changed = before + " (изм.)";
  control_->StageText(ref->GetID(), "Name", changed.toUtf8().constData());
  ref->Update(teacher_);

  QString name;
  schoolClass->GetName(name);
  EXPECT_EQ(name, before);  // cached
  schoolClass->ApplyChanges(Attrs({NotifyAttrOwner, NotifyAttrGroup, NotifyAttrParentTheme}));
  schoolClass->GetName(name);
  EXPECT_EQ(name, before);  // other attributes leave it
  schoolClass->ApplyChanges(Attrs({NotifyAttrName}));
  schoolClass->GetName(name);
  EXPECT_EQ(name, changed);

  control_->StageText(ref->GetID(), "Name", before.toUtf8().constData());
  ref->Update(teacher_);
}

TEST_F(ClientObjectsServer, LinkedValuesAreRegisteredObjectsAndFollowTheirAttributes) {
  IBaseObject_var assignmentRef = ByGuid(AssignmentGuid);
  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, assignmentRef, TZynCObjectKeys{}, -1, 0));
  TZynCUserTeacherDiscipline* assignment = nullptr;
  ASSERT_TRUE(ObjToUserTeacherDiscipline(obj, assignment));

  TZynCUser* teacher = assignment->GetTeacher();
  TZynCClass* schoolClass = assignment->GetClass();
  TZynCGroup* group = assignment->GetGroup();
  ASSERT_NE(teacher, nullptr);
  ASSERT_NE(schoolClass, nullptr);
  ASSERT_NE(group, nullptr);
  EXPECT_NE(dynamic_cast<TZynCTeacher*>(teacher), nullptr);
  QString name;
  group->GetName(name);
  EXPECT_EQ(name, "Английский язык, 1-я группа");
  schoolClass->GetName(name);
  EXPECT_EQ(name, "5 «А»");
  EXPECT_EQ(teacher->ListenerCount(), 1);

  // 142 drops the teacher (the assignment leaves its listeners), 53 the class; the next
  // use links the same registered objects again.
  assignment->ApplyChanges(Attrs({NotifyAttrTeacher}));
  EXPECT_EQ(teacher->ListenerCount(), 0);
  EXPECT_EQ(schoolClass->ListenerCount(), 1);
  EXPECT_EQ(assignment->GetTeacher(), teacher);
  EXPECT_EQ(teacher->ListenerCount(), 1);
  assignment->ApplyChanges(Attrs({NotifyAttrClass, NotifyAttrGroup}));
  EXPECT_EQ(schoolClass->ListenerCount(), 0);
  EXPECT_EQ(group->ListenerCount(), 1);  // no attribute drops the group
  EXPECT_EQ(assignment->GetClass(), schoolClass);

  // A membership: its group is the same client object; 143 drops the student only.
  IBaseObject_var membershipRef = ByGuid(MembershipGuid);
  ASSERT_TRUE(GetOrCreateClientObject(obj, membershipRef, TZynCObjectKeys{}, -1, 52));
  TZynCStudentGroup* membership = nullptr;
  ASSERT_TRUE(ObjToStudentGroup(obj, membership));
  EXPECT_EQ(membership->GetGroup(), group);
  TZynCUser* student = membership->GetStudent();
  ASSERT_NE(dynamic_cast<TZynCStudent*>(student), nullptr);
  EXPECT_EQ(ClientObjectID(student), student_->GetID());
  membership->ApplyChanges(Attrs({NotifyAttrUser}));
  EXPECT_EQ(student->ListenerCount(), 0);
  EXPECT_EQ(group->ListenerCount(), 2);
  // The membership keeps its server object as it is (IStudentGroup view or not).
  IBaseObject_var server;
  EXPECT_TRUE(membership->GetServerObject(server));
}

TEST_F(ClientObjectsServer, ThemesAndResultsLinkTheirCourseAndParent) {
  TZynCTheme* plans = GetClientTheme(ITheme::_narrow(ByGuid(PlansFolderGuid)));
  ASSERT_NE(plans, nullptr);
  TZynCTheme* briefcase = plans->GetParentTheme();
  ASSERT_NE(briefcase, nullptr);
  EXPECT_EQ(ClientObjectID(briefcase), ByGuid(BriefcaseGuid)->GetID());
  EXPECT_EQ(briefcase->GetParentTheme(), nullptr);
  plans->ApplyChanges(Attrs({NotifyAttrParentTheme}));
  EXPECT_EQ(briefcase->ListenerCount(), 0);
  EXPECT_EQ(plans->GetParentTheme(), briefcase);

  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, ByGuid(ReadingResultGuid), TZynCObjectKeys{}, -1, 0));
  TZynCPDELessonResult* result = nullptr;
  ASSERT_TRUE(ObjToPDELessonResult(obj, result));
  TZynCTheme* course = result->GetTheme();
  EXPECT_NE(dynamic_cast<TZynCPDELessonsTheme*>(course), nullptr);
  TZynCUser* user = result->GetUser();
  EXPECT_EQ(ClientObjectID(user), student_->GetID());
  result->ApplyChanges(Attrs({NotifyAttrName}));  // nothing for a result
  EXPECT_EQ(course->ListenerCount(), 1);
  EXPECT_EQ(user->ListenerCount(), 1);
  result->ApplyChanges(Attrs({NotifyAttrCourseTheme}));
  EXPECT_EQ(course->ListenerCount(), 0);
  EXPECT_EQ(user->ListenerCount(), 1);
  EXPECT_EQ(result->GetTheme(), course);

  ASSERT_TRUE(GetOrCreateClientObject(obj, ByGuid(NoCourseResultGuid), TZynCObjectKeys{}, -1, 74));
  ASSERT_TRUE(ObjToPDELessonResult(obj, result));
  EXPECT_EQ(result->GetTheme(), nullptr);
  EXPECT_EQ(result->GetTheme(), nullptr);
}

TEST_F(ClientObjectsServer, PracticumViewsFillTheirParentViews) {
  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, ByGuid(TimeManagementGuid), TZynCObjectKeys{}, -1, 0));
  TZynCPDELearningToSpendTimeEffectivelyResult* timeResult = nullptr;
  ASSERT_TRUE(ObjToPDELearningToSpendTimeEffectivelyResult(obj, timeResult));
  IPDELearningToSpendTimeEffectivelyResult_var timeView;
  ASSERT_TRUE(timeResult->GetPDELearningToSpendTimeEffectivelyResultIntf(timeView));
  IPDESpeedOfReadResult_var speedView;
  ASSERT_TRUE(timeResult->GetPDESpeedOfReadResultIntf(speedView));
  IPDEPracticumResult_var practicumView;
  ASSERT_TRUE(timeResult->GetPDEPracticumResultIntf(practicumView));
  EXPECT_EQ(speedView->GetID(), timeView->GetID());
  EXPECT_EQ(practicumView->GetID(), timeView->GetID());

  ASSERT_TRUE(GetOrCreateClientObject(obj, ByGuid(SpeedOfReadGuid), TZynCObjectKeys{}, -1, 0));
  TZynCPDESpeedOfReadResult* speed = nullptr;
  ASSERT_TRUE(ObjToPDESpeedOfReadResult(obj, speed));
  EXPECT_EQ(dynamic_cast<TZynCPDELearningToSpendTimeEffectivelyResult*>(speed), nullptr);
  ASSERT_TRUE(speed->GetPDESpeedOfReadResultIntf(speedView));
  ASSERT_TRUE(speed->GetPDEPracticumResultIntf(practicumView));
  EXPECT_EQ(practicumView->GetID(), speedView->GetID());

  // The course theme of a practicum result, inherited by its kinds; nil is kept too.
  TZynCTheme* course = speed->GetTheme();
  ASSERT_NE(course, nullptr);
  IPDELessonsTheme_var courseView = IPDELessonsTheme::_narrow(ByGuid("{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A03}"));
  ASSERT_FALSE(CORBA::is_nil(courseView));
  EXPECT_EQ(ClientObjectID(course), courseView->GetID());
  EXPECT_EQ(timeResult->GetTheme(), nullptr);

  // A narrowing that fails leaves the object without a server reference.
  IClass_var schoolClass = TeacherClass(0);
  TZynCGroup wrong(schoolClass, TZynCObjectKeys{});
  IGroup_var groupView;
  EXPECT_FALSE(wrong.GetGroupIntf(groupView));
  IBaseObject_var server;
  EXPECT_FALSE(wrong.GetServerObject(server));
  QString name = "x";
  wrong.GetName(name);
  EXPECT_TRUE(name.isEmpty());
}

TEST_F(ClientObjectsServer, CurrentUserViewsAreKeptForTheRun) {
  EXPECT_EQ(CurrentUserID(), teacher_->GetID());
  EXPECT_EQ(CurrentUserID(), control_->FindUserByLogin("teacher1"));
  EXPECT_EQ(GetCurrentUserRole(), 2);
  IUserTeacher_var teacherView;
  EXPECT_TRUE(TryCurrentUserAsTeacher(teacherView));
  IUserStudent_var studentView;
  CurrentUserAsStudent(studentView);
  EXPECT_TRUE(CORBA::is_nil(studentView));
  ICVAllowedUser_var allowed;
  CurrentUserAsAllowedUser(allowed);
  EXPECT_TRUE(CORBA::is_nil(allowed));

  EXPECT_EQ(CurrentUserWebPermission(), 0);
  IOptionsObject_var options;
  CurrentUserOptions(options);
  options->WriteInteger(WebPermissionSection, WebPermissionKey, 1);
  EXPECT_EQ(CurrentUserWebPermission(), 1);
  options->WriteInteger(WebPermissionSection, WebPermissionKey, 0);

  // Asked before the attach: nil, and it stays nil once a user is there.
  ReleaseActiveUserCaches();
  CurrentUser = IUser::_nil();
  EXPECT_FALSE(TryCurrentUserAsTeacher(teacherView));
  EXPECT_EQ(CurrentUserID(), 0);
  EXPECT_EQ(GetCurrentUserRole(), 0);
  EXPECT_EQ(CurrentUserWebPermission(), 2);
  CurrentUser = IUser::_duplicate(teacher_);
  EXPECT_FALSE(TryCurrentUserAsTeacher(teacherView));
  EXPECT_EQ(CurrentUserID(), teacher_->GetID());
  EXPECT_EQ(GetCurrentUserRole(), 2);
}

TEST_F(ClientObjectsServer, UserNamesAndRoles) {
  QString s;
  GetUserDisplayName(teacher_, true, ".", s);
  EXPECT_EQ(s, "Иванова М. П.");
  GetUserDisplayName(teacher_, false, ".", s);
  EXPECT_EQ(s, "Иванова М.");
  GetUserDisplayName(IUser::_nil(), true, ".", s);
  EXPECT_TRUE(s.isEmpty());

  TUserNameDetail detail;
  detail.FirstName = CORBA::string_dup("");
  detail.SurName = CORBA::string_dup("Петров");
  detail.Patronymic = CORBA::string_dup("Ильич");
  FormatUserName(detail, false, ".", s);
  EXPECT_EQ(s, "Петров");
  FormatUserName(detail, true, ".", s);
  EXPECT_EQ(s, "Петров И.");
  NameInitial("", ".", s);
  EXPECT_TRUE(s.isEmpty());

  EXPECT_EQ(UserRoleCode(teacher_), 2);
  EXPECT_EQ(UserRoleCode(student_), 3);
  EXPECT_EQ(UserRoleCode(IUser::_nil()), 0);

  IUser_var owner;
  EXPECT_FALSE(GetObjectOwner(IBaseObject::_nil(), owner));
  ASSERT_TRUE(GetObjectOwner(ByGuid(BriefcaseGuid), owner));
  EXPECT_EQ(owner->GetID(), teacher_->GetID());
  IUser_var target;
  TargetOrCurrentUser(IUser::_nil(), target);
  EXPECT_EQ(target->GetID(), teacher_->GetID());
  TargetOrCurrentUser(student_, target);
  EXPECT_EQ(target->GetID(), student_->GetID());
}

TEST_F(ClientObjectsServer, SequencesStoresAndCopies) {
  IClass_var first = OwnClass("8 «А»");
  IClass_var second = OwnClass("8 «Б»");
  TBaseObjectSeq seq;
  EXPECT_EQ(FindObjectIDInSeq(seq, second->GetID()), -1);
  seq.length(2);
  seq[0] = IBaseObject::_duplicate(first);
  seq[1] = IBaseObject::_duplicate(second);
  EXPECT_EQ(FindObjectIDInSeq(seq, second->GetID()), second->GetID());
  EXPECT_EQ(FindObjectIDInSeq(seq, std::int64_t(second->GetID()) + (std::int64_t(1) << 32)), -1);

  // Storing: nothing without a user, not even with the current user at hand.
  EXPECT_FALSE(ApplyWithHourglass(first, IUser::_nil(), true));
  EXPECT_FALSE(ApplyWithHourglass(IBaseObject::_nil(), teacher_, true));
  EXPECT_TRUE(ApplyWithHourglass(first, teacher_, true));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The cursor comes back after a failed call, and is not touched without the hourglass.
  IBaseObject_var made = root_->CreateObject(3);
  IBaseObject_var copy = IBaseObject::_duplicate(first);
  EXPECT_ANY_THROW(CloneWithHourglass(made, made, true, copy));  // the owner holds no session
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  EXPECT_ANY_THROW(CloneWithHourglass(made, made, false, copy));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QGuiApplication::restoreOverrideCursor();

  CloneWithHourglass(first, IBaseObject::_nil(), true, copy);
  EXPECT_EQ(copy->GetID(), first->GetID());  // untouched
  CloneWithHourglass(made, teacher_, false, copy);
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_NE(copy->GetID(), made->GetID());
}

TEST_F(ClientObjectsServer, TeacherClassesAndTheOrganiserOutsideItsModules) {
  IUserTeacher_var teacher = IUserTeacher::_narrow(teacher_);
  IClass_var schoolClass = TeacherClass(0);
  EXPECT_TRUE(IsObjectInObjectList(teacher, schoolClass));
  EXPECT_FALSE(IsObjectInObjectList(teacher, ByGuid(BriefcaseGuid)));
  EXPECT_FALSE(IsObjectInObjectList(IUserTeacher::_nil(), schoolClass));
  EXPECT_FALSE(IsObjectInObjectList(teacher, IBaseObject::_nil()));

  // The test program is no teacher's or student's workstation: no record is made or removed.
  ASSERT_NE(CurrentModuleIndex(), 2);
  ASSERT_NE(CurrentModuleIndex(), 3);
  IOrganiserObject_var rec = IOrganiserObject::_narrow(root_->CreateObject(95));
  SaveOrganiserRecord(schoolClass, rec);
  EXPECT_TRUE(CORBA::is_nil(rec));
  IOrganiserObject_var found = root_->GetOrganiserObject(teacher_->GetID(), schoolClass->GetID());
  EXPECT_TRUE(CORBA::is_nil(found));
  DeleteOrganiserRecord(schoolClass);
}
