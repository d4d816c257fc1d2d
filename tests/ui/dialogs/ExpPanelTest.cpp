// The collapsible side panel: width rule, siblings, clicks, focus, hooked control, hints and
// painting.
#include "TalExpandedPanel.h"

#include "ZynFormControls.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr int Height = 300;
constexpr int ExpandedWidth = 23 + 340 + 15;

// Three panels side by side at the left of one window, as the lesson constructor has them,
// and an edit outside them.
class ExpPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->resize(600, Height + 40);
    for (int i = 0; i < 3; ++i) {
      auto* panel = new TTalExpandedPanel(window_.get(), 255, i == 0);
      panel->setGeometry(i * 23, 0, 23, Height);
      panel->SetCaption(QStringLiteral("Панель %1").arg(i + 1));
      panel->CollapsedHint = QStringLiteral("Выбор слайдов");
      panel->OnExpandedChange = [this](TCommonExpPanel* sender, bool expanded) {
        changes_.emplace_back(sender, expanded);
      };
      panels_.push_back(panel);
    }
    outside_ = new QLineEdit(window_.get());
    outside_->setGeometry(400, Height + 5, 150, 25);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(widget, button, keys, at);
  }
  // Straight to the panel: the hint follows the mouse position of each move.
  static void Move(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (auto* panel : panels_) states.push_back(panel->Expanded());
    return states;
  }

  std::unique_ptr<QWidget> window_;
  std::vector<TTalExpandedPanel*> panels_;
  QLineEdit* outside_ = nullptr;
  std::vector<std::pair<TCommonExpPanel*, bool>> changes_;
};

TEST_F(ExpPanel, WidthIsTheCaptionStripOrTheSumOfTheThreeStrips) {
  TTalExpandedPanel* panel = panels_[1];
  EXPECT_EQ(panel->width(), 23);
  panel->setGeometry(5, 6, 200, 250);
  EXPECT_EQ(panel->geometry(), QRect(5, 6, 23, 250));
  panel->Expand();
  EXPECT_EQ(panel->width(), ExpandedWidth);
  panel->setGeometry(7, 8, 40, 260);
  EXPECT_EQ(panel->geometry(), QRect(7, 8, ExpandedWidth, 260));
  panel->SetContentWidth(100);
  EXPECT_EQ(panel->width(), 23 + 100 + 15);
  panel->Collapse();
  EXPECT_EQ(panel->width(), 23);
  TCommonExpPanel bare(window_.get(), 255, false);
  EXPECT_EQ(bare.width(), 0);
}

TEST_F(ExpPanel, ExpandingCollapsesTheOtherPanelsOfTheParentOnly) {
  TTalExpandedPanel elsewhere(nullptr, 255, false);
  elsewhere.Expand();
  panels_[0]->Expand();
  panels_[2]->Expand();
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(elsewhere.Expanded());
  EXPECT_EQ(window_->children().last(), panels_[2]);  // brought to the front
  using Change = std::pair<TCommonExpPanel*, bool>;
  EXPECT_EQ(changes_, (std::vector<Change>{{panels_[0], true}, {panels_[2], true}, {panels_[0], false}}));

  panels_[1]->CollapseSiblingsEnabled = false;
  panels_[1]->Expand();
  EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
}

TEST_F(ExpPanel, CaptionOpensAndClosesCloseStripCloses) {
  TTalExpandedPanel* panel = panels_[1];
  Click(panel, QPoint(10, 100));
  EXPECT_TRUE(panel->Expanded());
  Click(panel, QPoint(ExpandedWidth - 8, 100));  // the close strip
  EXPECT_FALSE(panel->Expanded());
  panel->Expand();
  Click(panel, QPoint(10, 100));
  EXPECT_FALSE(panel->Expanded());
  panel->Expand();
  Click(panel, QPoint(200, 100));  // the content area
  EXPECT_TRUE(panel->Expanded());
}

TEST_F(ExpPanel, WithoutAllowExpandNothingOpensItButItStillCloses) {
  TTalExpandedPanel* panel = panels_[1];
  panel->AllowExpand = false;
  Click(panel, QPoint(10, 100));
  panel->Expand();
  panel->ToggleExpanded();
  EXPECT_FALSE(panel->Expanded());
  EXPECT_TRUE(changes_.empty());

  panel->AllowExpand = true;
  panel->Expand();
  panel->AllowExpand = false;
  Click(panel, QPoint(10, 100));
  EXPECT_FALSE(panel->Expanded());
  panel->AllowExpand = true;
  panel->Expand();
  panel->AllowExpand = false;
  Click(panel, QPoint(ExpandedWidth - 8, 100));
  EXPECT_FALSE(panel->Expanded());
}

TEST_F(ExpPanel, RightButtonAndShiftKeysDoNothing) {
  const struct {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
  } cases[] = {
      {"right", Qt::RightButton, Qt::NoModifier},      {"middle", Qt::MiddleButton, Qt::NoModifier},
      {"shift", Qt::LeftButton, Qt::ShiftModifier},    {"ctrl", Qt::LeftButton, Qt::ControlModifier},
      {"alt", Qt::LeftButton, Qt::AltModifier},
  };
  TTalExpandedPanel* panel = panels_[1];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel->Collapse();
    Click(panel, QPoint(10, 100), c.button, c.keys);
    EXPECT_FALSE(panel->Expanded());
    panel->Expand();
    Click(panel, QPoint(10, 100), c.button, c.keys);
    Click(panel, QPoint(ExpandedWidth - 8, 100), c.button, c.keys);
    EXPECT_TRUE(panel->Expanded());
  }
}

TEST_F(ExpPanel, AFocusTakingPanelClosesWhenTheFocusLeavesIt) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  TTalExpandedPanel* panel = panels_[0];
  auto* content = new QWidget;
  auto* list = new QListWidget(content);
  auto* edit = new QLineEdit(content);
  list->setGeometry(0, 0, 200, 100);
  edit->setGeometry(0, 110, 200, 25);
  panel->SetContentControl(content);
  panel->Expand();
  EXPECT_EQ(QApplication::focusWidget(), panel);
  list->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), list);
  edit->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  panel->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), panel);
  EXPECT_TRUE(panel->Expanded());
  outside_->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), outside_);
  EXPECT_FALSE(panel->Expanded());
  EXPECT_FALSE(content->isVisible());

  // A panel that takes no focus stays open.
  panels_[1]->Expand();
  panels_[1]->setFocus();
  outside_->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), outside_);
  EXPECT_TRUE(panels_[1]->Expanded());
}

TEST_F(ExpPanel, AFocusTakingPanelGoesQuietlyWithTheFocusInside) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QPointer<QListWidget> list = new QListWidget;
  {
    TTalExpandedPanel panel(window_.get(), 255, true);
    panel.show();
    panel.SetContentControl(list);
    panel.Expand();
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list.data());
    // The list goes after the panel's own part: the focus it gives up must not reach that part.
  }
  EXPECT_TRUE(list.isNull());
}

TEST_F(ExpPanel, TheHookedControlShowsOnlyWhileExpandedInTheContentRectangle) {
  TTalExpandedPanel* panel = panels_[1];
  panel->ContentMarginH = 4;
  auto* list = new QListWidget(window_.get());
  panel->Expand();
  panel->SetContentControl(list);
  EXPECT_EQ(list->parentWidget(), panel);
  EXPECT_FALSE(list->isVisible());  // hooked while expanded: hidden until the next expansion
  panel->Collapse();
  panel->Expand();
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->geometry(), QRect(23 + 4, 1, ExpandedWidth - 15 - 4 - 1 - (23 + 4), Height - 3));
  panel->setGeometry(panel->x(), 0, 0, Height - 100);
  EXPECT_EQ(list->geometry().height(), Height - 100 - 3);
  panel->Collapse();
  EXPECT_FALSE(list->isVisible());

  // The hooked control goes up and down with the panel.
  panel->setGeometry(panel->x(), 0, 0, Height);
  panel->Expand();
  const QPoint overOthers(panels_[2]->x() + 14, 100);
  const auto onList = [&] {
    QWidget* hit = window_->childAt(overOthers);
    return hit == list || list->isAncestorOf(hit);
  };
  EXPECT_TRUE(onList());
  panel->lower();
  EXPECT_EQ(window_->childAt(overOthers), panels_[2]);
  panel->raise();
  EXPECT_TRUE(onList());
}

TEST_F(ExpPanel, HintsAndHandCursorOverTheStrips) {
  TTalExpandedPanel* panel = panels_[1];
  Move(panel, QPoint(10, 100));
  EXPECT_EQ(panel->toolTip(), QStringLiteral("Выбор слайдов"));
  EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
  panel->Expand();
  const struct {
    QPoint at;
    const char* hint;
    Qt::CursorShape cursor;
  } cases[] = {
      {{10, 100}, "Скрыть", Qt::PointingHandCursor},
      {{ExpandedWidth - 8, 100}, "Скрыть", Qt::PointingHandCursor},
      {{200, 100}, "", Qt::ArrowCursor},
      {{ExpandedWidth - 1, 100}, "", Qt::ArrowCursor},  // the border right of the close strip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.x());
    Move(panel, c.at);
    EXPECT_EQ(panel->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(panel->cursor().shape(), c.cursor);
  }
  Move(panel, QPoint(10, 100));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(panel, &leave);
  EXPECT_TRUE(panel->toolTip().isEmpty());
  EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
}

// A close picture of white with one red pixel in its middle.
class ClosingPanel : public TTalExpandedPanel {
 public:
  using TTalExpandedPanel::TTalExpandedPanel;

 protected:
  void LoadCloseBitmap() override {
    CloseBitmap = QImage(5, 5, QImage::Format_RGB32);
    CloseBitmap.fill(Qt::white);
    CloseBitmap.setPixel(2, 2, qRgb(255, 0, 0));
  }
};

TEST(ExpPanelPainting, StripsInTheirColoursAndTheClosePictureCentredWithoutItsWhite) {
  QWidget window;
  window.resize(500, Height);
  ClosingPanel panel(&window, 255, false);
  panel.setGeometry(0, 0, 0, Height);
  panel.LineColour = 0x00FFFF;
  panel.CaptionColour1 = 0x00FF00;
  panel.CaptionColour2 = 0x00FF00;
  panel.FillColour = 0xFFFFFF;
  panel.CloseFillColour = 0xFF0000;
  panel.BorderColour = 0x808080;
  panel.ensurePolished();
  ASSERT_EQ(panel.CloseBitmap.size(), QSize(5, 5));
  EXPECT_EQ(qAlpha(panel.CloseBitmap.pixel(0, 0)), 0);
  EXPECT_EQ(panel.CloseBitmap.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(panel.font().family(), QStringLiteral("Arial"));
  EXPECT_TRUE(panel.font().bold());

  panel.Expand();
  const QImage shot = panel.grab().toImage();
  const int w = ExpandedWidth, h = Height;
  const int closeLeft = w - 15 - 1;
  const struct {
    QPoint at;
    std::uint32_t bgr;
  } cases[] = {
      {{0, 5}, 0x00FFFF},                                // the caption tab's frame
      {{3, 5}, 0x00FF00},                                // its gradient
      {{100, 100}, 0xFFFFFF},                            // the content area
      {{100, 0}, 0x00FFFF},                              // its top line
      {{100, h - 2}, 0x00FFFF},                          // its bottom line
      {{10, h - 1}, 0x808080},                           // the border along the bottom
      {{w - 1, h - 1}, 0x808080},                        // and up the right edge
      {{w - 1, 50}, 0x00FFFF},                           // where the close strip's line covers it
      {{closeLeft, 50}, 0xFFFFFF},                       // the close strip's frame
      {{closeLeft + 3, 50}, 0xFF0000},                   // its fill
      {{closeLeft + 7, 1 + (h - 3) / 2}, 0x0000FF},      // the picture's red, centred
      {{closeLeft + 5, 1 + (h - 3) / 2 - 2}, 0xFF0000},  // its white shows the fill
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
    EXPECT_EQ(QColor(shot.pixel(c.at)), BgrColor(c.bgr));
  }
}

}  // namespace
