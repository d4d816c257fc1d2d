// The practicum charts against the development server over loopback IIOP, on the offscreen
// platform: loading a course once, users who hold no results, results that arrive while a
// chart shows their course, the delayed description, and the bars' pixels where the geometry
// puts them.
#include "ChartsTestSupport.h"

#include "charts/ZynMMChart.h"
#include "charts/ZynSORChart.h"

#include <QImage>
#include <QTest>

namespace {

// Counts the descriptions a chart makes, with the data each was for.
template <class TChart>
class TCountingChart : public TChart {
 public:
  using TChart::TChart;
  void DoUpdateInfoPanel(TESCSeriesData* Data) override {
    described.push_back(Data);
    TChart::DoUpdateInfoPanel(Data);
  }
  std::vector<TESCSeriesData*> described;
};

class ChartsServer : public TChartSessionTest {
 protected:
  void TearDown() override {
    charts_.clear();
    Detach();
  }
  template <class T>
  T* Chart() {
    charts_.push_back(std::unique_ptr<QWidget>(NewChart<T>(nullptr)));
    charts_.back()->resize(900, 520);
    return static_cast<T*>(charts_.back().get());
  }
  static QColor Pixel(TESChart* Chart, const QPoint& GraphPoint) {
    const QImage image = Chart->Graph()->viewport()->grab().toImage();
    return image.pixelColor(Chart->Graph()->GraphToViewport(GraphPoint));
  }
  std::vector<std::unique_ptr<QWidget>> charts_;
};

TEST_F(ChartsServer, ACourseIsFetchedOnceAndShownLastResultFirst) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  auto* chart = Chart<TZynSORChart>();
  const IPDELessonsTheme_var reading = Course(kReadingCourse);
  control_->ResetCallCounts();
  chart->SetCourse(reading);
  chart->SetCourse(reading);
  EXPECT_EQ(Calls("ICVAllowedUser.GetPracticumResults"), 1);
  EXPECT_EQ(chart->CourseID(), reading->GetID());
  TESCGraphSeriesBoxList& boxes = chart->Graph()->Boxes();
  ASSERT_EQ(boxes.GetCount(), 14);
  // The last result of the list (2000 words per minute) is the first box.
  EXPECT_EQ(boxes.GetItem(13)->GetBoundsRect().left(), TScrolledGraph::BoxGap);
  EXPECT_EQ(static_cast<TZynSORSeriesBox*>(boxes.GetItem(13))->Speed, 2000);

  // Another course replaces the boxes; no course shows none.
  chart->SetCourse(Course(kMemoryCourse));
  EXPECT_EQ(boxes.GetCount(), 14);
  chart->SetCourse(IPDELessonsTheme::_nil());
  EXPECT_EQ(boxes.GetCount(), 0);
  EXPECT_EQ(chart->CourseID(), 0);
}

TEST_F(ChartsServer, AUserWhoHoldsNoResultsSeesNoBoxes) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student3"}));
  auto* chart = Chart<TZynMMChart>();
  control_->ResetCallCounts();
  chart->SetCourse(Course(kMemoryCourse));
  EXPECT_EQ(chart->Graph()->Boxes().GetCount(), 0);
  EXPECT_EQ(Calls("ICVAllowedUser.GetPracticumResults"), 0);
}

TEST_F(ChartsServer, ACreatedResultOfTheShownCourseAppearsInTheChartsOfItsType) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  const IPDELessonsTheme_var reading = Course(kReadingCourse);
  auto* sor = Chart<TZynSORChart>();
  auto* memoryOfReading = Chart<TZynMMChart>();  // follows every practicum type
  auto* music = Chart<TZynPDEMusicChart>();
  auto* decisions = Chart<TZynToSendTimeChart>();
  for (TZynSORChart* chart : std::initializer_list<TZynSORChart*>{sor, memoryOfReading, music, decisions})
    chart->SetCourse(reading);
  ASSERT_EQ(sor->Graph()->Boxes().GetCount(), 14);
  ASSERT_EQ(music->Graph()->Boxes().GetCount(), 14);  // every result of the course, whatever its type

  const auto added = StoreResult<IPDESpeedOfReadResult>(76, reading, 66);
  ASSERT_TRUE(RunLoopUntil([&] { return sor->Graph()->Boxes().GetCount() == 15; }, 10000));
  EXPECT_EQ(memoryOfReading->Graph()->Boxes().GetCount(), 15);
  auto* newest = static_cast<TZynSORSeriesBox*>(sor->Graph()->Boxes().GetItem(14));
  EXPECT_DOUBLE_EQ(newest->Percentage, 66);
  EXPECT_EQ(newest->GetBoundsRect().left(), TScrolledGraph::BoxGap);

  // A result of another course, and a change of a stored one, leave the charts alone; the
  // records after them show they were delivered.
  StoreResult<IPDESpeedOfReadResult>(76, Course(kMemoryCourse), 50);
  added->SetResult(70);
  added->Update(CurrentUser);
  // A decision-making result reaches both two-bar charts (its class derives from reading's).
  StoreResult<IPDELearningToSpendTimeEffectivelyResult>(109, reading, 4);
  StoreResult<IPDEMusicResult>(110, reading, 80);
  ASSERT_TRUE(RunLoopUntil(
      [&] { return decisions->Graph()->Boxes().GetCount() == 15 && music->Graph()->Boxes().GetCount() == 15; },
      10000));
  EXPECT_EQ(sor->Graph()->Boxes().GetCount(), 16);
  EXPECT_EQ(memoryOfReading->Graph()->Boxes().GetCount(), 17);
}

TEST_F(ChartsServer, MovingOverSeveralBoxesWithin200MsDescribesOnlyTheLast) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  auto* chart = Chart<TCountingChart<TZynSORChart>>();
  // The first tick clears the panel.
  ASSERT_TRUE(RunLoopUntil([&] { return !chart->described.empty(); }, 2000));
  EXPECT_EQ(chart->described, std::vector<TESCSeriesData*>{nullptr});
  EXPECT_FALSE(chart->InfoTimer()->isActive());
  chart->described.clear();
  chart->SetCourse(Course(kReadingCourse));

  TESCGraphSeriesBoxList& boxes = chart->Graph()->Boxes();
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
  for (int i : {13, 12, 11, 10})
    QTest::mouseMove(chart->Graph()->viewport(),
                     chart->Graph()->GraphToViewport(boxes.GetItem(i)->GetBoundsRect().center()));
  EXPECT_EQ(chart->PendingData(), boxes.GetItem(10)->GetData());
  ASSERT_TRUE(RunLoopUntil([&] { return !chart->described.empty(); }, 2000));
  RunLoopFor(300);
  EXPECT_EQ(chart->described, std::vector<TESCSeriesData*>{boxes.GetItem(10)->GetData()});
  const QString text = chart->InfoPanel()->Text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Дата проведения: "))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Скорость чтения: 820 слов в мин."))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\nОтличный результат: быстрое чтение с полным пониманием."))) << text.toStdString();

  // A new course forgets the pending description before its boxes go.
  chart->UpdateInfoPanel(boxes.GetItem(3)->GetData());
  chart->SetCourse(Course(kMemoryCourse));
  EXPECT_EQ(chart->PendingData(), nullptr);
  EXPECT_FALSE(chart->InfoTimer()->isActive());
}

TEST_F(ChartsServer, BarsArePaintedWhereTheGeometryPutsThem) {
  ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
  // A course of its own: the demo results stay out.
  const IPDELessonsTheme_var logic = Course("{5B0F1D40-7C2E-4A3B-9D4E-000000000013}");
  auto* sor = Chart<TZynSORChart>();
  sor->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sor));
  sor->SetCourse(logic);
  const int demo = sor->Graph()->Boxes().GetCount();
  const auto full = StoreResult<IPDESpeedOfReadResult>(76, logic, 45);
  full->SetSpeed(2000);
  full->Update(CurrentUser);
  sor->AddResult(full, true);
  const auto over = StoreResult<IPDESpeedOfReadResult>(76, logic, 100);
  over->SetSpeed(2500);
  over->Update(CurrentUser);
  sor->AddResult(over, true);
  QCoreApplication::processEvents();

  TESCGraphSeriesBoxList& boxes = sor->Graph()->Boxes();
  ASSERT_EQ(boxes.GetCount(), demo + 2);
  // The result added last is the first box.
  const QRect overBox = boxes.GetItem(demo + 1)->GetBoundsRect();
  const QRect fullBox = boxes.GetItem(demo)->GetBoundsRect();
  EXPECT_EQ(overBox.left(), TScrolledGraph::BoxGap);
  const int b = fullBox.height();
  const int speedX = fullBox.left() + 8;
  const QColor speed = ToQColor(PDESpeedColor);
  EXPECT_EQ(Pixel(sor, {speedX, 0}), speed);                  // 2000 reaches the box's top edge
  EXPECT_EQ(Pixel(sor, {speedX, -2}), QColor(Qt::white));     // and no further
  EXPECT_EQ(Pixel(sor, {overBox.left() + 8, -2}), speed);     // 2500 reaches above it
  // 45 % comprehension is yellow, up to its height.
  const int comprehensionX = fullBox.right() - 8;
  const int top45 = b - RoundEven(45.0 * b / 100);
  EXPECT_EQ(Pixel(sor, {comprehensionX, top45 + 1}), ToQColor(RGBColor(254, 245, 104)));
  EXPECT_EQ(Pixel(sor, {comprehensionX, top45 - 2}).rgb() & 0xFFFFFF, QColor(Qt::white).rgb() & 0xFFFFFF);
  // A selected box uses the highlighted shade.
  sor->Graph()->SetSelected(boxes.GetItem(demo));
  EXPECT_EQ(Pixel(sor, {comprehensionX, top45 + 1}), ToQColor(HighLigthColor(RGBColor(254, 245, 104), -15)));
  EXPECT_EQ(Pixel(sor, {speedX, b / 2}), ToQColor(HighLigthColor(PDESpeedColor, -15)));

  // Decision making: 3 points and 30 decisions per minute at 60 % and 50 % of the height.
  auto* decisions = Chart<TZynToSendTimeChart>();
  decisions->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(decisions));
  decisions->SetCourse(logic);
  const auto decision = StoreResult<IPDELearningToSpendTimeEffectivelyResult>(109, logic, 3);
  decision->SetSpeed(30);
  decision->Update(CurrentUser);
  decisions->AddResult(decision, true);
  QCoreApplication::processEvents();
  TESCGraphSeriesBoxList& decisionBoxes = decisions->Graph()->Boxes();
  const QRect box = decisionBoxes.GetItem(decisionBoxes.GetCount() - 1)->GetBoundsRect();
  const int h = box.height();
  const int pointsTop = h - RoundEven(0.6 * h);
  const int speedTop = h - h / 2;
  const QColor normal = ToQColor(RGBColor(255, 245, 104));  // the band of 3 points at 30 per minute
  EXPECT_EQ(Pixel(decisions, {box.right() - 8, pointsTop}), normal);
  EXPECT_EQ(Pixel(decisions, {box.right() - 8, pointsTop - 2}).rgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(Pixel(decisions, {box.left() + 8, speedTop}), speed);
  EXPECT_EQ(Pixel(decisions, {box.left() + 8, speedTop - 2}).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
