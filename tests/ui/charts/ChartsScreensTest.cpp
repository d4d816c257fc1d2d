// Pictures of the six practicum charts with student1's demo results, for a reviewer to look at
// (screens/*.png): each with a box selected and the information panel describing it.
#include "ChartsTestSupport.h"

#include "charts/ZynMMChart.h"
#include "charts/ZynSORChart.h"

#include "ScreenShots.h"

#include <QTest>

namespace {

class ChartsScreens : public TChartSessionTest {
 protected:
  void TearDown() override {
    chart_.reset();
    Detach();
  }
  // Shows the chart of the course in a window, selects and describes the box at Position.
  template <class T>
  void Shoot(const char* Guid, const char* Name, const QString& Title, int Position) {
    ASSERT_NO_FATAL_FAILURE(Attach({"student1"}));
    chart_.reset(NewChart<T>(nullptr));
    T* chart = static_cast<T*>(chart_.get());
    chart->setWindowTitle(Title);
    chart->resize(900, 560);
    chart->SetCourse(Course(Guid));
    chart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    TScrolledGraph* graph = chart->Graph();
    const int count = graph->Boxes().GetCount();
    ASSERT_GT(count, Position);
    TESCGraphSeriesBox* box = graph->Boxes().GetItem(count - 1 - Position);
    const QPoint at = graph->GraphToViewport(box->GetBoundsRect().center());
    QTest::mouseMove(graph->viewport(), at);
    QTest::mouseClick(graph->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(RunLoopUntil([&] { return !chart->InfoPanel()->Text().isEmpty(); }, 3000));
    EXPECT_EQ(graph->Selected(), box);
    SaveScreen(chart, Name);
  }
  std::unique_ptr<QWidget> chart_;
};

TEST_F(ChartsScreens, SpeedOfReading) {
  Shoot<TZynSORChart>(kReadingCourse, "chart_speed_of_reading", QStringLiteral("Скорость чтения"), 2);
}
TEST_F(ChartsScreens, DecisionMaking) {
  Shoot<TZynToSendTimeChart>(kDecisionsCourse, "chart_decision_making", QStringLiteral("Принятие решений"), 4);
}
TEST_F(ChartsScreens, Memory) {
  Shoot<TZynMMChart>(kMemoryCourse, "chart_memory", QStringLiteral("Развитие памяти"), 6);
}
TEST_F(ChartsScreens, Attention) {
  Shoot<TZynPDEImprovingAttentionChart>(kAttentionCourse, "chart_attention", QStringLiteral("Развитие внимания"),
                                        1);
}
TEST_F(ChartsScreens, Music) {
  Shoot<TZynPDEMusicChart>(kMusicCourse, "chart_music", QStringLiteral("Музыкальный слух"), 7);
}
TEST_F(ChartsScreens, Architecture) {
  Shoot<TZynPDEArchitectureChart>(kArchitectureCourse, "chart_architecture",
                                  QStringLiteral("Пространственное мышление"), 3);
}

}  // namespace
