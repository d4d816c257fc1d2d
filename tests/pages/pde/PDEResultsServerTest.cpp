// The player's results against the development server: a practicum result of every row of the
// exercise result table read back with its type, value and speed, texts that store nothing, a
// malformed value that leaves no object behind, a theory result that reports its storing, and the
// exercise commands with the user's data files over TFTP.
#include "PDEWindowsTestSupport.h"

#include "ZynPDEPlayerRules.h"
#include "ZynPDEResults.h"
#include "ZynServerFiles.h"

#include "ZynServerDates.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QLocale>

namespace {

class PDEResultsTest : public TPDEWindowsTest {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Attach({QStringLiteral("student1")});
  }
  void TearDown() override {
    TPDEWindowsTest::TearDown();
    QLocale::setDefault(QLocale::c());
  }
  IBaseObject_var Object(const char* Guid) { return ServerRoot->GetObjectByGUID(Guid); }
  // The attached student's practicum results of Course, oldest first.
  IBaseObjectList_var Results(const char* Guid) {
    return ICVAllowedUser::_narrow(CurrentUser)->GetPracticumResults(Course(Guid));
  }
};

TEST_F(PDEResultsTest, EveryRowStoresItsResultTypeValueAndSpeed) {
  struct TCase {
    const char* course;
    const char* text;
    CORBA::Long objectType;
    double value;
    CORBA::Long speed;  // -2: the result has no speed
  };
  for (const TCase& c : {
           TCase{kReadingCourse, "<type>1</type><percent>72.5</percent><wordsperminute>640</wordsperminute>", 76, 72.5, 640},
           TCase{kReadingCourse, "<type>1</type><percent>60</percent>", 76, 60, -1},  // no speed: -1
           TCase{kMemoryCourse, "итог <type>2</type> <percent>41.25</percent>", 75, 41.25, -2},
           TCase{kAttentionCourse, "<type>3</type><second>47</second>", 108, 47, -2},
           TCase{kDecisionsCourse, "<type>4</type><mark>4,5</mark><speed>33</speed>", 109, 4.5, 33},  // Russian notation
           TCase{kMusicCourse, "<type>5</type><percent>88</percent>", 110, 88, -2},
           TCase{kArchitectureCourse, "<type>6</type><percent>93.5</percent>", 111, 93.5, -2}}) {
    SCOPED_TRACE(c.text);
    const CORBA::Long before = Results(c.course)->GetCount();
    ASSERT_TRUE(BuildExerciseResult(CurrentUser, Object(c.course), Object(kReadingLesson), QString::fromUtf8(c.text)));
    const IBaseObjectList_var after = Results(c.course);
    ASSERT_EQ(after->GetCount(), before + 1);
    const IPDEPracticumResult_var result =
        IPDEPracticumResult::_narrow(IBaseObject_var(after->GetItem(after->GetCount() - 1)));
    ASSERT_FALSE(CORBA::is_nil(result));
    EXPECT_EQ(result->GetObjectType(), c.objectType);
    EXPECT_DOUBLE_EQ(result->GetResult(), c.value);
    EXPECT_EQ(IPDELessonsTheme_var(result->GetLessonsTheme())->GetID(), Course(c.course)->GetID());
    EXPECT_EQ(IPDELesson_var(result->GetLesson())->GetID(), Object(kReadingLesson)->GetID());
    EXPECT_NEAR(result->GetDate(), DateTimeToServerDate(QDateTime::currentDateTime()), 0.01);
    const IPDESpeedOfReadResult_var timed = IPDESpeedOfReadResult::_narrow(result);
    EXPECT_EQ(CORBA::is_nil(timed), c.speed == -2);
    if (!CORBA::is_nil(timed)) EXPECT_EQ(timed->GetSpeed(), c.speed);
  }
}

TEST_F(PDEResultsTest, TextsWithoutARowOrAPartnerStoreNothingAndMalformedValuesLeaveNoObject) {
  const CORBA::Long objects = control_->GetObjectCount();
  const IBaseObject_var reading = Object(kReadingCourse);
  const IBaseObject_var lesson = Object(kReadingLesson);
  for (const char* text : {"<type>7</type><percent>50</percent>", "<percent>50</percent>", "<type>один</type>"})
    EXPECT_FALSE(BuildExerciseResult(CurrentUser, reading, lesson, text)) << text;
  EXPECT_FALSE(BuildExerciseResult(IUser::_nil(), reading, lesson, "<type>2</type><percent>50</percent>"));
  EXPECT_FALSE(BuildExerciseResult(CurrentUser, IBaseObject::_nil(), lesson, "<type>2</type><percent>50</percent>"));
  EXPECT_FALSE(BuildExerciseResult(CurrentUser, reading, IBaseObject::_nil(), "<type>2</type><percent>50</percent>"));

  const QString bad = "<type>1</type><percent>72,5</percent>";
  try {
    BuildExerciseResult(CurrentUser, reading, lesson, bad);
    ADD_FAILURE() << "no failure";
  } catch (const EZynExerciseResultError& e) {
    EXPECT_EQ(e.Text(), "GetPercentFromFlashArgs(const " + bad + ") value «percent» not found");
  }
  EXPECT_THROW(BuildExerciseResult(CurrentUser, reading, lesson, "<type>4</type><mark>4,5</mark>"),
               EZynExerciseResultError);  // decision speed missing
  EXPECT_EQ(control_->GetObjectCount(), objects);
}

TEST_F(PDEResultsTest, ATheoryResultReportsWhetherItWasStored) {
  const IPDELessonsTheme_var reading = Course(kReadingCourse);
  const IPDELesson_var lesson = IPDELesson::_narrow(Object(kReadingLesson));
  const IBaseObjectList_var before = ICVAllowedUser::_narrow(CurrentUser)->GetLessonResults(reading);
  ASSERT_TRUE(StoreTheoryResult(CurrentUser, reading, lesson, 4));
  const IBaseObjectList_var after = ICVAllowedUser::_narrow(CurrentUser)->GetLessonResults(reading);
  ASSERT_EQ(after->GetCount(), before->GetCount() + 1);
  const IPDELessonResult_var stored = IPDELessonResult::_narrow(IBaseObject_var(after->GetItem(after->GetCount() - 1)));
  EXPECT_EQ(stored->GetMark(), 4);
  EXPECT_EQ(IPDELesson_var(stored->GetLesson())->GetID(), lesson->GetID());
  // Stored on behalf of another user, the server refuses it: not stored.
  const IUser_var other = IUser::_narrow(IBaseObject_var(ServerRoot->GetObjectByID(control_->FindUserByLogin("student2"))));
  EXPECT_FALSE(StoreTheoryResult(other, reading, lesson, 5));
}

class TRecordingHost : public TExerciseHost {
 public:
  void SetDataFileName(const QString& Path) override { paths.push_back(Path); }
  void FollowUp() override { ++followUps; }
  std::vector<QString> paths;
  int followUps = 0;
};

TEST_F(PDEResultsTest, ExerciseCommandsStoreResultsAndTheUsersDataFiles) {
  TExerciseContext context;
  context.Course = Object(kMusicCourse);
  context.Lesson = Object(kReadingLesson);
  context.ProgramFolder = "/opt/vintor/";
  TRecordingHost host;
  const CORBA::Long objects = control_->GetObjectCount();
  const CORBA::Long results = Results(kMusicCourse)->GetCount();

  // Without recording nothing is handled at all.
  HandleExerciseCommand(context, host, "[swfresult01]", "<type>5</type><percent>70</percent>");
  HandleExerciseCommand(context, host, "[getxmldatabase]", "{00000000-0000-0000-0000-000000000000}");
  HandleExerciseCommand(context, host, "[writexmldatabase]", "Music\n<r/>");
  EXPECT_TRUE(host.paths.empty());
  EXPECT_EQ(host.followUps, 0);
  EXPECT_EQ(control_->GetObjectCount(), objects);

  context.RecordResults = true;
  HandleExerciseCommand(context, host, "[SWFRESULT01]", "<type>5</type><percent>70</percent>");
  EXPECT_EQ(Results(kMusicCourse)->GetCount(), results + 1);
  HandleExerciseCommand(context, host, "[swfresult01]", "<type>7</type>");
  EXPECT_EQ(Results(kMusicCourse)->GetCount(), results + 1);
  EXPECT_EQ(host.followUps, 2);

  // The zero GUID, in capitals and with blanks, names the program folder's file.
  HandleExerciseCommand(context, host, "[getxmldatabase]", "  {00000000-0000-0000-0000-000000000000} ");
  ASSERT_EQ(host.paths.size(), 1u);
  EXPECT_EQ(host.paths[0], "/opt/vintor/{00000000-0000-0000-0000-000000000000}.xml");

  // A data text goes to the server as UTF-8 and comes back as the user's data file.
  const QString text = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"uft-8\"?>\n<r>Ёлка ☃</r>");
  HandleExerciseCommand(context, host, "[writexmldatabase]", "  notes\n" + text);
  QString local;
  CacheXmlFileName("notes", local);
  ASSERT_TRUE(QFile::remove(local));
  HandleExerciseCommand(context, host, "[getxmldatabase]", "NOTES");
  ASSERT_EQ(host.paths.size(), 2u);
  EXPECT_EQ(host.paths[1], local);
  QFile fetched(local);
  ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
  EXPECT_EQ(fetched.readAll(), QString(text + "\r\n").replace("\n<r>", "\r\n<r>").toUtf8());

  // One line stores an empty text; a name that could leave its folder stores nothing.
  HandleExerciseCommand(context, host, "[writexmldatabase]", "empty");
  QString remote;
  UserXmlFileName("empty", remote);
  EXPECT_TRUE(QFile::exists(server_->filesDir() + '/' + remote.replace('\\', '/')));
  const QStringList before = QDir(server_->filesDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  HandleExerciseCommand(context, host, "[writexmldatabase]", "..\nx");
  HandleExerciseCommand(context, host, "[getxmldatabase]", "../notes");
  ASSERT_EQ(host.paths.size(), 3u);
  EXPECT_EQ(host.paths[2], "");
  EXPECT_EQ(QDir(server_->filesDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(PDEResultsTest, ASlidesNarrationIsFetchedUnlessItIsMissingOnTheServer) {
  TBaseObjectSeq_var lessons = Course(kReadingCourse)->GetObjectsOfType(73);
  ASSERT_GE(lessons->length(), 2u);
  TLessonItemSeq_var slides = IPDELesson::_narrow(lessons[1].in())->GetLessonItemSeq();
  TLessonItemSeq_var tests = IPDELesson::_narrow(lessons[0].in())->GetLessonItemSeq();
  ASSERT_EQ(slides->length(), 2u);
  ASSERT_GE(tests->length(), 1u);
  QString path;
  ASSERT_TRUE(FetchSlideNarration(slides[0].in(), path));
  QFile sound(path);
  ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
  EXPECT_TRUE(sound.read(4) == "RIFF");
  EXPECT_FALSE(FetchSlideNarration(slides[1].in(), path));  // the file is missing on the server
  EXPECT_TRUE(path.isEmpty());
  EXPECT_FALSE(FetchSlideNarration(tests[0].in(), path));  // a test has no narration
  EXPECT_FALSE(FetchSlideNarration(CORBA::Object::_nil(), path));
}

}  // namespace
