// The theory results list and the course choice against the development server over loopback
// IIOP, on the offscreen platform: the columns, the reverse order, live insertion of the
// user's new results of the shown course (and nothing else), the mark read again while it is
// 0, the date's text, users who hold no results; the courses' order in the combo, extreme
// orders, elements that are no theme, and no course without a selection.
#include "ChartsTestSupport.h"

#include "charts/ZynDSPDELessonResultList.h"
#include "charts/ZynPDELessonsThemeCBViewer.h"

#include "grid/DSCellList.h"

#include "DevControl.h"
#include "ZynServerDates.h"

#include <QComboBox>

#include <climits>

namespace {

const char* const kMemoryLesson2 = "{5B0F1D40-7C2E-4A3B-9D4E-000000000006}";

class ResultListTest : public TChartSessionTest {
 protected:
  void TearDown() override {
    list_.reset();
    Detach();
  }
  TZynDSPDELessonResultList* List(int Width = 400) {
    list_ = MakeGrid<TZynDSPDELessonResultList>(nullptr);
    list_->resize(Width, 300);
    list_->ResultsUser = IUser::_duplicate(CurrentUser.in());
    return list_.get();
  }
  static TZynDSPDELessonResultRow* Row(TZynDSPDELessonResultList* List, int Index) {
    auto* row = dynamic_cast<TZynDSPDELessonResultRow*>(List->GetRow(Index));
    if (row) row->CellList();  // the cells are made on first need
    return row;
  }
  static QString Mark(TZynDSPDELessonResultList* List, int Index) { return Row(List, Index)->RatingCell()->Text; }
  static QString Number(TZynDSPDELessonResultList* List, int Index) {
    QString text;
    Row(List, Index)->NumberCell()->GetNumberText(text);
    return text;
  }
  // A theory result of User stored as the player stores one.
  IPDELessonResult_var StoreResult(IUser_ptr User, IPDELessonsTheme_ptr Course, CORBA::Long Mark, double Date,
                                   const char* LessonGuid = kReadingLesson) {
    IPDELessonResult_var result = IPDELessonResult::_narrow(IBaseObject_var(ServerRoot->CreateObject(74)));
    EXPECT_FALSE(CORBA::is_nil(result));
    if (CORBA::is_nil(result)) return result;
    result->SetMark(Mark);
    result->SetDate(Date);
    result->SetLesson(IPDELesson::_narrow(IBaseObject_var(ServerRoot->GetObjectByGUID(LessonGuid))));
    result->SetLessonsTheme(Course);
    result->SetUser(User);
    result->Update(CurrentUser);
    return result;
  }
  std::unique_ptr<TZynDSPDELessonResultList> list_;
};

TEST_F(ResultListTest, TheHeaderColumnsFollowTheListWidthAndTheRowsFollowTheHeader) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  TZynDSPDELessonResultList* list = List(400);
  list->SetCourse(Course(kReadingCourse));
  TZynDSPDEHeaderRow* header = list->GetHeaderRow();
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(list->GetRow(0), header);
  EXPECT_EQ(list->LastFixedTopRow, 0);
  ASSERT_EQ(header->CellCount(), 4);
  const QStringList captions{"№", "Список выполненных работ", "Отметка", "Дата проведения"};
  const int widths[] = {20, 240, 40};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(header->HeaderCell(i)->Text, captions[i]);
    if (i < 3) {
      EXPECT_EQ(header->HeaderCell(i)->Bounds().Width(), widths[i]) << i;
    }
  }
  EXPECT_EQ(header->HeaderCell(3)->Bounds().Left, header->HeaderCell(2)->Bounds().Right);
  EXPECT_EQ(header->HeaderCell(3)->Bounds().Right, header->Bounds().Right);
  for (int r : {1, list->GetRowCount() - 1}) {
    TZynDSPDELessonResultRow* row = Row(list, r);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->CellList()->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(row->CellList()->GetCell(i)->Bounds().Left, header->HeaderCell(i)->Bounds().Left) << r << ":" << i;
      EXPECT_EQ(row->CellList()->GetCell(i)->Bounds().Right, header->HeaderCell(i)->Bounds().Right) << r << ":" << i;
    }
  }

  // A wider list widens the columns.
  list->resize(800, 300);
  list->Resize();
  EXPECT_EQ(header->HeaderCell(1)->Bounds().Width(), 480);
  EXPECT_EQ(Row(list, 1)->CellList()->GetCell(1)->Bounds().Width(), 480);
}

TEST_F(ResultListTest, ResultsAreListedLastFirstUnderTheHeaderAndNumberedFromOne) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  TZynDSPDELessonResultList* list = List();
  control_->ResetCallCounts();
  list->SetCourse(Course(kReadingCourse));
  EXPECT_EQ(Calls("ICVAllowedUser.GetLessonResults"), 1);
  // The demo marks in the server's order are 3, 4, 2, 5, 4, 5.
  ASSERT_EQ(list->GetRowCount(), 7);
  const QStringList marks{"5", "4", "5", "2", "4", "3"};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(Mark(list, i), marks[i - 1]) << i;
    EXPECT_EQ(Number(list, i), QString::number(i));
  }
  // The lessons are taken in turn: the sixth result is of the third lesson, the first of the first.
  EXPECT_EQ(Row(list, 1)->GetDataName(), QStringLiteral("Поле зрения"));
  EXPECT_EQ(Row(list, 6)->GetDataName(), QStringLiteral("Разминка для глаз"));
  // A result without a lesson shows no name.
  list->SetCourse(IPDELessonsTheme::_narrow(
      IBaseObject_var(ServerRoot->GetObjectByGUID("{5B0C7D2E-1A4F-4E63-9C8B-7D2E5B0C1A03}"))));
  ASSERT_EQ(list->GetRowCount(), 2);
  EXPECT_EQ(Row(list, 1)->GetDataName(), QString());
  EXPECT_EQ(Mark(list, 1), "4");
}

TEST_F(ResultListTest, WhoHoldsNoResultsOrHasNoCourseSeesOnlyTheHeader) {
  struct TCase {
    const char* login;
    bool withCourse;
    long long listCalls;
  };
  for (const TCase& c : {TCase{"student3", true, 0}, TCase{"teacher1", true, 0}, TCase{"student1", false, 0}}) {
    SCOPED_TRACE(std::string(c.login) + (c.withCourse ? " with a course" : " without a course"));
    ASSERT_NO_FATAL_FAILURE(Attach({c.login}));
    TZynDSPDELessonResultList* list = List();
    control_->ResetCallCounts();
    list->SetCourse(c.withCourse ? Course(kReadingCourse).in() : IPDELessonsTheme::_nil());
    EXPECT_EQ(list->GetRowCount(), 1);
    EXPECT_NE(list->GetHeaderRow(), nullptr);
    EXPECT_EQ(Calls("ICVAllowedUser.GetLessonResults"), c.listCalls);
    list_.reset();
    Detach();
  }
}

TEST_F(ResultListTest, AStoredResultOfTheUserAndCourseIsInsertedAtTheTopAndNothingElseIs) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1", "student2"}));
  TZynDSPDELessonResultList* list = List();
  const IPDELessonsTheme_var reading = Course(kReadingCourse);
  list->SetCourse(reading);
  ASSERT_EQ(list->GetRowCount(), 7);

  const IPDELessonResult_var added = StoreResult(CurrentUser, reading, 1, 46150.5);
  ASSERT_TRUE(RunLoopUntil([&] { return list->GetRowCount() == 8; }, 10000));
  EXPECT_EQ(Mark(list, 1), "1");
  EXPECT_EQ(Row(list, 1)->ResultData()->Object->GetID(), added->GetID());
  // The others moved down and count one more.
  EXPECT_EQ(Mark(list, 2), "5");
  EXPECT_EQ(Number(list, 2), "2");
  EXPECT_EQ(Number(list, 7), "7");

  // Another user's result, another course's, a practicum result of the course and a change of
  // the added one are left alone; the last result shows they were all delivered before it.
  IUserManager_var users = ServerRoot->GetUserManager();
  const IUser_var other = FindSession(users, server_->sessions()[1])->GetUser();
  StoreResult(other, reading, 5, 46151.5);
  StoreResult(CurrentUser, Course(kMemoryCourse), 5, 46152.5, kMemoryLesson2);
  TChartSessionTest::StoreResult<IPDESpeedOfReadResult>(76, reading, 80);
  added->SetMark(2);
  added->Update(CurrentUser);
  const double march5 = DateTimeToServerDate(QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)));
  StoreResult(CurrentUser, reading, 3, march5);
  ASSERT_TRUE(RunLoopUntil([&] { return list->GetRowCount() == 9; }, 10000));
  RunLoopFor(300);
  EXPECT_EQ(list->GetRowCount(), 9);
  EXPECT_EQ(Mark(list, 1), "3");
  EXPECT_EQ(Row(list, 1)->DateCell()->Text, QStringLiteral("05.03.2009 14:07:09"));
  EXPECT_EQ(Row(list, 2)->ResultData()->Object->GetID(), added->GetID());
  EXPECT_EQ(Number(list, 8), "8");
  // Notified rows are found by object too.
  EXPECT_EQ(list->IndexOfObject(added), 2);
}

TEST_F(ResultListTest, AMarkOf0IsAskedOfTheServerEachTimeItIsNeeded) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  const IPDELessonsTheme_var reading = Course(kReadingCourse);
  struct TCase {
    CORBA::Long mark;
    long long calls;
  };
  for (const TCase& c : {TCase{0, 3}, TCase{4, 1}}) {
    SCOPED_TRACE(c.mark);
    const IPDELessonResult_var result = StoreResult(CurrentUser, reading, c.mark, 46200.5);
    TRDCPDELessonResult data;
    data.SetObject(result);
    control_->ResetCallCounts();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(data.GetMark(), c.mark);
    EXPECT_EQ(Calls("IPDELessonResult.GetMark"), c.calls);
    // The date and the name are read once.
    data.GetDate();
    data.GetDate();
    QString name;
    data.GetName(name);
    data.GetName(name);
    EXPECT_EQ(Calls("IPDELessonResult.GetDate"), 1);
    EXPECT_EQ(Calls("IPDELessonResult.GetLesson"), 1);
    EXPECT_EQ(name, QStringLiteral("Разминка для глаз"));
  }
}

TEST(ResultDateText, ShowsDayMonthYearAndTheTimeWithLeadingZeros) {
  const struct {
    QDateTime when;
    const char* text;
  } cases[] = {{QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)), "05.03.2009 14:07:09"},
               {QDateTime(QDate(2025, 12, 31), QTime(0, 0, 0)), "31.12.2025 00:00:00"},
               {QDateTime(QDate(1999, 1, 1), QTime(23, 59, 59)), "01.01.1999 23:59:59"}};
  for (const auto& c : cases) EXPECT_EQ(PDEResultDateText(DateTimeToServerDate(c.when)), QString::fromUtf8(c.text));
}

// Course choice ------------------------------------------------------------------------------

class CourseViewerTest : public TChartSessionTest {
 protected:
  void TearDown() override {
    viewer_.reset();
    combo_.reset();
    Detach();
  }
  template <class T = TZynPDELessonsThemeCBViewer>
  T* Viewer() {
    combo_ = std::make_unique<QComboBox>();
    auto viewer = std::make_unique<T>();
    T* raw = viewer.get();
    viewer_ = std::move(viewer);
    viewer_->SetComboBox(combo_.get());
    return raw;
  }
  QStringList Texts() const {
    QStringList texts;
    for (int i = 0; i < combo_->count(); ++i) texts << combo_->itemText(i);
    return texts;
  }
  std::unique_ptr<QComboBox> combo_;
  std::unique_ptr<TZynCustomComboBoxViewer> viewer_;
};

// Also lists an object that is no theme.
class TViewerWithALesson : public TZynPDELessonsThemeCBViewer {
 public:
  void GetItemObjects(TBaseObjectObjects& Items) override {
    TZynPDELessonsThemeCBViewer::GetItemObjects(Items);
    Items.push_back(CreateItemObject(IBaseObject_var(ServerRoot->GetObjectByGUID(kReadingLesson))));
  }
};

TEST_F(CourseViewerTest, CoursesAreListedHighestOrderFirstWithoutASelection) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  auto* viewer = Viewer();
  int changes = 0;
  QObject::connect(combo_.get(), &QComboBox::currentIndexChanged, [&] { ++changes; });
  viewer->Fill();
  // Orders 70, 60, 50, 40, 30 twice, 10 and none (0).
  const QStringList texts = Texts();
  ASSERT_EQ(texts.size(), 8);
  EXPECT_EQ(texts.mid(0, 4), (QStringList{"Скорость чтения", "Развитие памяти", "Музыкальный слух",
                                          "Пространственное мышление"}));
  EXPECT_EQ(QSet<QString>(texts.begin() + 4, texts.begin() + 6),
            (QSet<QString>{"Логическое мышление", "Принятие решений"}));
  EXPECT_EQ(texts.mid(6), (QStringList{"Развитие внимания", "Скорочтение"}));
  for (int i = 0; i + 1 < combo_->count(); ++i) {
    auto* a = dynamic_cast<TThemeObject*>(viewer->ItemObject(i));
    auto* b = dynamic_cast<TThemeObject*>(viewer->ItemObject(i + 1));
    ASSERT_TRUE(a && b);
    EXPECT_GE(a->Order, b->Order);
  }
  // Filling neither selects nor signals.
  EXPECT_EQ(changes, 0);
  ITheme_var course;
  EXPECT_FALSE(viewer->GetCurrentCourse(course));
  EXPECT_TRUE(CORBA::is_nil(course));
  EXPECT_EQ(viewer->GetCurrentItem(), nullptr);

  combo_->setCurrentIndex(1);
  ASSERT_TRUE(viewer->GetCurrentCourse(course));
  EXPECT_EQ(course->GetID(), Course(kMemoryCourse)->GetID());

  // Filling again replaces the items.
  viewer->Fill();
  EXPECT_EQ(combo_->count(), 8);
}

TEST_F(CourseViewerTest, AnElementThatIsNoThemeGetsAnItemWithAnEmptyText) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  auto* viewer = Viewer<TViewerWithALesson>();
  viewer->Fill();
  ASSERT_EQ(combo_->count(), 9);
  // Its order counts as 0, like «Скорочтение»'s: the two close the list in either order.
  const int at = combo_->itemText(7).isEmpty() ? 7 : 8;
  EXPECT_EQ(combo_->itemText(at), QString());
  auto* item = dynamic_cast<TThemeObject*>(viewer->ItemObject(at));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(CORBA::is_nil(item->Theme));
  EXPECT_EQ(item->Order, 0);
  combo_->setCurrentIndex(at);
  ITheme_var course;
  EXPECT_FALSE(viewer->GetCurrentCourse(course));
}

TEST(ThemeViewerSorter, SortsAnyTwo32BitOrders) {
  const std::vector<std::int32_t> orders = {3, INT32_MAX, -1, INT32_MIN, 0, 1, INT32_MAX - 1, INT32_MIN + 1, 2};
  TBaseObjectObjects items;
  for (std::int32_t order : orders) {
    auto item = std::make_unique<TThemeObject>(IBaseObject::_nil());
    item->Order = order;
    items.push_back(std::move(item));
  }
  TThemeViewerSorter(items).Sort();
  std::vector<std::int32_t> sorted;
  for (const auto& item : items) sorted.push_back(static_cast<TThemeObject*>(item.get())->Order);
  std::vector<std::int32_t> expected = orders;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
}

TEST(ComboViwerSorter, SortsByLowerCasedNames) {
  TBaseObjectObjects items;
  for (const char* name : {"Яблоко", "арбуз", "Банан", "апельсин"}) {
    auto item = std::make_unique<TBaseObjectObject>(IBaseObject::_nil());
    item->ItemName = QString::fromUtf8(name);
    item->NeedsRefresh = false;
    items.push_back(std::move(item));
  }
  TComboViwerSorter(items).Sort();
  QStringList names;
  for (const auto& item : items) names << item->ItemName;
  EXPECT_EQ(names, (QStringList{"апельсин", "арбуз", "Банан", "Яблоко"}));
}

}  // namespace
