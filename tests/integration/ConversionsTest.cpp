// Checked narrowing of server references against the development server.
#include "DevControl.h"
#include "DevServer.h"
#include "ZynIntfConversions.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Objects the table asks for that CreateObject does not make: the session users, a test
// of a kind (CreateLessonTest), and the content objects of devserver/content/catalogue.json
// (by GUID; n is the GUID's last digits).
constexpr CORBA::Long TeacherUser = -1;
constexpr CORBA::Long StudentUser = -2;
constexpr CORBA::Long TestKind(int kind) { return -100 - kind; }
constexpr CORBA::Long Catalogue(int n) { return -1000 - n; }

struct TCase {
  std::string name;
  CORBA::Long object;  // a type code, or one of the users above
  // Checks the conversion with an object of its interface and one of another.
  std::function<void(CORBA::Object_ptr own, CORBA::Object_ptr other)> check;
};

template <class T>
TCase Case(const char* name, bool (*convert)(CORBA::Object_ptr, typename T::_var_type&), CORBA::Long object) {
  return {name, object, [convert](CORBA::Object_ptr own, CORBA::Object_ptr other) {
            typename T::_var_type target;
            ASSERT_TRUE(convert(own, target));
            ASSERT_FALSE(CORBA::is_nil(target));
            // The typed reference reaches the same remote object.
            EXPECT_EQ(target->GetID(), IBaseObject::_narrow(own)->GetID());

            // A reference already held is cleared, whatever the source.
            EXPECT_FALSE(convert(other, target));
            EXPECT_TRUE(CORBA::is_nil(target));
            ASSERT_TRUE(convert(own, target));
            EXPECT_FALSE(convert(CORBA::Object::_nil(), target));
            EXPECT_TRUE(CORBA::is_nil(target));
          }};
}

class Conversions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<DevServer>(DevServer::Options{{}, {}, {"teacher1", "student1"}, {}});
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    root_ = ConnectRoot(*server_);
    ASSERT_FALSE(CORBA::is_nil(root_));
  }
  static void TearDownTestSuite() {
    root_ = IVarnel::_nil();
    server_.reset();
  }

  static IUser_ptr SessionUser(int index) {
    IUserManager_var users = root_->GetUserManager();
    IActiveUser_var session = FindSession(users, server_->sessions()[size_t(index)]);
    return session->GetUser();
  }

  static CORBA::Object_ptr Object(CORBA::Long object) {
    if (object == TeacherUser) return SessionUser(0);
    if (object == StudentUser) return SessionUser(1);
    if (object <= Catalogue(0)) {
      return root_->GetObjectByGUID(QString::asprintf("{5B0D31C4-8E2A-4F6B-A1C9-3D7E90F2%04X}", -1000 - object)
                                        .toLatin1()
                                        .constData());
    }
    if (object <= TestKind(0)) return root_->CreateLessonTest(-100 - object);
    return root_->CreateObject(object);
  }

  static inline std::unique_ptr<DevServer> server_;
  static inline IVarnel_var root_;
};

TEST_F(Conversions, EachConversionGivesItsInterfaceOnly) {
  // Objects of the interface itself and of derived ones (slides for lesson items, ...).
  const std::vector<TCase> cases = {
      Case<IUser>("User", IntfToUser, StudentUser),
      Case<IUserTeacher>("UserTeacher", IntfToUserTeacher, TeacherUser),
      Case<IUserTeacher>("GetUserTeacherIntf", GetUserTeacherIntf, TeacherUser),
      Case<IUserStudent>("UserStudent", IntfToUserStudent, StudentUser),
      Case<IUserRole>("UserRole", IntfToUserRole, 1),
      Case<IClass>("Class", IntfToClass, 3),
      Case<IGroup>("Group", IntfToGroup, 4),
      Case<IDiscipline>("Discipline", IntfToDiscipline, 5),
      Case<ITheme>("Theme", IntfToTheme, 7),
      Case<ITheme>("Theme of a methodic folder", IntfToTheme, 44),
      Case<IInfoObject>("InfoObject", IntfToInfoObject, 13),
      Case<IEncyclopedia>("Encyclopedia", IntfToEncyclopedia, 16),
      Case<IDictionaryArticle>("DictionaryArticle", IntfToDictionaryArticle, 18),
      Case<ILesson>("Lesson", IntfToLesson, 20),
      Case<IVictorine>("Victorine", IntfToVictorine, 21),
      Case<IVictorineThemeItem>("VictorineThemeItem", IntfToVictorineThemeItem, 22),
      Case<IVictorineItem>("VictorineItem", IntfToVictorineItem, 23),
      Case<ILessonItem>("LessonItem", IntfToLessonItem, 25),
      Case<ILessonItem>("LessonItem of a test", IntfToLessonItem, 28),
      Case<ILessonSlide>("LessonSlide", IntfToLessonSlide, 25),
      Case<ILessonSlide>("LessonSlide of a master slide", IntfToLessonSlide, 27),
      Case<ILessonSlidePattern>("LessonSlidePattern", IntfToLessonSlidePattern, 26),
      Case<ILessonMasterSlide>("LessonMasterSlide", IntfToLessonMasterSlide, 27),
      Case<ILessonTest>("LessonTest", IntfToLessonTest, 28),
      Case<IUserTeacherDiscipline>("UserTeacherDiscipline", IntfToUserTeacherDiscipline, 30),
      Case<IReaderBookPage>("ReaderBookPage", IntfToReaderBookPage, 39),
      Case<IMethodicTheme>("MethodicTheme", IntfToMethodicTheme, 44),
      Case<ILessonVariant>("LessonVariant", IntfToLessonVariant, 46),
      Case<IStudentGroup>("StudentGroup", IntfToStudentGroup, 52),
      Case<ISelectText>("SelectText", IntfToSelectText, 60),
      Case<IPDELessonsTheme>("PDELessonsTheme", IntfToPDELessonsTheme, 71),
      Case<IPDELessonResult>("PDELessonResult", IntfToPDELessonResult, 74),
      Case<IPDEPracticumResult>("PDEPracticumResult", IntfToPDEPracticumResult, 75),
      Case<IPDEPracticumResult>("PDEPracticumResult of music", IntfToPDEPracticumResult, 110),
      Case<IPDESpeedOfReadResult>("PDESpeedOfReadResult", IntfToPDESpeedOfReadResult, 76),
      Case<ILinkObject>("LinkObject", IntfToLinkObject, 90),
      Case<IFileObject>("FileObject", IntfToFileObject, 90),
      Case<IWEBLinkObject>("WEBLinkObject", IntfToWEBLinkObject, 91),
      Case<IOrganiserObject>("OrganiserObject", IntfToOrganiserObject, 95),
      Case<IQuestionItemOfTest>("QuestionItemOfTest", IntfToQuestionItemOfTest, 102),
      Case<IPDEImprovingAttentionResult>("PDEImprovingAttentionResult", IntfToPDEImprovingAttentionResult,
                                         108),
      Case<IPDELearningToSpendTimeEffectivelyResult>("PDELearningToSpendTimeEffectivelyResult",
                                                     IntfToPDELearningToSpendTimeEffectivelyResult, 109),
      Case<IPDEMusicResult>("PDEMusicResult", IntfToPDEMusicResult, 110),
      Case<IPDEArchitectureResult>("PDEArchitectureResult", IntfToPDEArchitectureResult, 111),
      Case<IInfoObjectLinkToObject>("InfoObjectLinkToObject", IntfToInfoObjectLinkToObject, 14),
      Case<IInfoObject>("InfoObject of a link to an object", IntfToInfoObject, 14),
      Case<IDigestArticle>("DigestArticle", IntfToDigestArticle, 53),
      Case<ILIObject>("LIObject", IntfToLIObject, 58),
      Case<ILessonTestTypeYesNo>("LessonTestTypeYesNo", IntfToLessonTestTypeYesNo, TestKind(1)),
      Case<ILessonTestType1N>("LessonTestType1N", IntfToLessonTestType1N, TestKind(2)),
      Case<ILessonTestTypeMN>("LessonTestTypeMN", IntfToLessonTestTypeMN, TestKind(3)),
      Case<ILessonTestTypeInputTextSmall>("LessonTestTypeInputTextSmall", IntfToLessonTestTypeInputTextSmall,
                                          TestKind(4)),
      Case<ILessonTestTypeComparison>("LessonTestTypeComparison", IntfToLessonTestTypeComparison, TestKind(5)),
      Case<ILessonTestTypeContinueSequence>("LessonTestTypeContinueSequence", IntfToLessonTestTypeContinueSequence,
                                            TestKind(6)),
      Case<ILessonTestTypeClassification>("LessonTestTypeClassification", IntfToLessonTestTypeClassification,
                                          TestKind(7)),
      Case<ILessonTestTypeSortSequence>("LessonTestTypeSortSequence", IntfToLessonTestTypeSortSequence,
                                        TestKind(8)),
      Case<ILessonTestTypeInterSelect>("LessonTestTypeInterSelect", IntfToLessonTestTypeInterSelect, TestKind(9)),
      Case<ILessonTestTypeInputSomeTextSmall>("LessonTestTypeInputSomeTextSmall",
                                              IntfToLessonTestTypeInputSomeTextSmall, TestKind(10)),
      Case<ILessonTest>("LessonTest of a kind", IntfToLessonTest, TestKind(9)),
      Case<ICVAllowedUser>("CVAllowedUser", IntfToCVAllowedUser, StudentUser),
      Case<ICommonRTheme>("CommonRTheme", IntfToCommonRTheme, Catalogue(2)),
      Case<ICommonRDiscipline>("CommonRDiscipline", IntfToCommonRDiscipline, Catalogue(3)),
      Case<ICommonRTheme>("CommonRTheme of a discipline", IntfToCommonRTheme, Catalogue(3)),
      Case<IRLessonsTheme>("RLessonsTheme", IntfToRLessonsTheme, Catalogue(4)),
      Case<IRInfoObjectTheme>("RInfoObjectTheme", IntfToRInfoObjectTheme, Catalogue(5)),
      Case<IRTutorTheme>("RTutorTheme", IntfToRTutorTheme, Catalogue(6)),
      Case<ITheme>("Theme of a tutor catalogue", IntfToTheme, Catalogue(6)),
      Case<IMultimediaTheme>("MultimediaTheme", IntfToMultimediaTheme, Catalogue(7)),
      Case<IReaderBookTheme>("ReaderBookTheme", IntfToReaderBookTheme, Catalogue(8)),
      Case<IMultimediaObject>("MultimediaObject", IntfToMultimediaObject, Catalogue(9)),
      Case<IInfoObject_SubType>("InfoObjectSubType", IntfToInfoObjectSubType, Catalogue(11)),
      Case<IInfoObject_BrowserType>("InfoObjectBrowserType", IntfToInfoObjectBrowserType, Catalogue(12)),
      Case<IPDEInfoSpeedOfRead>("PDEInfoSpeedOfRead", IntfToPDEInfoSpeedOfRead, Catalogue(13)),
      Case<IPDEInfoMaxMemory>("PDEInfoMaxMemory", IntfToPDEInfoMaxMemory, Catalogue(14)),
      Case<IPDEInfoImprovingAttention>("PDEInfoImprovingAttention", IntfToPDEInfoImprovingAttention, Catalogue(15)),
      Case<IPDEInfoMusic>("PDEInfoMusic", IntfToPDEInfoMusic, Catalogue(16)),
      Case<IPDEInfoArchitecture>("PDEInfoArchitecture", IntfToPDEInfoArchitecture, Catalogue(17)),
      Case<IPDEInfoLearningToSendTimeEffectively>("PDEInfoLearningToSendTimeEffectively",
                                                  IntfToPDEInfoLearningToSendTimeEffectively, Catalogue(18)),
  };
  // The other object: an options object, which none of the conversions takes.
  IUser_var user = SessionUser(0);
  IOptionsObject_var options = user->GetOptions();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    CORBA::Object_var own = Object(c.object);
    ASSERT_FALSE(CORBA::is_nil(own));
    c.check(own, options);
  }
}

TEST_F(Conversions, BasesDoNotNarrowToDerived) {
  CORBA::Object_var lesson = root_->CreateObject(20);
  ILessonTest_var test;
  EXPECT_FALSE(IntfToLessonTest(lesson, test));
  ILesson_var typed;
  EXPECT_TRUE(IntfToLesson(lesson, typed));

  CORBA::Object_var slide = root_->CreateObject(25);
  EXPECT_TRUE(CORBA::is_nil(AsLessonSlidePattern(slide)));
  EXPECT_TRUE(CORBA::is_nil(AsLessonTest(slide)));
  EXPECT_FALSE(CORBA::is_nil(AsLessonItem(slide)));
  EXPECT_FALSE(CORBA::is_nil(AsLessonSlide(slide)));

  IUser_var student = SessionUser(1);
  IUserTeacher_var teacher;
  EXPECT_FALSE(IntfToUserTeacher(student, teacher));
  EXPECT_TRUE(CORBA::is_nil(AsTheme(student)));
  EXPECT_TRUE(CORBA::is_nil(AsTheme(CORBA::Object::_nil())));
  CORBA::Object_var theme = root_->CreateObject(7);
  EXPECT_FALSE(CORBA::is_nil(AsTheme(theme)));
  EXPECT_TRUE(CORBA::is_nil(AsCommonRTheme(theme)));
}

TEST_F(Conversions, ObjectsLookedUpByIdOrGuidKeepTheirInterface) {
  CORBA::Object_var byGuid = root_->GetObjectByGUID("{5B0D31C4-8E2A-4F6B-A1C9-3D7E90F20006}");
  IRTutorTheme_var tutor = AsRTutorTheme(byGuid);
  ASSERT_FALSE(CORBA::is_nil(tutor));
  CORBA::Object_var byId = root_->GetObjectByID(tutor->GetID());
  EXPECT_FALSE(CORBA::is_nil(AsRTutorTheme(byId)));
  EXPECT_FALSE(CORBA::is_nil(AsCommonRTheme(byId)));
  EXPECT_TRUE(CORBA::is_nil(AsReaderBookTheme(byId)));

  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByID(0))));
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByID(987654321))));
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByGUID("{00000000-0000-0000-0000-000000000000}"))));
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByGUID(""))));
  // Test kinds outside 1..10 make a plain test of no kind.
  for (const CORBA::Long kind : {0, 11, -1}) {
    ILessonTest_var test = root_->CreateLessonTest(kind);
    EXPECT_FALSE(CORBA::is_nil(test)) << kind;
    EXPECT_TRUE(CORBA::is_nil(ILessonTestTypeYesNo::_narrow(test))) << kind;
  }
}

TEST_F(Conversions, RootAndSelfAssignment) {
  CORBA::ORB_var orb = TestOrb();
  CORBA::Object_var bound = orb->string_to_object(server_->corbaloc("Varnel").c_str());
  IVarnel_var root;
  ASSERT_TRUE(IntfToVarnel(bound, root));
  EXPECT_FALSE(CORBA::is_nil(root->GetUserManager()));

  // Narrowing a reference into the variable that holds it keeps it alive.
  IUser_var user = SessionUser(0);
  EXPECT_TRUE(IntfToUser(user.in(), user));
  ASSERT_FALSE(CORBA::is_nil(user));
  EXPECT_NE(user->GetID(), 0);
}

}  // namespace
