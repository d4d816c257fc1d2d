// bench_charts: the speed-of-reading chart (900 x 520, offscreen) on 500 results of one course
// held by the development server, against floors made of the same work done bare.
//
// (a) SetCourse on the course, then one synchronous paint of the graph, against the same remote
//     calls in a bare loop (GetPracticumResults, then GetItem, GetResult and GetSpeed of each
//     result) followed by one paint of the same bar rectangles with a plain QPainter on a plain
//     widget of the graph's size. Target: at most 1.2 x.
// (b) Scrolling across all boxes, a synchronous repaint after each step of one box, against a
//     plain widget painting the same rectangles with QPainter at the same offsets. Target: at
//     most 1.5 x.
//
// Each figure is the best of several rounds.
//
//   bench_charts [--results N]
#include "BenchReport.h"

#include "charts/ZynChartRules.h"
#include "charts/ZynPDEInfoLists.h"
#include "charts/ZynSORChart.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "session/ZynGlobalVariables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int resultCount = 500;
constexpr int kRounds = 5;
// The course «Логическое мышление» of the demo content (it already holds a few results).
constexpr const char* kCourse = "{5B0F1D40-7C2E-4A3B-9D4E-000000000013}";

struct TBar {
  std::int32_t speed;
  double percentage;
};

// Paints the bars of the boxes in view as the chart lays them out, from values it was given.
class TPlainBars : public QWidget {
 public:
  std::vector<TBar> bars;
  int scroll = 0, boxWidth = 60;
  int BoxHeight() const { return std::max(1, height() - TScrolledGraph::TopMargin - TScrolledGraph::BottomMargin); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int pitch = boxWidth + TScrolledGraph::BoxGap;
    const int count = static_cast<int>(bars.size());
    const int first = std::max(0, (scroll - TScrolledGraph::BoxGap) / pitch);
    const int last = std::min(count - 1, (scroll + width()) / pitch);
    painter.translate(-scroll, TScrolledGraph::TopMargin);
    for (int position = first; position <= last; ++position) {
      const TBar& bar = bars[size_t(count - position - 1)];
      const QRect box(TScrolledGraph::BoxGap + position * pitch, 0, boxWidth, BoxHeight());
      painter.fillRect(SORSpeedBarRect(box, bar.speed), ToQColor(PDESpeedColor));
      painter.fillRect(SORComprehensionBarRect(box, bar.percentage), ToQColor(ComprehensionColor(bar.percentage)));
    }
  }
};

template <class S, class F>
double BestMs(S&& Setup, F&& Round) {
  double best = 1e300;
  for (int i = 0; i < kRounds; ++i) {
    Setup();
    QElapsedTimer timer;
    timer.start();
    Round();
    best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
  }
  return best;
}

int Run(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
  QApplication app(argc, argv);
  DevServer server;
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "bench_charts: %s\n", qPrintable(error));
    return 2;
  }
  int status = 0;
  {
    ServerRoot = ConnectRoot(server);
    IVarnelControl_var control = ConnectControl(server);
    UserManager = ServerRoot->GetUserManager();
    const CORBA::Long session = control->OpenSession("student1");
    CurrentSession = FindSession(UserManager, session);
    ServerRoot = CurrentSession->GetSessionRoot();
    UserManager = ServerRoot->GetUserManager();
    CurrentUser = CurrentSession->GetUser();

    const IPDELessonsTheme_var course =
        IPDELessonsTheme::_narrow(IBaseObject_var(ServerRoot->GetObjectByGUID(kCourse)));
    for (int i = 0; i < resultCount; ++i) {
      const IPDESpeedOfReadResult_var result =
          IPDESpeedOfReadResult::_narrow(IBaseObject_var(ServerRoot->CreateObject(76)));
      result->SetLessonsTheme(course);
      result->SetUser(CurrentUser);
      result->SetResult(5 + (i * 37) % 96);
      result->SetSpeed(150 + (i * 53) % 2000);
      result->SetDate(46000 + i * 0.5);
      result->Update(CurrentUser);
    }
    const ICVAllowedUser_var allowed = ICVAllowedUser::_narrow(CurrentUser);

    auto* chart = NewChart<TZynSORChart>(nullptr);
    chart->resize(900, 520);
    chart->show();
    TScrolledGraph* graph = chart->Graph();
    TPlainBars plain;
    plain.resize(graph->viewport()->size());
    plain.show();
    QApplication::processEvents();

    // (a) Loading the course.
    const double chartLoadMs = BestMs([&] { chart->SetCourse(IPDELessonsTheme::_nil()); }, [&] {
      chart->SetCourse(course);
      graph->viewport()->repaint();
    });
    const int boxes = graph->Boxes().GetCount();
    const double floorLoadMs = BestMs([&] { plain.bars.clear(); }, [&] {
      const IBaseObjectList_var results = allowed->GetPracticumResults(course);
      const CORBA::Long count = results->GetCount();
      for (CORBA::Long i = 0; i < count; ++i) {
        const IBaseObject_var item = results->GetItem(i);
        TBar bar{0, 0};
        const IPDEPracticumResult_var result = IPDEPracticumResult::_narrow(item.in());
        if (!CORBA::is_nil(result)) bar.percentage = result->GetResult();
        const IPDESpeedOfReadResult_var speed = IPDESpeedOfReadResult::_narrow(item.in());
        if (!CORBA::is_nil(speed)) bar.speed = speed->GetSpeed();
        plain.bars.push_back(bar);
      }
      plain.repaint();
    });

    // (b) Scrolling across every box, one box a step.
    QScrollBar* bar = graph->horizontalScrollBar();
    const int step = graph->SeriesWidth() + TScrolledGraph::BoxGap;
    const int maximum = bar->maximum();
    const double chartScrollMs = BestMs([] {}, [&] {
      for (int value = 0; value <= maximum; value += step) {
        bar->setValue(value);
        graph->viewport()->repaint();
      }
    });
    const double floorScrollMs = BestMs([] {}, [&] {
      for (int value = 0; value <= maximum; value += step) {
        plain.scroll = value;
        plain.repaint();
      }
    });

    const double loadRatio = chartLoadMs / floorLoadMs;
    const double scrollRatio = chartScrollMs / floorScrollMs;
    std::printf("%d results (%d boxes), chart 900 x 520, graph %d x %d, best of %d rounds\n", resultCount, boxes,
                graph->viewport()->width(), graph->viewport()->height(), kRounds);
    std::printf("%-34s %12s %12s\n", "", "chart", "floor");
    bench::RatioLine("%-34s %9.1f ms %9.1f ms   ratio %.2f (target <= 1.2)", "(a) SetCourse and one paint",
                     chartLoadMs, floorLoadMs, loadRatio);
    bench::RatioLine("%-34s %9.1f ms %9.1f ms   ratio %.2f (target <= 1.5)", "(b) scroll across all boxes",
                     chartScrollMs, floorScrollMs, scrollRatio);
    const bool met = loadRatio <= 1.2 && scrollRatio <= 1.5;
    std::printf("%s\n", met ? "targets met" : "TARGET MISSED");
    status = met ? 0 : 1;
    delete chart;
    ReleasePDEInfoDataLists();
    ReleaseSessionGlobals();
  }
  TOrb::Shutdown();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--results") == 0 && i + 1 < argc) resultCount = std::max(1, std::atoi(argv[++i]));
  return Run(argc, argv);
}
