// The bordered controls' selection and border rules and painting, the slide designer's acceptance test
// and grips, and the answer marker.
#include "FormsTestSupport.h"

#include "ControlWithBorders.h"
#include "TalCRButton.h"
#include "ZynLCCDesigner.h"
#include "ZynLCRButton.h"
#include "ZynTestDegignContainer.h"

#include "ZynCommonLIIOContainer.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TCountingBorders : public TControlWithBorders {
 public:
  using TControlWithBorders::TControlWithBorders;
  int changes = 0;

 protected:
  void SelectedChanged() override { ++changes; }
};

TEST(ControlWithBorders, SelectionNeedsSelectableAndTurningItOffClearsItQuietly) {
  TCountingBorders control;
  control.SetSelected(true);
  EXPECT_FALSE(control.Selected());
  EXPECT_EQ(control.changes, 0);

  control.SetSelectable(true);
  control.SetSelected(true);
  control.SetSelected(true);
  EXPECT_TRUE(control.Selected());
  EXPECT_EQ(control.changes, 1);

  control.SetSelectable(false);
  EXPECT_FALSE(control.Selected());
  EXPECT_EQ(control.changes, 1);
  control.SetSelected(true);
  EXPECT_FALSE(control.Selected());
}

TEST(ControlWithBorders, ABorderChangeBeforeTheFirstShowTakesEffect) {
  QWidget parent;
  parent.resize(300, 200);
  TControlWithBorders control(&parent);
  control.setGeometry(10, 10, 100, 60);
  auto* child = new QWidget(&control);
  auto* layout = new QHBoxLayout(&control);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  control.SetSelectable(true);
  control.SetSelectionStyle(2);
  control.SetBorderInset(4);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  EXPECT_EQ(control.contentsRect(), QRect(7, 7, 86, 46));
  EXPECT_EQ(child->geometry(), QRect(7, 7, 86, 46));
  // A change while shown moves the children at once.
  control.SetShowBorder(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(child->geometry(), QRect(6, 6, 88, 48));
}

TEST(ControlWithBorders, PaintsTheFrameAndLeavesNoTraceOfItWhenDeselected) {
  QWidget parent;
  parent.setAutoFillBackground(true);
  QPalette pal = parent.palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 255));
  parent.setPalette(pal);
  parent.resize(200, 100);
  TControlWithBorders control(&parent);
  control.SetColor(Qt::white);
  control.setGeometry(10, 10, 60, 40);
  control.SetSelectable(true);
  control.SetSelectionColor(QColor(255, 0, 0));
  control.SetBorderColor(QColor(0, 128, 0));
  control.SetCornerColor(QColor(0, 0, 0));
  control.SetShadowColor(QColor(128, 128, 128));
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

  struct Probe {
    int x, y;
    QColor color;
  };
  const QColor red(255, 0, 0), white(Qt::white), green(0, 128, 0), black(0, 0, 0), grey(128, 128, 128),
      blue(0, 0, 255);
  struct Case {
    const char* name;
    int style;
    bool selected;
    std::vector<Probe> probes;
  } cases[] = {
      {"style 1 selected: a two-pixel frame on the outer edge, no shadow", 1, true,
       {{0, 0, red}, {1, 1, red}, {59, 39, red}, {58, 20, red}, {2, 2, white}}},
      {"style 1 deselected: border, corners and shadow again", 1, false,
       {{0, 0, black}, {1, 1, white}, {30, 0, green}, {58, 20, green}, {59, 20, grey}, {59, 0, blue},
        {59, 39, blue}, {30, 39, grey}}},
      {"style 2 selected: outside the inset border", 2, true,
       {{0, 0, red}, {1, 1, red}, {2, 2, black}, {30, 2, green}}},
      {"style 2 deselected: the frame takes the parent's colour", 2, false,
       {{0, 0, blue}, {1, 30, blue}, {2, 2, black}, {30, 2, green}}},
      {"style 0 selected: inside the border", 0, true, {{0, 0, black}, {1, 1, red}, {2, 2, red}, {3, 3, white}}},
      {"style 0 deselected", 0, false, {{1, 1, white}, {2, 2, white}, {30, 0, green}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control.SetSelectionStyle(c.style);
    control.SetSelected(c.selected);
    const QImage shot = control.grab().toImage();
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
      EXPECT_EQ(shot.pixelColor(p.x, p.y), p.color);
    }
  }
}

TEST(ZynTestDegignContainer, IsWhiteWithTheOrangeSelection) {
  TZynTestDegignContainer container;
  EXPECT_EQ(container.Color(), QColor(Qt::white));
  EXPECT_EQ(container.SelectionColor(), QColor(0xFB, 0x81, 0x0E));
  EXPECT_TRUE(container.GetCaption().isEmpty());
  EXPECT_FALSE(container.IsPlayerMode());
  EXPECT_TRUE(container.ShowsBorder());
}

TEST(ZynLCCDesigner, PutsItsGripsOnlyOnInformationObjectContainers) {
  LoadFormResources();
  QWidget editor;
  editor.resize(600, 400);
  auto* part = new TZynTestDegignContainer(&editor);
  part->setGeometry(20, 20, 100, 100);
  auto* plain = new QLineEdit(&editor);
  plain->setGeometry(20, 200, 100, 20);
  auto* container = new TZynCommonLIIOContainer(&editor);
  container->setGeometry(200, 50, 160, 90);
  container->show();  // containers start hidden
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

  TZynLCCDesigner designer(&editor);
  for (QWidget* other : {static_cast<QWidget*>(part), static_cast<QWidget*>(plain)}) {
    EXPECT_FALSE(designer.SetActiveControl(other));
    EXPECT_EQ(designer.ActiveControl(), nullptr);
    EXPECT_EQ(designer.RButton(0), nullptr);
  }
  ASSERT_TRUE(designer.SetActiveControl(container));
  // Its grips are the slide designer's: edge grips the control's side less 6 long, centred on it.
  struct Case {
    int kind;
    QRect bounds;
  } cases[] = {
      {TRButton::rkTopLeft, QRect(196, 46, 9, 9)},   {TRButton::rkTop, QRect(203, 46, 154, 9)},
      {TRButton::rkRight, QRect(356, 53, 9, 84)},    {TRButton::rkBottom, QRect(203, 136, 154, 9)},
      {TRButton::rkLeft, QRect(196, 53, 9, 84)},     {TRButton::rkBottomRight, QRect(356, 136, 9, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TRButton* grip = designer.RButton(c.kind);
    ASSERT_NE(dynamic_cast<TZynLCRButton*>(grip), nullptr);
    EXPECT_EQ(grip->geometry(), c.bounds);
  }
  // A resize keeps the edge grips 6 short of the new side.
  container->resize(200, 120);
  EXPECT_EQ(designer.RButton(TRButton::rkTop)->width(), 194);
  EXPECT_EQ(designer.RButton(TRButton::rkLeft)->height(), 114);
}

TEST(ZynLCRButton, DrawsACircleOnAWhiteCentreAndHatchesEdgeGrips) {
  QWidget owner;
  owner.resize(300, 200);
  auto* control = new QWidget(&owner);
  control->setGeometry(50, 50, 100, 60);
  TZynLCCDesigner designer(&owner);
  TZynLCRButton top(&designer, control, TRButton::rkTop);
  TZynLCRButton corner(&designer, control, TRButton::rkTopLeft);
  top.UpdateBounds();
  corner.UpdateBounds();
  ASSERT_EQ(top.size(), QSize(94, 9));
  const QImage bar = top.grab().toImage();
  const QRect centre = top.GetRectForCenter();
  EXPECT_EQ(centre, QRect(44, 1, 7, 7));
  // Dashes on lines 0, 2, ... starting 2 in, shifted by 2 on alternate lines; odd lines bare.
  EXPECT_EQ(bar.pixelColor(2, 0), QColor(Qt::black));
  EXPECT_NE(bar.pixelColor(3, 0), QColor(Qt::black));
  EXPECT_EQ(bar.pixelColor(6, 0), QColor(Qt::black));
  EXPECT_EQ(bar.pixelColor(4, 2), QColor(Qt::black));
  EXPECT_NE(bar.pixelColor(2, 2), QColor(Qt::black));
  EXPECT_NE(bar.pixelColor(2, 1), QColor(Qt::black));
  // The centre is white across the whole bar, with the circle's ring dark and its middle white.
  EXPECT_EQ(bar.pixelColor(centre.center().x(), 0), QColor(Qt::white));
  EXPECT_EQ(bar.pixelColor(centre.center()), QColor(Qt::white));
  EXPECT_LT(bar.pixelColor(centre.left(), centre.center().y()).lightness(), 160);
  const QImage dot = corner.grab().toImage();
  EXPECT_EQ(dot.pixelColor(dot.rect().center()), QColor(Qt::white));
  EXPECT_LT(dot.pixelColor(corner.GetRectForCenter().left(), 4).lightness(), 160);
}

TEST(TalCRButton, LoadsThePicturesOfItsLookAndShape) {
  LoadFormResources();
  struct Case {
    bool player, radio;
    const char *checked, *unchecked;
  } cases[] = {
      {true, true, "LP_CB_RADIO_CHECKED", "LP_CB_RADIO_UNCHECKED"},
      {true, false, "LP_CB_COMBO_CHECKED", "LP_CB_COMBO_UNCHECKED"},
      {false, true, "LC_CB_RADIO_CHECKED", "LC_CB_RADIO_UNCHECKED"},
      {false, false, "LC_CB_COMBO_CHECKED", "LC_CB_COMBO_UNCHECKED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checked);
    TTalCRButton marker(nullptr, c.radio, c.player);
    const QImage checked = LoadResourcePicture(QString::fromLatin1(c.checked));
    ASSERT_FALSE(checked.isNull());
    EXPECT_EQ(marker.CheckedGlyph(), checked);
    EXPECT_EQ(marker.UncheckedGlyph(), LoadResourcePicture(QString::fromLatin1(c.unchecked)));
    EXPECT_NE(marker.CheckedGlyph(), marker.UncheckedGlyph());
    EXPECT_EQ(marker.cursor().shape(), Qt::PointingHandCursor);
  }
}

class MarkerTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    window_.resize(200, 100);
    marker_ = new TTalCRButton(&window_, true, false);
    marker_->setGeometry(10, 10, 20, 20);
    other_ = new QLineEdit(&window_);
    other_->setGeometry(50, 10, 100, 20);
    marker_->OnChange = [this](TTalCRButton* sender) {
      EXPECT_EQ(sender, marker_);
      reports_.push_back(sender->Checked());
    };
    marker_->OnClick = [this](TTalCRButton*) { ++clicks_; };
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    window_.activateWindow();
  }
  QWidget window_;
  TTalCRButton* marker_;
  QLineEdit* other_;
  std::vector<bool> reports_;
  int clicks_ = 0;
};

TEST_F(MarkerTest, APressTogglesBothWaysTakesTheFocusAndClicksOnRelease) {
  other_->setFocus();
  QTest::mousePress(marker_, Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(marker_->Checked());
  EXPECT_TRUE(marker_->hasFocus());
  EXPECT_EQ(clicks_, 0);
  QTest::mouseRelease(marker_, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(clicks_, 1);
  // A radio marker turns itself off as well; any button toggles.
  QTest::mouseClick(marker_, Qt::RightButton, {}, {5, 5});
  EXPECT_FALSE(marker_->Checked());
  EXPECT_EQ(reports_, (std::vector<bool>{true, false}));
}

TEST_F(MarkerTest, SpaceTogglesOnlyAFocusedMarkerAndOtherKeysNothing) {
  other_->setFocus();
  QTest::keyClick(marker_, Qt::Key_Space);
  EXPECT_FALSE(marker_->Checked());
  marker_->setFocus();
  ASSERT_TRUE(marker_->hasFocus());
  QTest::keyClick(marker_, Qt::Key_Return);
  QTest::keyClick(marker_, Qt::Key_A);
  EXPECT_FALSE(marker_->Checked());
  QTest::keyClick(marker_, Qt::Key_Space);
  EXPECT_TRUE(marker_->Checked());
  EXPECT_EQ(reports_, (std::vector<bool>{true}));
}

TEST_F(MarkerTest, TheSameStateIsNotReportedAndADisabledMarkerTakesNoInput) {
  marker_->SetChecked(false);
  EXPECT_TRUE(reports_.empty());
  marker_->SetChecked(true);
  marker_->SetChecked(true);
  EXPECT_EQ(reports_.size(), 1u);

  marker_->setEnabled(false);
  QTest::mouseClick(marker_, Qt::LeftButton, {}, {5, 5});
  QTest::keyClick(marker_, Qt::Key_Space);
  EXPECT_TRUE(marker_->Checked());
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(MarkerTest, ShowsItsGlyphCentredAndUnscaled) {
  marker_->resize(21, 15);  // odd margins: (21 - 10) / 2 = 5, (15 - 10) / 2 = 2
  for (bool state : {false, true}) {
    SCOPED_TRACE(state);
    marker_->SetChecked(state);
    const QImage glyph = (state ? marker_->CheckedGlyph() : marker_->UncheckedGlyph())
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(glyph.size(), QSize(10, 10));
    QImage shot(marker_->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    marker_->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(shot.copy(5, 2, 10, 10), glyph);
    EXPECT_EQ(shot.pixelColor(0, 0).alpha(), 0);
  }
}

}  // namespace
