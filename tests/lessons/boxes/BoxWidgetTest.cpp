// The base answer-variant box on the offscreen platform, with plain rows of a fixed preferred
// height: selection and removal, the exchange of two rows, the wheel and the scroll client.
#include "ZynLCCommonLessonTestItemsBox.h"
#include "ZynLCScrollBox.h"

#include "ZynLCLTCommonItemContainer.h"

#include <QApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A row that wants a fixed height whatever its width.
class TFixedRow : public TZynLCLTCommonItemContainer {
 public:
  using TZynLCLTCommonItemContainer::TZynLCLTCommonItemContainer;
  QSize CalcPreferredSize(int Width, int, double) override { return QSize(Width, PreferredHeight); }
  int PreferredHeight = 100;
};

class TTestBox : public TZynLCCommonLessonTestItemsBox {
 public:
  using TZynLCCommonLessonTestItemsBox::TZynLCCommonLessonTestItemsBox;
  void AddRows(int Count) {
    for (int i = 0; i < Count; ++i) items_.push_back(CreateItem());
    UpdateItemsFrom(0);
  }
  // The box size whose client area is Width x Height.
  void SetClientSize(int Width, int Height) {
    const QMargins m = contentsMargins();
    resize(Width + m.left() + m.right(), Height + m.top() + m.bottom());
  }
  TZynLCLTCommonItemContainer* Row(int I) const { return items_[static_cast<std::size_t>(I)]; }

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override {
    auto* row = new TFixedRow(ClientArea());
    InitItem(row);
    return row;
  }
};

class BoxWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(800, 700);
    box_ = new TTestBox(host_.get());
    box_->SetScale(1.0);
    box_->show();
    box_->CreateScrollArea();
    box_->SetClientSize(400, 500);
    host_->show();
    QApplication::processEvents();
  }

  std::unique_ptr<QWidget> host_;
  TTestBox* box_ = nullptr;
};

}  // namespace

TEST_F(BoxWidgetTest, RemovingARowSelectsTheOneBefore) {
  box_->AddRows(4);
  // Removing row k > 0 selects row k - 1.
  box_->Row(2)->Click();
  ASSERT_EQ(box_->SelectedItem(), box_->Row(2));
  TZynLCLTCommonItemContainer* before = box_->Row(1);
  box_->RemoveSelected(nullptr);
  EXPECT_EQ(box_->ItemCount(), 3);
  EXPECT_EQ(box_->SelectedItem(), before);
  EXPECT_TRUE(before->Selected());
  // Removing the first selects the new first.
  box_->Row(0)->Click();
  TZynLCLTCommonItemContainer* second = box_->Row(1);
  box_->RemoveSelected(nullptr);
  EXPECT_EQ(box_->SelectedItem(), second);
  EXPECT_EQ(box_->Row(0), second);
  EXPECT_EQ(second->ItemIndex(), 0);
  // Removing the only row leaves an empty box with nothing selected.
  box_->RemoveSelected(nullptr);
  box_->RemoveSelected(nullptr);
  EXPECT_EQ(box_->ItemCount(), 0);
  EXPECT_EQ(box_->SelectedItem(), nullptr);
  box_->RemoveSelected(nullptr);
}

TEST_F(BoxWidgetTest, SelectingAnotherRowDeselectsThePrevious) {
  box_->AddRows(3);
  box_->Row(0)->Click();
  box_->Row(1)->Click();
  EXPECT_FALSE(box_->Row(0)->Selected());
  EXPECT_TRUE(box_->Row(1)->Selected());
  EXPECT_EQ(box_->SelectedItem(), box_->Row(1));
  box_->SelectItem(nullptr);
  EXPECT_FALSE(box_->Row(1)->Selected());
  EXPECT_EQ(box_->SelectedItem(), nullptr);
}

TEST_F(BoxWidgetTest, TwoSelectionsExchangeRowsInExchangeMode) {
  box_->ExchangeMode = true;
  box_->AddRows(3);
  TZynLCLTCommonItemContainer* first = box_->Row(0);
  TZynLCLTCommonItemContainer* third = box_->Row(2);
  const int firstTop = first->y();
  first->Click();
  EXPECT_EQ(box_->MarkedItem(), first);
  // The remembered row again changes nothing.
  first->Click();
  EXPECT_EQ(box_->MarkedItem(), first);
  EXPECT_EQ(box_->SelectedItem(), first);
  third->Click();
  EXPECT_EQ(box_->Row(0), third);
  EXPECT_EQ(box_->Row(2), first);
  EXPECT_EQ(third->y(), firstTop);
  EXPECT_EQ(box_->SelectedItem(), nullptr);
  EXPECT_EQ(box_->MarkedItem(), nullptr);
  EXPECT_FALSE(first->Selected());
  EXPECT_FALSE(third->Selected());
}

TEST_F(BoxWidgetTest, RowsFillTheClientOrScroll) {
  box_->AddRows(3);
  EXPECT_EQ(box_->Row(0)->height(), 161);
  EXPECT_FALSE(box_->ScrollBar()->Shown());
  box_->AddRows(17);
  EXPECT_EQ(box_->Row(0)->height(), 119);
  EXPECT_EQ(box_->Row(1)->y() - box_->Row(0)->y(), 127);
  EXPECT_TRUE(box_->ScrollBar()->Shown());
  // The rows leave the bar its room.
  EXPECT_LE(box_->Row(0)->x() + box_->Row(0)->width(), box_->ClientArea()->width());
  EXPECT_EQ(box_->ClientArea()->width(), 400 - box_->ScrollBarWidth());
}

TEST_F(BoxWidgetTest, WheelMovesByOneRowAndItsGap) {
  box_->AddRows(20);
  const int top = box_->Row(0)->y();
  const int step = box_->Row(0)->height() + 8;
  const QPointF at(10, 10);
  QWheelEvent down(at, box_->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(box_, &down);
  EXPECT_EQ(box_->Row(0)->y(), top - step);
  int position = 0;
  EXPECT_TRUE(box_->GetScrollPosition(position));
  EXPECT_EQ(position, step);
  QWheelEvent up(at, box_->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(box_, &up);
  QApplication::sendEvent(box_, &up);
  EXPECT_EQ(box_->Row(0)->y(), top);
}

TEST_F(BoxWidgetTest, GrowingWhileScrolledGivesTheContentBack) {
  box_->AddRows(6);  // rows of 119: four in view
  TZynLCBoxScrollBar* bar = box_->ScrollBar();
  ASSERT_TRUE(bar->Shown());
  bar->SetPosition(bar->maximum());
  const int position = bar->Position();
  ASSERT_GT(position, 0);
  EXPECT_EQ(box_->Row(0)->y(), -position);
  // The scroll client grows by 60 while scrolled: its content comes down by 60.
  const QRect area = box_->ClientArea()->geometry();
  box_->ClientArea()->SetBounds(area.adjusted(0, 0, 0, 60));
  EXPECT_EQ(bar->Position(), position - 60);
  EXPECT_EQ(box_->Row(0)->y(), -(position - 60));
  // Grown far beyond the content: everything fits, the bar goes and the content is at the top.
  box_->ClientArea()->SetBounds(QRect(area.topLeft(), QSize(area.width(), 3000)));
  EXPECT_FALSE(bar->Shown());
  EXPECT_EQ(box_->Row(0)->y(), 0);
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(BoxWidgetTest, ABoxWithFewerRowsReturnsToTheTop) {
  box_->AddRows(6);
  TZynLCBoxScrollBar* bar = box_->ScrollBar();
  bar->SetPosition(200);
  ASSERT_EQ(box_->Row(0)->y(), -200);
  // Rows removed until all fit: no bar and the first row at the top.
  while (box_->ItemCount() > 2) {
    box_->Row(box_->ItemCount() - 1)->Click();
    box_->RemoveSelected(nullptr);
  }
  EXPECT_FALSE(bar->Shown());
  EXPECT_EQ(box_->Row(0)->y(), 0);
}

TEST_F(BoxWidgetTest, PaletteButtonsFollowTheRowCount) {
  box_->AddRows(1);
  EXPECT_EQ(box_->GetEditorPaletteButtons(), 0x04);
  box_->AddRows(1);
  EXPECT_EQ(box_->GetEditorPaletteButtons(), 0x0C);
  EXPECT_EQ(box_->GetPaletteButtons(), 0x0C);
}

TEST_F(BoxWidgetTest, ScaleZeroIsIgnored) {
  box_->SetScale(1.5);
  box_->SetScale(0);
  EXPECT_EQ(box_->Scale(), 1.5);
}
