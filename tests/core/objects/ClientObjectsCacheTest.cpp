// How often the client objects ask the server: against counting servants in this process.
#include "DevControl.h"
#include "ZynCObjectsConvUtils.h"
#include "ZynCObjectsUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The identity part of every counting servant.
template <class Skeleton>
class TCountingObject : public Skeleton {
 public:
  TCountingObject(CORBA::Long id, CORBA::Long type) : id_(id), type_(type) {}
  CORBA::Long GetID() override { return id_; }
  CORBA::Long GetObjectKey() override { return id_ + 1000; }
  CORBA::Long GetObjectType() override { return type_; }
  char* GetGUID() override { return CORBA::string_dup(""); }
  CORBA::Boolean GetIsTal() override { return false; }
  CORBA::Boolean GetIsDeleted() override { return false; }
  CORBA::Boolean GetIsReadOnly() override { return false; }
  IUser_ptr GetOwner() override { return IUser::_nil(); }
  void Update(IUser_ptr) override {}
  void Delete() override {}
  IBaseObject_ptr Copy(IBaseObject_ptr) override { return IBaseObject::_nil(); }
  IBaseObject_ptr CopyAs(IBaseObject_ptr, CORBA::Long) override { return IBaseObject::_nil(); }
  void ChangeType(IUser_ptr, CORBA::Long) override {}

 private:
  CORBA::Long id_;
  CORBA::Long type_;
};

// A lesson result without course and user.
class TResult : public TCountingObject<POA_IPDELessonResult> {
 public:
  using TCountingObject::TCountingObject;
  IUser_ptr GetUser() override {
    ++userCalls;
    return IUser::_nil();
  }
  IPDELessonsTheme_ptr GetLessonsTheme() override {
    ++themeCalls;
    return IPDELessonsTheme::_nil();
  }
  IPDELesson_ptr GetLesson() override { return IPDELesson::_nil(); }
  CORBA::Long GetMark() override { return 0; }
  CORBA::Double GetDate() override { return 0; }
  void SetUser(IUser_ptr) override {}
  void SetLessonsTheme(IPDELessonsTheme_ptr) override {}
  void SetLesson(IPDELesson_ptr) override {}
  void SetDate(CORBA::Double) override {}
  void SetMark(CORBA::Long) override {}
  int userCalls = 0;
  int themeCalls = 0;
};

class TRole : public TCountingObject<POA_IUserRole> {
 public:
  using TCountingObject::TCountingObject;
  CORBA::Long GetCode() override {
    ++codeCalls;
    return code;
  }
  char* GetName() override { return CORBA::string_dup("Учитель"); }
  CORBA::Long code = 2;
  int codeCalls = 0;
};

class TClass : public TCountingObject<POA_IClass> {
 public:
  using TCountingObject::TCountingObject;
  char* GetName() override {
    ++nameCalls;
    return CORBA::string_dup(name.c_str());
  }
  std::string name = "7 «В»";
  int nameCalls = 0;
};

class ClientObjectsCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseClientObjects();
    CORBA::ORB_var orb = TestOrb();
    CORBA::Object_var poaRef = orb->resolve_initial_references("RootPOA");
    poa_ = PortableServer::POA::_narrow(poaRef);
    PortableServer::POAManager_var manager = poa_->the_POAManager();
    manager->activate();
  }
  void TearDown() override {
    ReleaseClientObjects();
    for (const auto& id : active_) poa_->deactivate_object(id.in());
  }

  // Activates Servant (the POA shares its ownership) and returns its reference.
  template <class T, class Servant>
  typename T::_var_type Activate(Servant* servant) {
    active_.push_back(poa_->activate_object(servant));
    CORBA::Object_var ref = poa_->id_to_reference(active_.back().in());
    servant->_remove_ref();  // the POA keeps it alive until it is deactivated
    return T::_narrow(ref);
  }

  PortableServer::POA_var poa_;
  std::vector<PortableServer::ObjectId_var> active_;
};

TNotifyAttrSet Attrs(std::initializer_list<std::int32_t> numbers) {
  TNotifyAttrSet set;
  NotifyAttrSetFromList(std::vector<std::int32_t>(numbers), set);
  return set;
}

}  // namespace

TEST_F(ClientObjectsCache, ANilCourseIsKeptAndEachAttributeDropsItsOwnValue) {
  auto* servant = new TResult(501, 74);
  IPDELessonResult_var ref = Activate<IPDELessonResult>(servant);
  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, ref, TZynCObjectKeys::WithID(501), -1, 74));
  TZynCPDELessonResult* result = nullptr;
  ASSERT_TRUE(ObjToPDELessonResult(obj, result));

  EXPECT_EQ(result->GetTheme(), nullptr);
  EXPECT_EQ(result->GetTheme(), nullptr);
  EXPECT_EQ(result->GetUser(), nullptr);
  EXPECT_EQ(result->GetUser(), nullptr);
  EXPECT_EQ(servant->themeCalls, 1);
  EXPECT_EQ(servant->userCalls, 1);

  result->ApplyChanges(Attrs({NotifyAttrName, NotifyAttrOwner}));
  result->GetTheme();
  result->GetUser();
  EXPECT_EQ(servant->themeCalls, 1);
  EXPECT_EQ(servant->userCalls, 1);

  result->ApplyChanges(Attrs({NotifyAttrCourseTheme}));
  result->GetTheme();
  result->GetUser();
  EXPECT_EQ(servant->themeCalls, 2);
  EXPECT_EQ(servant->userCalls, 1);

  result->ApplyChanges(Attrs({NotifyAttrUser}));
  result->GetTheme();
  result->GetUser();
  EXPECT_EQ(servant->themeCalls, 2);
  EXPECT_EQ(servant->userCalls, 2);
}

TEST_F(ClientObjectsCache, TheRoleCodeIsReadOnceForTheRun) {
  auto* servant = new TRole(502, 1);
  IUserRole_var ref = Activate<IUserRole>(servant);
  TZynCUserRole* role = GetClientUserRole(ref);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(GetClientUserRole(ref), role);
  EXPECT_EQ(role->GetRoleCode(), 2);
  servant->code = 5;
  TNotifyAttrSet all;
  all.set();
  role->ApplyChanges(all);
  EXPECT_EQ(role->GetRoleCode(), 2);
  EXPECT_EQ(servant->codeCalls, 1);
}

TEST_F(ClientObjectsCache, ANameIsAskedOnceUntilItsAttributeChanges) {
  auto* servant = new TClass(503, 3);
  IClass_var ref = Activate<IClass>(servant);
  // Known id in the keys: the id is never asked, the object is of the given type.
  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, ref, TZynCObjectKeys::WithID(-503), -1, 3));
  EXPECT_EQ(ClientObjectID(obj), -503);
  TZynCClass* schoolClass = nullptr;
  ASSERT_TRUE(ObjToClass(obj, schoolClass));

  QString name;
  schoolClass->GetName(name);
  schoolClass->GetName(name);
  EXPECT_EQ(name, "7 «В»");
  EXPECT_EQ(servant->nameCalls, 1);
  servant->name = "8 «В»";
  schoolClass->ApplyChanges(Attrs({NotifyAttrName}));
  schoolClass->GetName(name);
  EXPECT_EQ(name, "8 «В»");
  EXPECT_EQ(servant->nameCalls, 2);
}
