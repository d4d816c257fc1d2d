// Shapes and panels paint what Qt leaves them one rectangle at a time; the pixels must be those
// of plain fills, around opaque children and under partial paints alike.
#include "ZynFormControls.h"
#include "ZynPanel.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint32_t kBrush = 0x20C040;
constexpr std::uint32_t kPen = 0xA1A1A1;
constexpr std::uint32_t kChild = 0xC04020;

struct TPaintCase {
  const char* name;
  QSize size;
  QRect child;  // an opaque child over the control; empty for none
  QRect part;   // what is painted; empty for all of it
};

const TPaintCase kCases[] = {
    {"a page ringed by its shape", {200, 300}, {12, 12, 170, 276}, {}},
    {"no child", {50, 40}, {}, {}},
    {"a child at one edge", {120, 80}, {0, 0, 60, 80}, {}},
    {"a child in a corner, half painted", {120, 80}, {80, 50, 40, 30}, {30, 10, 90, 70}},
    {"a vertical line", {2, 100}, {}, {}},
    {"a horizontal line", {100, 1}, {}, {}},
};

// The control with an opaque child as each case has it, painted (or part of it), against the
// colour each pixel must have.
void ExpectPixels(const std::function<QWidget*(QWidget* Host)>& Make,
                  const std::function<QColor(const TPaintCase& Case, QPoint At)>& Expected) {
  for (const TPaintCase& c : kCases) {
    QWidget host;
    host.resize(c.size + QSize(20, 20));
    QWidget* control = Make(&host);
    control->setGeometry(QRect(QPoint(5, 5), c.size));
    if (!c.child.isEmpty()) {
      auto* child = new QWidget(control);
      SetPanelColor(child, kChild);
      child->setGeometry(c.child);
    }
    const QRect part = c.part.isEmpty() ? QRect(QPoint(), c.size) : c.part;
    const QImage got = control->grab(part).toImage();
    ASSERT_EQ(got.size(), part.size()) << c.name;
    int wrong = 0;
    for (int y = 0; y < part.height(); ++y) {
      for (int x = 0; x < part.width(); ++x) {
        const QPoint at = part.topLeft() + QPoint(x, y);
        const QColor want = c.child.contains(at) ? BgrColor(kChild) : Expected(c, at);
        if (got.pixelColor(x, y).rgb() != want.rgb() && wrong++ < 3)
          ADD_FAILURE() << c.name << ": pixel " << at.x() << "," << at.y() << " is "
                        << got.pixelColor(x, y).name().toStdString() << ", not " << want.name().toStdString();
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

}  // namespace

TEST(FormControlsPaint, AShapeIsItsPenAroundItsBrush) {
  ExpectPixels([](QWidget* host) { return new TZynShape(host, kBrush, kPen); },
               [](const TPaintCase& c, QPoint at) {
                 const bool edge = at.x() == 0 || at.y() == 0 || at.x() == c.size.width() - 1 ||
                                   at.y() == c.size.height() - 1 || c.size.width() <= 2 || c.size.height() <= 2;
                 return BgrColor(edge ? kPen : kBrush);
               });
}

TEST(FormControlsPaint, APanelIsItsColour) {
  ExpectPixels([](QWidget* host) { return new TZynPanel(host, kBrush); },
               [](const TPaintCase&, QPoint) { return BgrColor(kBrush); });
}

// A panel's children take its colour as a panel of SetPanelColor gives it them.
TEST(FormControlsPaint, APanelsChildrenTakeItsColour) {
  QWidget host;
  auto* panel = new TZynPanel(&host, kBrush);
  auto* child = new QWidget(panel);
  EXPECT_EQ(child->palette().color(QPalette::Window), BgrColor(kBrush));
  EXPECT_TRUE(panel->testAttribute(Qt::WA_OpaquePaintEvent));
}
