// Personal development on the development server: which users can hold results, their results
// of a course, the practicums' band lists, a new result announced with its course and user, the
// course list with the courses' orders and kinds, and theory results stored in any setter order.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

const char* const kReading = "{5B0F1D40-7C2E-4A3B-9D4E-000000000004}";  // «Скорость чтения»
const char* const kMemory = "{5B0F1D40-7C2E-4A3B-9D4E-000000000008}";   // «Развитие памяти»

class PDEServantsTest : public TDevServerFixture {
 protected:
  DevServer::Options ServerOptions() const override {
    DevServer::Options options;
    options.sessionLogins = {"student1", "student2", "student3", "teacher1"};
    return options;
  }
  // The user of a session, as that session's own root reaches him.
  IUser_var SessionUser(int index) {
    const IVarnel_var root = ConnectSessionRoot(*server_, server_->sessions()[size_t(index)]);
    IUserManager_var users = root->GetUserManager();
    return IActiveUser_var(FindSession(users, server_->sessions()[size_t(index)]))->GetUser();
  }
  template <class T>
  typename T::_var_type Find(const char* guid) {
    return T::_narrow(IBaseObject_var(control_->FindObjectByGUID(guid)));
  }
};

TEST_F(PDEServantsTest, OnlyStudentsOfTheDemoListTheirOwnResultsOfACourse) {
  const IPDELessonsTheme_var reading = Find<IPDELessonsTheme>(kReading);
  const IPDELessonsTheme_var memory = Find<IPDELessonsTheme>(kMemory);
  ASSERT_FALSE(CORBA::is_nil(reading));
  ASSERT_FALSE(CORBA::is_nil(memory));
  EXPECT_EQ(std::string(CORBA::String_var(reading->GetName())), "Скорость чтения");

  struct TCase {
    int session;
    bool allowed;
    CORBA::Long reading, memory, readingTheory;
  };
  // student1 has a school year of results, student2 three of reading and one theory result;
  // student3 and teacher1 are no allowed users.
  for (const TCase& c : {TCase{0, true, 14, 14, 6}, TCase{1, true, 3, 0, 1}, TCase{2, false, 0, 0, 0},
                         TCase{3, false, 0, 0, 0}}) {
    const ICVAllowedUser_var allowed = ICVAllowedUser::_narrow(SessionUser(c.session));
    ASSERT_EQ(!CORBA::is_nil(allowed), c.allowed) << c.session;
    if (!c.allowed) continue;
    EXPECT_EQ(allowed->GetUser()->GetID(), allowed->GetID());
    const IBaseObjectList_var results = allowed->GetPracticumResults(reading);
    ASSERT_EQ(results->GetCount(), c.reading) << c.session;
    EXPECT_EQ(IBaseObjectList_var(allowed->GetPracticumResults(memory))->GetCount(), c.memory);
    EXPECT_EQ(IBaseObjectList_var(allowed->GetPracticumResults(IPDELessonsTheme::_nil()))->GetCount(), 0);
    EXPECT_EQ(IBaseObjectList_var(allowed->GetLessonResults(reading))->GetCount(), c.readingTheory);
    // Nobody else reads them.
    if (c.session == 1) {
      const ICVAllowedUser_var other = ICVAllowedUser::_narrow(IBaseObject_var(root_->GetObjectByID(allowed->GetID())));
      EXPECT_THROW(other->GetPracticumResults(reading), CORBA::NO_PERMISSION);
      EXPECT_THROW(other->GetLessonResults(reading), CORBA::NO_PERMISSION);
    }
    if (c.reading == 0) continue;
    // Oldest first, each with its speed, date and lesson.
    double lastDate = 0;
    for (CORBA::Long i = 0; i < results->GetCount(); ++i) {
      const IPDESpeedOfReadResult_var result = IPDESpeedOfReadResult::_narrow(IBaseObject_var(results->GetItem(i)));
      ASSERT_FALSE(CORBA::is_nil(result));
      EXPECT_GT(result->GetDate(), lastDate);
      lastDate = result->GetDate();
      EXPECT_GT(result->GetSpeed(), 0);
      EXPECT_FALSE(CORBA::is_nil(IPDELesson_var(result->GetLesson())));
    }
  }
}

TEST_F(PDEServantsTest, BandListsHoldEveryBandOfTheirPracticumInOrder) {
  TBaseObjectSeq_var speed = root_->GetSpeedOfReadInfo();
  ASSERT_EQ(speed->length(), 6u);
  const IPDEInfoSpeedOfRead_var first = IPDEInfoSpeedOfRead::_narrow(speed[0].in());
  ASSERT_FALSE(CORBA::is_nil(first));
  EXPECT_EQ(first->GetLowBound(), 0);
  EXPECT_EQ(first->GetHighBound2(), 50);
  struct TCase {
    const char* name;
    TBaseObjectSeq* (*get)(IVarnel_ptr);
    CORBA::ULong count;
  };
  for (const TCase& c : {TCase{"time", [](IVarnel_ptr r) { return r->GetLearningToSpendTimeInfo(); }, 8},
                         TCase{"memory", [](IVarnel_ptr r) { return r->GetMaxMemoryInfo(); }, 8},
                         TCase{"attention", [](IVarnel_ptr r) { return r->GetImprovingAttentionInfo(); }, 10},
                         TCase{"music", [](IVarnel_ptr r) { return r->GetMusicInfo(); }, 4},
                         TCase{"architecture", [](IVarnel_ptr r) { return r->GetArchitectureInfo(); }, 11}}) {
    TBaseObjectSeq_var bands = c.get(root_.in());
    EXPECT_EQ(bands->length(), c.count) << c.name;
  }
  // Attention bands: the high bound is the shorter time.
  TBaseObjectSeq_var attention = root_->GetImprovingAttentionInfo();
  for (CORBA::ULong i = 0; i < attention->length(); ++i) {
    const IPDEInfoImprovingAttention_var band = IPDEInfoImprovingAttention::_narrow(attention[i].in());
    EXPECT_LT(band->GetHighBound(), band->GetLowBound());
  }
}

TEST_F(PDEServantsTest, ANewResultIsAnnouncedAtItsFirstStoreWithItsCourseAndUser) {
  const IUser_var student = SessionUser(0);
  INotifyManager_var notify = root_->GetNotifyManager();
  const CORBA::Long handle = notify->Subscribe(IActiveUser_var(FindSession(users_, server_->sessions()[0])));
  TLongSeq types;
  types.length(1);
  types[0] = 76;
  notify->SetObjectTypes(handle, types, true);

  const IPDESpeedOfReadResult_var result = IPDESpeedOfReadResult::_narrow(IBaseObject_var(root_->CreateObject(76)));
  ASSERT_FALSE(CORBA::is_nil(result));
  EXPECT_EQ(TNotifyObjectRecordSeq_var(notify->GetNotifications(handle))->length(), 0u);
  const IPDELessonsTheme_var reading = Find<IPDELessonsTheme>(kReading);
  result->SetLessonsTheme(reading);
  result->SetUser(student);
  result->SetResult(72.5);
  result->SetSpeed(640);
  result->SetDate(46100.25);
  result->Update(student);

  TNotifyObjectRecordSeq_var records = notify->GetNotifications(handle);
  ASSERT_EQ(records->length(), 1u);
  EXPECT_EQ(records[0].Kind, 2);
  EXPECT_EQ(records[0].ID, result->GetID());
  EXPECT_EQ(records[0].OwnerID, student->GetID());
  const IPDESpeedOfReadResult_var announced = IPDESpeedOfReadResult::_narrow(records[0].Object);
  EXPECT_EQ(IPDELessonsTheme_var(announced->GetLessonsTheme())->GetID(), reading->GetID());
  EXPECT_EQ(announced->GetSpeed(), 640);
  EXPECT_DOUBLE_EQ(announced->GetResult(), 72.5);
  // And it is listed with the student's results of the course, last.
  const IBaseObjectList_var results = ICVAllowedUser::_narrow(student)->GetPracticumResults(reading);
  ASSERT_EQ(results->GetCount(), 15);
  EXPECT_EQ(IBaseObject_var(results->GetItem(14))->GetID(), result->GetID());
}

TEST_F(PDEServantsTest, TheCourseListHoldsEveryStoredCourseWithItsOrderAndKind) {
  const IBriefCaseList_var courses = root_->GetPDEThemes();
  ASSERT_FALSE(CORBA::is_nil(courses));
  struct TCourse {
    std::string name;
    CORBA::Long order, kind;
  };
  // objects.json's course first (never given an order), then pde.json's in content order.
  const std::vector<TCourse> expected = {
      {"Скорочтение", 0, 0},       {"Скорость чтения", 70, 1},           {"Развитие памяти", 60, 2},
      {"Музыкальный слух", 50, 3}, {"Пространственное мышление", 40, 4}, {"Логическое мышление", 30, 5},
      {"Принятие решений", 30, 6}, {"Развитие внимания", 10, 7}};
  ASSERT_EQ(courses->GetCount(), CORBA::Long(expected.size()));
  for (CORBA::Long i = 0; i < courses->GetCount(); ++i) {
    const ITheme_var theme = courses->GetTheme(i);
    EXPECT_EQ(std::string(CORBA::String_var(theme->GetName()).in()), expected[size_t(i)].name) << i;
    EXPECT_EQ(theme->GetOrder(), expected[size_t(i)].order) << i;
    EXPECT_EQ(IPDELessonsTheme::_narrow(theme)->GetPracticumType(), expected[size_t(i)].kind) << i;
  }
  EXPECT_THROW(courses->GetTheme(courses->GetCount()), CORBA::BAD_PARAM);

  // A course made by a client counts once it is stored.
  const IPDELessonsTheme_var made = IPDELessonsTheme::_narrow(IBaseObject_var(root_->CreateObject(71)));
  ASSERT_FALSE(CORBA::is_nil(made));
  EXPECT_EQ(IBriefCaseList_var(root_->GetPDEThemes())->GetCount(), CORBA::Long(expected.size()));
  made->SetName("Новый курс");
  made->SetOrder(5);
  made->Update(SessionUser(0));
  const IBriefCaseList_var after = root_->GetPDEThemes();
  ASSERT_EQ(after->GetCount(), CORBA::Long(expected.size() + 1));
  EXPECT_EQ(ITheme_var(after->GetTheme(CORBA::Long(expected.size())))->GetOrder(), 5);
}

TEST_F(PDEServantsTest, AStudentsTheoryResultsOfACourseAreHisOwnOldestFirst) {
  const IPDELessonsTheme_var reading = Find<IPDELessonsTheme>(kReading);
  const IBaseObjectList_var mine = ICVAllowedUser::_narrow(SessionUser(0))->GetLessonResults(reading);
  const std::vector<CORBA::Long> marks = {3, 4, 2, 5, 4, 5};
  ASSERT_EQ(mine->GetCount(), CORBA::Long(marks.size()));
  double previous = 0;
  for (CORBA::Long i = 0; i < mine->GetCount(); ++i) {
    const IPDELessonResult_var result = IPDELessonResult::_narrow(IBaseObject_var(mine->GetItem(i)));
    ASSERT_FALSE(CORBA::is_nil(result));
    EXPECT_EQ(result->GetMark(), marks[size_t(i)]);
    EXPECT_GT(result->GetDate(), previous);
    previous = result->GetDate();
    EXPECT_FALSE(CORBA::is_nil(IPDELesson_var(result->GetLesson())));
  }
  EXPECT_EQ(IBaseObjectList_var(ICVAllowedUser::_narrow(SessionUser(1))->GetLessonResults(reading))->GetCount(), 1);
}

TEST_F(PDEServantsTest, ATheoryResultIsStoredInAnySetterOrderAndAnnouncedOnce) {
  const IUser_var student = SessionUser(0);
  INotifyManager_var notify = root_->GetNotifyManager();
  const CORBA::Long handle = notify->Subscribe(IActiveUser_var(FindSession(users_, server_->sessions()[0])));
  TLongSeq types;
  types.length(1);
  types[0] = 74;
  notify->SetObjectTypes(handle, types, true);
  const IPDELessonsTheme_var memory = Find<IPDELessonsTheme>(kMemory);
  const IPDELesson_var lesson = Find<IPDELesson>("{5B0F1D40-7C2E-4A3B-9D4E-000000000006}");
  const CORBA::Long before = IBaseObjectList_var(ICVAllowedUser::_narrow(student)->GetLessonResults(memory))->GetCount();

  using TSetter = std::function<void(IPDELessonResult_ptr)>;
  const std::vector<TSetter> setters = {
      [&](IPDELessonResult_ptr r) { r->SetUser(student); },
      [&](IPDELessonResult_ptr r) { r->SetLessonsTheme(memory); },
      [&](IPDELessonResult_ptr r) { r->SetLesson(lesson); },
      [&](IPDELessonResult_ptr r) { r->SetDate(46101.5); },
      [&](IPDELessonResult_ptr r) { r->SetMark(4); }};
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "setters last to first" : "setters first to last");
    const IPDELessonResult_var result = IPDELessonResult::_narrow(IBaseObject_var(root_->CreateObject(74)));
    ASSERT_FALSE(CORBA::is_nil(result));
    for (size_t i = 0; i < setters.size(); ++i) setters[reversed ? setters.size() - 1 - i : i](result);
    EXPECT_EQ(TNotifyObjectRecordSeq_var(notify->GetNotifications(handle))->length(), 0u);
    result->Update(student);

    TNotifyObjectRecordSeq_var records = notify->GetNotifications(handle);
    ASSERT_EQ(records->length(), 1u);
    EXPECT_EQ(records[0].Kind, 2);
    EXPECT_EQ(records[0].OwnerID, student->GetID());
    const IPDELessonResult_var announced = IPDELessonResult::_narrow(records[0].Object);
    ASSERT_FALSE(CORBA::is_nil(announced));
    EXPECT_EQ(IPDELessonsTheme_var(announced->GetLessonsTheme())->GetID(), memory->GetID());
    EXPECT_EQ(IUser_var(announced->GetUser())->GetID(), student->GetID());
    EXPECT_EQ(IPDELesson_var(announced->GetLesson())->GetID(), lesson->GetID());
    EXPECT_EQ(announced->GetMark(), 4);
    EXPECT_DOUBLE_EQ(announced->GetDate(), 46101.5);
    const IBaseObjectList_var results = ICVAllowedUser::_narrow(student)->GetLessonResults(memory);
    ASSERT_EQ(results->GetCount(), before + (reversed ? 2 : 1));
    EXPECT_EQ(IBaseObject_var(results->GetItem(results->GetCount() - 1))->GetID(), result->GetID());
  }
}

TEST_F(PDEServantsTest, TheContainerNamesItsDefaultCourseAndNoOtherListDoes) {
  const IBriefCaseList_var courses = root_->GetPDEThemes();
  const ITheme_var chosen = courses->GetDefaultTheme();
  ASSERT_FALSE(CORBA::is_nil(chosen));
  EXPECT_EQ(chosen->GetID(), Find<IPDELessonsTheme>(kReading)->GetID());
  // A course's sub-folder list and a briefcase are no course containers.
  const IBriefCaseList_var folders = Find<IPDELessonsTheme>(kReading)->GetSubThemes();
  EXPECT_TRUE(CORBA::is_nil(ITheme_var(folders->GetDefaultTheme())));
  const IUserTeacher_var teacher =
      IUserTeacher::_narrow(IBaseObject_var(root_->GetObjectByID(control_->FindUserByLogin("teacher1"))));
  ASSERT_FALSE(CORBA::is_nil(teacher));
  EXPECT_TRUE(CORBA::is_nil(ITheme_var(IBriefCaseList_var(teacher->GetBriefCase())->GetDefaultTheme())));
}

// Every demo course: three lessons, the first of yes/no tests, the second of narrated slides, and
// practicum objects of four media categories.
TEST_F(PDEServantsTest, EveryDemoCourseHasTheoryAndNarratedPracticumLessonsAndPracticumObjects) {
  const IBriefCaseList_var courses = root_->GetPDEThemes();
  TThemeSeq_var themes = courses->GetThemes();
  int demoCourses = 0;
  for (CORBA::ULong c = 0; c < themes->length(); ++c) {
    const std::string name = CORBA::String_var(themes[c]->GetName()).in();
    TBaseObjectSeq_var lessons = themes[c]->GetObjectsOfType(73);
    TBaseObjectSeq_var practicum = themes[c]->GetObjectsOfType(72);
    if (lessons->length() == 0) continue;  // objects.json's course has none
    ++demoCourses;
    SCOPED_TRACE(name);
    ASSERT_GE(lessons->length(), 2u);
    EXPECT_EQ(practicum->length(), 4u);
    std::vector<CORBA::Long> categories;
    for (CORBA::ULong i = 0; i < practicum->length(); ++i) {
      const IInfoObject_var object = IInfoObject::_narrow(practicum[i].in());
      ASSERT_FALSE(CORBA::is_nil(object));
      EXPECT_NE(std::string(CORBA::String_var(object->GetMediaFile()).in()), "");
      categories.push_back(IInfoObject_SubType_var(IInfoObject_SubType_var(object->GetSubType())->GetKind())->GetCode());
    }
    std::sort(categories.begin(), categories.end());
    EXPECT_EQ(std::unique(categories.begin(), categories.end()), categories.end());

    // Theory: tests by their order.
    const IPDELesson_var theory = IPDELesson::_narrow(lessons[0].in());
    ASSERT_FALSE(CORBA::is_nil(theory));
    TLessonItemSeq_var tests = theory->GetLessonItemSeq();
    ASSERT_EQ(tests->length(), 3u);
    for (CORBA::ULong i = 0; i < tests->length(); ++i) {
      EXPECT_EQ(tests[i]->GetOrder(), CORBA::Long(i + 1));
      EXPECT_EQ(tests[i]->GetItemType(), 2);
      EXPECT_FALSE(CORBA::is_nil(ILessonTestTypeYesNo::_narrow(tests[i].in())));
    }
    // The sequence holds what the list object holds, in the same order.
    const ILessonItemList_var list = theory->GetLessonItems();
    ASSERT_EQ(list->GetCount(), 3);
    for (CORBA::Long i = 0; i < 3; ++i)
      EXPECT_EQ(ILessonItem_var(list->GetLessonItem(i))->GetID(), tests[CORBA::ULong(i)]->GetID());

    // Practicum: slides whose narration is a sound file; the first one's is on the server.
    const IPDELesson_var slides = IPDELesson::_narrow(lessons[1].in());
    TLessonItemSeq_var items = slides->GetLessonItemSeq();
    ASSERT_EQ(items->length(), 2u);
    for (CORBA::ULong i = 0; i < items->length(); ++i) {
      const ILessonSlide_var slide = ILessonSlide::_narrow(items[i].in());
      ASSERT_FALSE(CORBA::is_nil(slide));
      const IInfoObject_var voice = slide->GetMediaInfoObject();
      ASSERT_FALSE(CORBA::is_nil(voice));
      const QString file = QString::fromUtf8(CORBA::String_var(voice->GetMediaFile()).in());
      EXPECT_TRUE(file.endsWith(".wav"));
      const QString local = server_->filesDir() + "/Media/" + file.mid(1, 2) + "/" + file;
      EXPECT_EQ(QFileInfo::exists(local), i == 0) << local.toStdString();
    }
  }
  EXPECT_EQ(demoCourses, 7);
  // A slide of an ordinary lesson has none.
  const ILesson_var ordinary = ILesson::_narrow(
      IBaseObject_var(control_->FindObjectByGUID("{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}")));
  ASSERT_FALSE(CORBA::is_nil(ordinary));
  const ILessonSlide_var plain =
      ILessonSlide::_narrow(ILessonItem_var(ILessonItemList_var(ordinary->GetLessonItems())->GetLessonItem(0)));
  ASSERT_FALSE(CORBA::is_nil(plain));
  EXPECT_TRUE(CORBA::is_nil(IInfoObject_var(plain->GetMediaInfoObject())));
}

}  // namespace
