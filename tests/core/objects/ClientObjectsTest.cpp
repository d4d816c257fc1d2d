// Client-object classes, the factory, the registry and the checked casts, without a server.
#include "ZynCObjectsConvUtils.h"
#include "ZynCObjectsUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

template <class C>
std::unique_ptr<TZynCBaseObject> Make() {
  return std::make_unique<C>(IBaseObject::_nil(), TZynCObjectKeys{});
}

constexpr int NotInFactory = -1;

struct TClassCase {
  const char* name;
  std::unique_ptr<TZynCBaseObject> (*make)();
  std::int32_t code;                // GetTypeCode
  std::vector<std::int32_t> parents;  // further codes it accepts (besides 0 and its own)
  std::int32_t factoryCode;         // the code the factory makes it for, NotInFactory
  std::int32_t role = 0;            // for users: the role the factory picks it by
};

#define CASE(C, ...) TClassCase { #C, &Make<C>, __VA_ARGS__ }

const std::vector<TClassCase>& ClassCases() {
  static const std::vector<TClassCase> cases = {
      // users
      CASE(TZynCUserRole, 1, {}, 1),
      CASE(TZynCUser, 2, {}, NotInFactory),
      CASE(TZynCAdministrator, 2, {}, 2, 1),
      CASE(TZynCTeacher, 2, {}, 2, 2),
      CASE(TZynCStudent, 2, {}, 2, 3),
      CASE(TZynCDirector, 2, {}, 2, 4),
      CASE(TZynCLibrarian, 2, {}, 2, 5),
      CASE(TZynCSuperVisor, 2, {}, 2, 6),
      // school
      CASE(TZynCSchoolInfo, 6, {}, 6),
      CASE(TZynCClass, 3, {}, 3),
      CASE(TZynCGroup, 4, {}, 4),
      CASE(TZynCStudentGroup, 52, {}, 52),
      CASE(TZynCDiscipline, 5, {}, 5),
      CASE(TZynCUserTeacherDiscipline, 30, {}, 30),
      CASE(TZynCDisTeacherDependance, 50, {}, 50),
      CASE(TZynCCabinet, 32, {}, 32),
      CASE(TZynCCurator, 55, {}, 55),
      CASE(TZynCOfficial, 56, {}, 56),
      CASE(TZynCOfficialUserDependance, 57, {}, 57),
      CASE(TZynCStructureSchoolItem, 112, {}, 112),
      CASE(TZynCOrderOfMoveOfStudents, 114, {}, 114),
      CASE(TZynCEducationPlanRoot, 51, {}, 51),
      CASE(TZynCEducationPlan, 48, {}, 48),
      CASE(TZynCEducationPlanItem, 49, {}, 49),
      CASE(TZynCEducationPeriod, 59, {}, 59),
      CASE(TZynCFacultative, 54, {}, 54),
      CASE(TZynCRinging, 31, {}, 31),
      CASE(TZynCTimeTable, 29, {}, 29),
      CASE(TZynCTimeTableSave, 63, {}, 63),
      CASE(TZynCReplacement, 47, {}, 47),
      CASE(TZynCExecLesson, 33, {}, 33),
      CASE(TZynCRating, 34, {}, 34),
      CASE(TZynCStudentRelease, 82, {}, 82),
      CASE(TZynCReleasePeriod, 83, {}, 83),
      // content
      CASE(TZynCTheme, 7, {}, 7),
      CASE(TZynCMethodicTheme, 44, {7}, 44),
      CASE(TZynCOrderTheme, 45, {7}, 45),
      CASE(TZynCProjectTheme, 101, {7}, 101),
      CASE(TZynCPDELessonsTheme, 71, {7}, 71),
      CASE(TZynCOrganiserObject, 95, {}, 95),
      CASE(TZynCInfoObject, 13, {}, 13),
      CASE(TZynCPDEInfoObject, 72, {13}, 72),
      CASE(TZynCLinkObject, 0, {}, NotInFactory),
      CASE(TZynCFileObject, 90, {}, 90),
      CASE(TZynCWEBLinkObject, 91, {}, 91),
      CASE(TZynCLesson, 20, {}, 20),
      CASE(TZynCPresentation, 24, {20}, 24),
      CASE(TZynCVictorine, 21, {20}, 21),
      CASE(TZynCPDELesson, 73, {20}, 73),
      CASE(TZynCVictorineItem, 23, {}, 23),
      CASE(TZynCVicThemeItem, 22, {}, 22),
      CASE(TZynCUserAccess, 92, {}, 92),
      CASE(TZynCBook, 96, {}, 96),
      CASE(TZynCBookOptions, 98, {}, 98),
      CASE(TZynCWriteOffAct, 99, {}, 99),
      // projects
      CASE(TZynCProject, 84, {}, 84),
      CASE(TZynCProjectGroupTask, 85, {}, 85),
      CASE(TZynCProjectCriterionLink, 0, {}, NotInFactory),
      CASE(TZynCReviewCriterionLink, 88, {}, 88),
      CASE(TZynCEstimationCriterionLink, 89, {}, 89),
      // personal development
      CASE(TZynCPDELessonResult, 74, {}, 74),
      CASE(TZynCPDEPracticumResult, 75, {}, 75),
      CASE(TZynCPDESpeedOfReadResult, 76, {75}, 76),
      CASE(TZynCPDEMusicResult, 110, {75}, 110),
      CASE(TZynCPDEArchitectureResult, 111, {75}, 111),
      CASE(TZynCPDEImprovingAttentionResult, 108, {75}, 108),
      CASE(TZynCPDELearningToSpendTimeEffectivelyResult, 109, {76, 75}, 109),
  };
  return cases;
}

#undef CASE

}  // namespace

TEST(ClientClasses, TypeCodesAndAcceptedCodesFollowTheClassTree) {
  ASSERT_EQ(ClassCases().size(), 67u);
  for (const TClassCase& c : ClassCases()) {
    SCOPED_TRACE(c.name);
    const auto obj = c.make();
    EXPECT_EQ(obj->GetTypeCode(), c.code);
    std::set<std::int32_t> accepted = {0, c.code};
    accepted.insert(c.parents.begin(), c.parents.end());
    for (std::int32_t code = -2; code <= 130; ++code)
      EXPECT_EQ(obj->IsOfType(code), accepted.count(code) == 1) << "code " << code;
  }
}

TEST(ClientClasses, FactoryMakesEachClassForItsCodeAndNothingElse) {
  std::set<std::int32_t> factoryCodes;
  for (const TClassCase& c : ClassCases()) {
    if (c.factoryCode == NotInFactory) continue;
    SCOPED_TRACE(c.name);
    factoryCodes.insert(c.factoryCode);
    const TZynCClientClass cls = ClientClassForType(IBaseObject::_nil(), c.factoryCode, c.role);
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->Name, c.name);
    const auto made = cls->Create(IBaseObject::_nil(), TZynCObjectKeys::WithID(5));
    const auto expected = c.make();
    EXPECT_EQ(typeid(*made), typeid(*expected));
    EXPECT_EQ(made->GetKeys().ID.Value, 5);
  }
  for (std::int32_t code : {INT32_MIN, -1000, -2, -1, 0, 8, 12, 14, 19, 25, 28, 35, 43, 46, 53, 58, 60, 62, 64, 70,
                            77, 81, 86, 87, 93, 94, 97, 100, 102, 107, 113, 115, 116, 200, INT32_MAX}) {
    EXPECT_EQ(factoryCodes.count(code), 0u);
    EXPECT_EQ(ClientClassForType(IBaseObject::_nil(), code, 2), nullptr) << code;
  }
  // Users: roles 1..6 only; role -1 with no server reference reads no role.
  for (std::int32_t role : {-1, 0, 7, 100}) EXPECT_EQ(ClientClassForType(IBaseObject::_nil(), 2, role), nullptr) << role;
  EXPECT_EQ(factoryCodes.size(), 59u);
}

namespace {

struct TCastCase {
  const char* name;
  // Runs the cast on Obj: its result, with Res converted back to the base.
  bool (*run)(TZynCBaseObject* Obj, TZynCBaseObject*& Res);
  std::set<std::string> accepted;
};

#define CAST_CASE(Fn, ResType, ...)                                      \
  TCastCase {                                                            \
    #Fn,                                                                 \
        [](TZynCBaseObject* Obj, TZynCBaseObject*& Res) {                \
          ResType* res = nullptr;                                        \
          const bool ok = Fn(Obj, res);                                  \
          Res = res;                                                     \
          return ok;                                                     \
        },                                                               \
        __VA_ARGS__                                                      \
  }

const std::vector<TCastCase>& CastCases() {
  static const std::vector<TCastCase> cases = {
      CAST_CASE(ObjToUser, TZynCUser,
                {"TZynCUser", "TZynCAdministrator", "TZynCTeacher", "TZynCStudent", "TZynCDirector",
                 "TZynCLibrarian", "TZynCSuperVisor"}),
      CAST_CASE(ObjToClass, TZynCClass, {"TZynCClass"}),
      CAST_CASE(ObjToGroup, TZynCGroup, {"TZynCGroup"}),
      CAST_CASE(ObjToStudentGroup, TZynCStudentGroup, {"TZynCStudentGroup"}),
      CAST_CASE(ObjToDiscipline, TZynCDiscipline, {"TZynCDiscipline"}),
      CAST_CASE(ObjToUserTeacherDiscipline, TZynCUserTeacherDiscipline, {"TZynCUserTeacherDiscipline"}),
      CAST_CASE(ObjToSchoolInfo, TZynCSchoolInfo, {"TZynCSchoolInfo"}),
      CAST_CASE(ObjToPDELessonResult, TZynCPDELessonResult, {"TZynCPDELessonResult"}),
      CAST_CASE(ObjToPDEPracticumResult, TZynCPDEPracticumResult,
                {"TZynCPDEPracticumResult", "TZynCPDESpeedOfReadResult", "TZynCPDEMusicResult",
                 "TZynCPDEArchitectureResult", "TZynCPDEImprovingAttentionResult",
                 "TZynCPDELearningToSpendTimeEffectivelyResult"}),
      CAST_CASE(ObjToPDESpeedOfReadResult, TZynCPDESpeedOfReadResult,
                {"TZynCPDESpeedOfReadResult", "TZynCPDELearningToSpendTimeEffectivelyResult"}),
      CAST_CASE(ObjToPDELearningToSpendTimeEffectivelyResult, TZynCPDELearningToSpendTimeEffectivelyResult,
                {"TZynCPDELearningToSpendTimeEffectivelyResult"}),
      CAST_CASE(ObjToPDEImprovingAttentionResult, TZynCPDEImprovingAttentionResult,
                {"TZynCPDEImprovingAttentionResult"}),
      CAST_CASE(ObjToPDEMusicResult, TZynCPDEMusicResult, {"TZynCPDEMusicResult"}),
      CAST_CASE(ObjToPDEArchitectureResult, TZynCPDEArchitectureResult, {"TZynCPDEArchitectureResult"}),
  };
  return cases;
}

#undef CAST_CASE

}  // namespace

TEST(ClientClasses, CastsAcceptTheNamedClassAndItsHeirsOnly) {
  for (const TCastCase& cast : CastCases()) {
    SCOPED_TRACE(cast.name);
    TZynCBaseObject* res = nullptr;
    EXPECT_FALSE(cast.run(nullptr, res));
    EXPECT_EQ(res, nullptr);
    for (const TClassCase& c : ClassCases()) {
      SCOPED_TRACE(c.name);
      const auto obj = c.make();
      const bool expected = cast.accepted.count(c.name) == 1;
      EXPECT_EQ(cast.run(obj.get(), res), expected);
      EXPECT_EQ(res, expected ? obj.get() : nullptr);
    }
  }
  TZynCSchoolInfo school(IBaseObject::_nil(), {});
  TZynCClass schoolClass(IBaseObject::_nil(), {});
  EXPECT_EQ(ObjAsSchoolInfo(&school), &school);
  EXPECT_EQ(ObjAsSchoolInfo(&schoolClass), nullptr);
  EXPECT_EQ(ObjAsSchoolInfo(nullptr), nullptr);
}

// The registry is process-wide: each test starts and ends with it empty.
class ClientRegistry : public ::testing::Test {
 protected:
  void SetUp() override { ReleaseClientObjects(); }
  void TearDown() override { ReleaseClientObjects(); }

  // An object that no operation hands out: an out argument that still holds it was not written.
  static TZynCBaseObject* Stale() {
    static TZynCBaseObject stale(IBaseObject::_nil(), {});
    return &stale;
  }

  static TZynCBaseObject* Get(std::int32_t id, std::int32_t typeCode, std::int32_t role, bool* created = nullptr) {
    TZynCBaseObject* obj = Stale();
    const bool isNew = GetOrCreateClientObject(obj, IBaseObject::_nil(), TZynCObjectKeys::WithID(id), role, typeCode);
    if (created) *created = isNew;
    return obj;
  }
};

TEST_F(ClientRegistry, OneClientObjectPerIdWhateverTheLaterTypeCode) {
  bool created = false;
  TZynCBaseObject* first = Get(40, 3, -1, &created);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(created);
  EXPECT_NE(dynamic_cast<TZynCClass*>(first), nullptr);

  EXPECT_EQ(Get(40, 3, -1, &created), first);
  EXPECT_FALSE(created);
  EXPECT_EQ(Get(40, 4, -1, &created), first);
  EXPECT_FALSE(created);
  EXPECT_EQ(Get(40, 0, -1, &created), first);
  EXPECT_EQ(FindClientObject(40), first);
  EXPECT_EQ(FindClientObject(41), nullptr);
  EXPECT_EQ(ClientObjectRegistry().Count(), 1);
}

TEST_F(ClientRegistry, IdsAtTheEndsOfTheRangeAreKeptApart) {
  const std::vector<std::int32_t> ids = {INT32_MAX, 1, INT32_MIN, -1, 0, INT32_MIN + 1, INT32_MAX - 1};
  std::vector<TZynCBaseObject*> objects;
  for (std::int32_t id : ids) {
    bool created = false;
    objects.push_back(Get(id, 5, -1, &created));
    EXPECT_TRUE(created) << id;
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(FindClientObject(ids[i]), objects[i]) << ids[i];
    EXPECT_EQ(ClientObjectID(objects[i]), ids[i]);
  }
  EXPECT_EQ(ClientObjectRegistry().Count(), int(ids.size()));
}

TEST_F(ClientRegistry, NothingIsCreatedWithoutAClassOrAnId) {
  bool created = true;
  EXPECT_EQ(Get(7, 2, 7, &created), nullptr);  // a user of an unknown role
  EXPECT_FALSE(created);
  EXPECT_EQ(Get(7, 2, 0, &created), nullptr);  // a user without a role
  EXPECT_EQ(Get(7, 0, -1, &created), nullptr);  // type code 0 and no server reference
  EXPECT_EQ(Get(7, 200, -1, &created), nullptr);
  EXPECT_FALSE(created);

  TZynCBaseObject* obj = Stale();
  EXPECT_FALSE(GetOrCreateClientObject(obj, IBaseObject::_nil(), TZynCObjectKeys{}, -1, 3));
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(ClientObjectRegistry().Count(), 0);

  // A user with a role the factory knows.
  EXPECT_NE(dynamic_cast<TZynCStudent*>(Get(8, 2, 3)), nullptr);
  EXPECT_NE(dynamic_cast<TZynCDirector*>(Get(9, 2, 4)), nullptr);
}

TEST_F(ClientRegistry, KeysAreCopiedWhenKnownAndTheOwnerKeyFollowsChanges) {
  TZynCBaseObject* obj = nullptr;
  ASSERT_TRUE(GetOrCreateClientObject(obj, IBaseObject::_nil(), TZynCObjectKeys::Known(11, 12, 13, 14), -1, 52));
  EXPECT_EQ(obj->GetKeys().ObjectKey.Value, 12);
  EXPECT_EQ(obj->GetSecondaryKey(), 12);
  EXPECT_TRUE(obj->GetKeys().OwnerID.Known);
  EXPECT_EQ(obj->GetKeys().OwnerID.Value, 13);
  EXPECT_EQ(obj->GetKeys().FourthKey.Value, 14);

  TNotifyAttrSet changes;
  changes.set(NotifyAttrName);
  obj->ApplyChanges(changes);
  EXPECT_TRUE(obj->GetKeys().OwnerID.Known);

  changes.set(NotifyAttrOwner);
  obj->ApplyChanges(changes);
  EXPECT_FALSE(obj->GetKeys().OwnerID.Known);
  EXPECT_EQ(obj->GetKeys().OwnerID.Value, 0);
  obj->SetOwnerKey(INT32_MIN);
  EXPECT_TRUE(obj->GetKeys().OwnerID.Known);
  EXPECT_EQ(obj->GetKeys().OwnerID.Value, INT32_MIN);

  // Unknown slots of the given keys stay unknown.
  TZynCObjectKeys partial;
  partial.ID = {20, true};
  partial.OwnerID = {99, false};
  TZynCGroup group(IBaseObject::_nil(), partial);
  EXPECT_FALSE(group.GetKeys().OwnerID.Known);
  EXPECT_EQ(group.GetKeys().OwnerID.Value, 0);
  EXPECT_EQ(group.GetSecondaryKey(), 0);
  EXPECT_EQ(ClientObjectID(nullptr), 0);
  TZynCGroup unknown(IBaseObject::_nil(), {});
  EXPECT_EQ(ClientObjectID(&unknown), 0);
}

TEST_F(ClientRegistry, ObjectsWithoutAServerObjectGiveEmptyValues) {
  auto* schoolClass = dynamic_cast<TZynCClass*>(Get(30, 3, -1));
  ASSERT_NE(schoolClass, nullptr);
  QString name = "stale";
  schoolClass->GetName(name);
  EXPECT_TRUE(name.isEmpty());
  IClass_var view;
  EXPECT_FALSE(schoolClass->GetClassIntf(view));

  auto* result = dynamic_cast<TZynCPDELessonResult*>(Get(31, 74, -1));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetTheme(), nullptr);
  EXPECT_EQ(result->GetUser(), nullptr);
  auto* role = dynamic_cast<TZynCUserRole*>(Get(32, 1, -1));
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->GetRoleCode(), 0);
}

TEST_F(ClientRegistry, ReleasingLinkedObjectsInAnyOrderIsSafe) {
  // Every object linked to every other one, then all freed together (ASan checks).
  std::vector<TZynCBaseObject*> objects;
  for (std::int32_t id = 1; id <= 6; ++id) objects.push_back(Get(id, 7, -1));
  for (TZynCBaseObject* a : objects)
    for (TZynCBaseObject* b : objects) a->LinkTo(b, true);
  EXPECT_EQ(objects[0]->ListenerCount(), 6);
  ReleaseClientObjects();
  EXPECT_EQ(ClientObjectRegistry().Count(), 0);
  EXPECT_EQ(FindClientObject(1), nullptr);
}
