// The chart layer on the offscreen platform: colour and rectangle helpers, the information
// panel's line breaks, and a graph's box order, selection by click and hover reports.
#include "ESChartClasses.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ESChartHelpers, HighlightAddsToEachChannelClamped) {
  struct TCase {
    TESCColor color;
    int amount;
    TESCColor expected;
  };
  for (const TCase& c : {TCase{RGBColor(125, 167, 217), -15, RGBColor(110, 152, 202)},
                         TCase{RGBColor(10, 0, 255), -15, RGBColor(0, 0, 240)},
                         TCase{RGBColor(250, 5, 128), 10, RGBColor(255, 15, 138)}, TCase{0xFFFFFF, 0, 0xFFFFFF}})
    EXPECT_EQ(HighLigthColor(c.color, c.amount), c.expected) << std::hex << c.color;
  EXPECT_EQ(ToQColor(RGBColor(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(DecRect(QRect(10, 20, 60, 200), 5), QRect(15, 25, 50, 190));
}

TEST(ESChartHelpers, InfoPanelTakesLineFeedAndCarriageReturnAsOneBreak) {
  TESCInfoPanel panel(nullptr);
  panel.SetText(QStringLiteral("Дата\n\rУрок\n\r\n\rКомментарий\r\n"));
  EXPECT_EQ(panel.Text(), QStringLiteral("Дата\nУрок\n\nКомментарий\n"));
}

// A box that paints nothing and a graph that shows the boxes last added first.
class TPlainSeries : public TESCCommonSeries {
 public:
  using TESCCommonSeries::TESCCommonSeries;
  void Paint(QPainter& Painter) override { Painter.fillRect(Bounds(), Selected() ? Qt::red : Qt::blue); }
};
class TReversedBox : public TESCGraphSeriesBox {
 public:
  using TESCGraphSeriesBox::TESCGraphSeriesBox;
  int PositionToIndex(int Position, int Count) const override { return Count - Position - 1; }

 protected:
  std::unique_ptr<TESCCommonSeries> CreateSeries() override {
    return std::make_unique<TPlainSeries>(this, GetBoundsRect(), Canvas());
  }
};
class TReversedGraph : public TScrolledGraph {
 public:
  using TScrolledGraph::TScrolledGraph;

 protected:
  std::unique_ptr<TESCGraphSeriesBox> CreateSeriesBox(QWidget* Canvas) override {
    return std::make_unique<TReversedBox>(this, Canvas);
  }
};
struct TTag : TESCSeriesData {
  explicit TTag(int V) : Value(V) {}
  int Value;
};

TEST(ScrolledGraph, BoxesInReverseOrderSelectedByClickAndReportedOnHover) {
  TReversedGraph graph(nullptr);
  graph.resize(300, 240);
  graph.SetSeriesWidth(40);
  for (int i = 0; i < 10; ++i) graph.AddNewSeries()->SetData(std::make_unique<TTag>(i));
  graph.Repaint();
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));

  // Position 0 (leftmost) shows the box added last.
  TESCGraphSeriesBoxList& boxes = graph.Boxes();
  EXPECT_EQ(boxes.GetItem(9)->GetBoundsRect(), QRect(TScrolledGraph::BoxGap, 0, 40, graph.BoxHeight()));
  EXPECT_EQ(boxes.GetItem(8)->GetBoundsRect().left(), TScrolledGraph::BoxGap + 50);
  EXPECT_GT(graph.horizontalScrollBar()->maximum(), 0);  // ten boxes do not fit

  std::vector<int> hovered;
  graph.OnHoverData = [&](TESCSeriesData* Data) { hovered.push_back(Data ? static_cast<TTag*>(Data)->Value : -1); };
  const QPoint first = graph.GraphToViewport(boxes.GetItem(9)->GetBoundsRect().center());
  const QPoint second = graph.GraphToViewport(boxes.GetItem(8)->GetBoundsRect().center());
  QTest::mouseMove(graph.viewport(), first);
  QTest::mouseMove(graph.viewport(), first + QPoint(1, 0));  // the same box: no report
  QTest::mouseMove(graph.viewport(), second);
  QTest::mouseMove(graph.viewport(), second + QPoint(26, 0));  // the gap between boxes
  EXPECT_EQ(hovered, (std::vector<int>{9, 8, -1}));

  QTest::mouseClick(graph.viewport(), Qt::LeftButton, {}, second);
  EXPECT_EQ(graph.Selected(), boxes.GetItem(8));
  EXPECT_EQ(graph.viewport()->grab().toImage().pixelColor(second), QColor(Qt::red));
  EXPECT_EQ(graph.viewport()->grab().toImage().pixelColor(first), QColor(Qt::blue));

  // Scrolled to the end, the first box added is the last one seen.
  graph.horizontalScrollBar()->setValue(graph.horizontalScrollBar()->maximum());
  const QRect last = boxes.GetItem(0)->GetBoundsRect();
  EXPECT_LE(graph.GraphToViewport(last.topRight()).x(), graph.viewport()->width());
  EXPECT_EQ(graph.BoxAt(graph.GraphToViewport(last.center())), boxes.GetItem(0));

  graph.ClearBoxes();
  EXPECT_EQ(boxes.GetCount(), 0);
  EXPECT_EQ(graph.Selected(), nullptr);
}

}  // namespace
