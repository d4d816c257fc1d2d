// The designer layer: grips around the active control, moving and resizing it with the mouse,
// cancelling, the acceptance test, and the rectangle state.
#include "CDCWPChanger.h"
#include "CDesigner.h"
#include "RButton.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(DesignerGeometry, ResizedRectMovesOnlyTheGripsEdgesAndKeepsTheMinimum) {
  const QRect start(100, 50, 80, 60);  // right edge at 180, bottom at 110
  const QSize min(10, 10);
  struct Case {
    int kind;
    QPoint delta;
    QRect expected;
  } cases[] = {
      {TRButton::rkTopLeft, {10, 5}, QRect(110, 55, 70, 55)},
      {TRButton::rkTop, {10, -5}, QRect(100, 45, 80, 65)},
      {TRButton::rkTopRight, {20, 5}, QRect(100, 55, 100, 55)},
      {TRButton::rkRight, {-30, 7}, QRect(100, 50, 50, 60)},
      {TRButton::rkBottomRight, {5, 5}, QRect(100, 50, 85, 65)},
      {TRButton::rkBottom, {9, -20}, QRect(100, 50, 80, 40)},
      {TRButton::rkBottomLeft, {-10, 10}, QRect(90, 50, 90, 70)},
      {TRButton::rkLeft, {-4, 3}, QRect(96, 50, 84, 60)},
      // Dragged past the opposite edge: the opposite edge stays and the minimum is kept.
      {TRButton::rkLeft, {200, 0}, QRect(170, 50, 10, 60)},
      {TRButton::rkBottom, {0, -200}, QRect(100, 50, 80, 10)},
      {TRButton::rkTopLeft, {500, 500}, QRect(170, 100, 10, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " delta " << c.delta.x() << "," << c.delta.y());
    EXPECT_EQ(TCDesigner::ResizedRect(start, c.kind, c.delta, min), c.expected);
  }
}

TEST(DesignerGeometry, DrawnRectRunsFromTheStartAlongTheDragWithinMinAndMax) {
  struct Case {
    const char* name;
    QPoint from, to, min, max;
    QRect expected;
  } cases[] = {
      {"down-right", {10, 10}, {110, 70}, {50, 40}, {0, 0}, QRect(10, 10, 100, 60)},
      {"up-left", {110, 70}, {10, 10}, {50, 40}, {0, 0}, QRect(10, 10, 100, 60)},
      {"a click gets the minimum", {30, 20}, {30, 20}, {50, 40}, {0, 0}, QRect(30, 20, 50, 40)},
      {"short drag up-left grows away from the start", {100, 100}, {90, 95}, {50, 40}, {0, 0},
       QRect(50, 60, 50, 40)},
      {"cut to the maximum", {0, 0}, {300, 300}, {0, 0}, {200, 100}, QRect(0, 0, 200, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TCDesigner::DrawnRect(c.from, c.to, c.min, c.max), c.expected);
  }
}

// An owner with two controls; the second holds a line edit and a plain child area.
class DesignerTest : public testing::Test {
 protected:
  void SetUp() override {
    owner_ = std::make_unique<QWidget>();
    owner_->resize(400, 300);
    control_ = new QWidget(owner_.get());
    control_->setGeometry(50, 40, 120, 80);
    child_ = new QWidget(control_);
    child_->setGeometry(10, 10, 40, 30);
    edit_ = new QLineEdit(control_);
    edit_->setGeometry(60, 10, 50, 20);
    other_ = new QWidget(owner_.get());
    other_->setGeometry(250, 150, 100, 100);
    owner_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
  }

  // A left-button drag from one point of a widget to another, in steps. QTest sends every event to
  // the widget given, in its coordinates at the time: points are fixed on the screen at the start,
  // as a real mouse's are, while the widget moves under them.
  static void Drag(QWidget* w, QPoint from, QPoint to) {
    const QPoint start = w->mapToGlobal(from);
    const QPoint end = w->mapToGlobal(to);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, w->mapFromGlobal(start + (end - start) / 2));
    QTest::mouseMove(w, w->mapFromGlobal(end));
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(end));
  }

  std::unique_ptr<QWidget> owner_;
  QWidget* control_;
  QWidget* child_;
  QLineEdit* edit_;
  QWidget* other_;
};

TEST_F(DesignerTest, EightGripsSitOnTheControlsCornersAndEdgesWithSizeCursors) {
  TCDesigner designer(owner_.get());
  ASSERT_TRUE(designer.SetActiveControl(control_));
  // The control is at (50, 40), 120 x 80.
  struct Case {
    int kind;
    QPoint center;
    Qt::CursorShape cursor;
  } cases[] = {
      {TRButton::rkTopLeft, {50, 40}, Qt::SizeFDiagCursor},     {TRButton::rkTop, {110, 40}, Qt::SizeVerCursor},
      {TRButton::rkTopRight, {170, 40}, Qt::SizeBDiagCursor},   {TRButton::rkRight, {170, 80}, Qt::SizeHorCursor},
      {TRButton::rkBottomRight, {170, 120}, Qt::SizeFDiagCursor}, {TRButton::rkBottom, {110, 120}, Qt::SizeVerCursor},
      {TRButton::rkBottomLeft, {50, 120}, Qt::SizeBDiagCursor}, {TRButton::rkLeft, {50, 80}, Qt::SizeHorCursor},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    TRButton* grip = designer.RButton(k.kind);
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->isVisible());
    EXPECT_EQ(grip->parentWidget(), owner_.get());
    EXPECT_TRUE(grip->geometry().contains(k.center)) << grip->geometry().x() << "," << grip->geometry().y();
    EXPECT_EQ(grip->cursor().shape(), k.cursor);
  }
  // Moving the control by program carries the grips along.
  control_->move(60, 50);
  EXPECT_TRUE(designer.RButton(TRButton::rkTopLeft)->geometry().contains(QPoint(60, 50)));
  // None: the grips go.
  EXPECT_TRUE(designer.SetActiveControl(nullptr));
  EXPECT_EQ(designer.RButton(TRButton::rkTopLeft), nullptr);
  EXPECT_EQ(designer.ActiveControl(), nullptr);
}

TEST_F(DesignerTest, DraggingTheControlOrAChildMovesItAndReportsTheEndOnce) {
  TCDesigner designer(owner_.get());
  int ended = 0;
  designer.SetOnEndDAction([&] { ++ended; });
  ASSERT_TRUE(designer.SetActiveControl(control_));

  Drag(control_, {100, 60}, {130, 75});
  EXPECT_EQ(control_->geometry(), QRect(80, 55, 120, 80));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(designer.ActionType(), TCDesigner::datNone);

  // A press on a child area moves the whole control.
  Drag(child_, {5, 5}, {25, 5});
  EXPECT_EQ(control_->pos(), QPoint(100, 55));
  EXPECT_EQ(ended, 2);

  // A click is not a move; a press on a text field selects text rather than moving.
  QTest::mouseClick(control_, Qt::LeftButton, {}, {100, 60});
  Drag(edit_, {5, 5}, {40, 5});
  EXPECT_EQ(control_->pos(), QPoint(100, 55));
  EXPECT_EQ(ended, 2);

  // Another control is left alone.
  Drag(other_, {10, 10}, {50, 50});
  EXPECT_EQ(other_->pos(), QPoint(250, 150));
  EXPECT_EQ(ended, 2);
}

TEST_F(DesignerTest, AChildAddedAfterActivationAlsoMovesTheControl) {
  TCDesigner designer(owner_.get());
  ASSERT_TRUE(designer.SetActiveControl(control_));
  auto* late = new QWidget(control_);
  late->setGeometry(10, 50, 30, 20);
  late->show();
  Drag(late, {5, 5}, {35, 5});
  EXPECT_EQ(control_->pos(), QPoint(80, 40));
}

TEST_F(DesignerTest, DraggingAGripResizesAndEscOrCancelPutsTheControlBack) {
  TCDesigner designer(owner_.get());
  int ended = 0;
  designer.SetOnEndDAction([&] { ++ended; });
  ASSERT_TRUE(designer.SetActiveControl(control_));

  TRButton* grip = designer.RButton(TRButton::rkBottomRight);
  const QPoint mid = grip->rect().center();
  Drag(grip, mid, mid + QPoint(30, 20));
  EXPECT_EQ(control_->geometry(), QRect(50, 40, 150, 100));
  EXPECT_EQ(ended, 1);
  // The grips followed the new size.
  EXPECT_TRUE(designer.RButton(TRButton::rkBottomRight)->geometry().contains(QPoint(200, 140)));

  // Esc in the middle of a resize.
  grip = designer.RButton(TRButton::rkLeft);
  const QPoint left = grip->mapToGlobal(grip->rect().center());
  QTest::mousePress(grip, Qt::LeftButton, {}, grip->mapFromGlobal(left));
  QTest::mouseMove(grip, grip->mapFromGlobal(left + QPoint(-20, 0)));
  EXPECT_EQ(control_->geometry(), QRect(30, 40, 170, 100));
  QTest::keyClick(owner_.get(), Qt::Key_Escape);
  EXPECT_EQ(control_->geometry(), QRect(50, 40, 150, 100));
  QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(left + QPoint(-20, 0)));
  EXPECT_EQ(control_->geometry(), QRect(50, 40, 150, 100));

  // SetActionType(0) in the middle of a move.
  const QPoint at = control_->mapToGlobal(QPoint(10, 20));
  QTest::mousePress(control_, Qt::LeftButton, {}, control_->mapFromGlobal(at));
  QTest::mouseMove(control_, control_->mapFromGlobal(at + QPoint(30, 30)));
  EXPECT_EQ(designer.ActionType(), TCDesigner::datMove);
  designer.SetActionType(TCDesigner::datNone);
  QTest::mouseRelease(control_, Qt::LeftButton, {}, control_->mapFromGlobal(at + QPoint(30, 30)));
  EXPECT_EQ(control_->geometry(), QRect(50, 40, 150, 100));
  EXPECT_EQ(ended, 1);
}

// Only controls named "designable" may carry grips.
class TPickyChanger : public TCDCWPChanger {
 public:
  using TCDCWPChanger::TCDCWPChanger;
  bool AcceptControl(QWidget* Control) const override { return Control->objectName() == "designable"; }
};

class TPickyDesigner : public TCDesigner {
 public:
  using TCDesigner::TCDesigner;

 protected:
  std::unique_ptr<TCDCWPChanger> CreateWPChanger(QWidget* Control) override {
    return std::make_unique<TPickyChanger>(Control, this, nullptr);
  }
};

TEST_F(DesignerTest, ARefusedControlGetsNoGripsAndCannotBeMoved) {
  TPickyDesigner designer(owner_.get());
  other_->setObjectName("designable");
  ASSERT_TRUE(designer.SetActiveControl(other_));
  EXPECT_FALSE(designer.SetActiveControl(control_));
  EXPECT_EQ(designer.ActiveControl(), nullptr);
  for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(designer.RButton(kind), nullptr);
  Drag(control_, {60, 60}, {90, 90});
  EXPECT_EQ(control_->pos(), QPoint(50, 40));
  // A control outside the owner is refused too.
  QWidget stranger;
  EXPECT_FALSE(designer.SetActiveControl(&stranger));
}

TEST_F(DesignerTest, TheRectangleStateReportsTheDrawnRectangleOverAnyControl) {
  TCDesigner designer(owner_.get());
  std::vector<std::pair<QRect, bool>> reports;
  designer.SetOnGetRectEnd([&](const QRect& r, bool accepted) { reports.push_back({r, accepted}); });
  ASSERT_TRUE(designer.SetActiveControl(control_));

  // Drawn across the active control, which does not move.
  designer.SetStateGetRect({50, 40}, {0, 0});
  EXPECT_EQ(designer.ActionType(), TCDesigner::datGetRect);
  QWidget* surface = owner_->childAt(100, 60);  // whatever is on top takes the press
  Drag(surface, surface->mapFrom(owner_.get(), QPoint(100, 60)), surface->mapFrom(owner_.get(), QPoint(100, 60)));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(QRect(100, 60, 50, 40), true));
  EXPECT_EQ(control_->pos(), QPoint(50, 40));

  designer.SetStateGetRect({50, 40}, {0, 0});
  surface = owner_->childAt(200, 100);
  Drag(surface, surface->mapFrom(owner_.get(), QPoint(300, 250)), surface->mapFrom(owner_.get(), QPoint(200, 100)));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1], std::make_pair(QRect(200, 100, 100, 150), true));

  // Esc and SetActionType(0) end it unaccepted, once.
  designer.SetStateGetRect({50, 40}, {0, 0});
  QTest::keyClick(owner_->focusWidget() ? owner_->focusWidget() : owner_.get(), Qt::Key_Escape);
  designer.SetStateGetRect({50, 40}, {0, 0});
  designer.SetActionType(TCDesigner::datNone);
  designer.SetActionType(TCDesigner::datNone);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_FALSE(reports[2].second);
  EXPECT_FALSE(reports[3].second);
  // Afterwards the mouse moves the control again.
  Drag(control_, {60, 60}, {70, 60});
  EXPECT_EQ(control_->pos(), QPoint(60, 40));
}

TEST_F(DesignerTest, TheEndHandlerMayFreeTheDesigner) {
  auto designer = std::make_unique<TCDesigner>(owner_.get());
  designer->SetOnGetRectEnd([&](const QRect&, bool) { designer.reset(); });
  designer->SetStateGetRect({50, 40}, {0, 0});
  QWidget* surface = owner_->childAt(200, 100);
  Drag(surface, surface->mapFrom(owner_.get(), QPoint(200, 100)), surface->mapFrom(owner_.get(), QPoint(260, 150)));
  EXPECT_EQ(designer, nullptr);

  designer = std::make_unique<TCDesigner>(owner_.get());
  designer->SetOnEndDAction([&] { designer.reset(); });
  ASSERT_TRUE(designer->SetActiveControl(control_));
  Drag(control_, {60, 60}, {80, 60});
  EXPECT_EQ(designer, nullptr);
  EXPECT_EQ(control_->pos(), QPoint(70, 40));
  // Left-over grips are gone once the event loop runs; the control still takes the mouse.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::mouseClick(control_, Qt::LeftButton, {}, {60, 60});
}

TEST_F(DesignerTest, AControlDestroyedWhileActiveTakesItsGripsAlong) {
  TCDesigner designer(owner_.get());
  ASSERT_TRUE(designer.SetActiveControl(control_));
  QPointer<TRButton> grip = designer.RButton(TRButton::rkTop);
  delete control_;
  EXPECT_EQ(designer.ActiveControl(), nullptr);
  EXPECT_EQ(designer.RButton(TRButton::rkTop), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(grip.isNull());
}

}  // namespace
