// The explorers' information-object strip against the development server: an object shown once,
// the caption's title only beside a caption, the two visible states and their toggle.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "RTZMMPictureButton.h"
#include "TalSchoolFramePosition.h"
#include "ViewerTestServer.h"
#include "ZynECViewer.h"
#include "ZynGlobalVariables.h"

namespace {

class ECViewerTest : public ViewerServerFixture {};

TEST_F(ECViewerTest, AnObjectIsShownOnceAndItsCaptionTitleOnlyBesideACaption) {
  TZynECViewer strip;
  strip.resize(600, 120);
  EXPECT_EQ(strip.State(), 1);

  strip.SetInfoObject(IInfoObject::_nil());
  EXPECT_TRUE(CORBA::is_nil(strip.InfoObject()));

  const IInfoObject_var described = InfoObject("explorer.io.personal");
  strip.SetInfoObject(described);
  EXPECT_EQ(strip.NameLabel()->text(), "Мой рисунок");
  EXPECT_EQ(strip.CaptionLabel()->text(), "Описание");
  EXPECT_FALSE(strip.CaptionTitleLabel()->isHidden());
  EXPECT_EQ(strip.FrameViewer()->InfoObj(), strip.InfoObject());

  // Another reference to the same object: nothing is reloaded.
  const IInfoObject_var again = InfoObject("explorer.io.personal");
  ASSERT_NE(again.in(), described.in());
  strip.SetInfoObject(again);
  EXPECT_EQ(strip.InfoObject(), described.in());
  EXPECT_EQ(strip.FrameViewer()->InfoObj(), described.in());

  // Without a description "Подпись: " goes.
  strip.SetInfoObject(InfoObject("viewer.picture"));
  EXPECT_EQ(strip.NameLabel()->text(), "Пейзаж");
  EXPECT_TRUE(strip.CaptionLabel()->text().trimmed().isEmpty());
  EXPECT_TRUE(strip.CaptionTitleLabel()->isHidden());
}

TEST_F(ECViewerTest, StatesSetTheHeightTheChildrenAndTheTogglesPictureAndHint) {
  QWidget parent;
  parent.resize(640, 300);
  auto* strip = new TZynECViewer(&parent);
  strip->setGeometry(0, 0, 600, 120);
  int changes = 0;
  strip->OnStateChanged = [&](TZynECViewer*) { ++changes; };
  strip->SetInfoObject(InfoObject("explorer.io.personal"));
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

  struct TCase {
    std::uint8_t state;
    bool shown;
    int height;
    const char* hint;
    int picture;
  };
  const TCase cases[] = {
      {2, true, 14, "Показать", 5404}, {1, true, 120, "Скрыть", 5405}, {0, false, 0, "", 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.state));
    const int before = changes;
    strip->SetState(c.state);
    strip->SetState(c.state);  // unchanged: no second event
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(strip->isVisible(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(strip->height(), c.height);
    EXPECT_EQ(strip->ToggleImage()->toolTip(), c.hint);
    EXPECT_FALSE(strip->ToggleImage()->pixmap().isNull());
    EXPECT_EQ(strip->ToggleImage()->pixmap().size(), LoadResourcePicture(c.picture).size());
    const bool expanded = c.state == 1;
    for (QWidget* child :
         {static_cast<QWidget*>(strip->FrameViewer()), static_cast<QWidget*>(strip->NameLabel()),
          static_cast<QWidget*>(strip->CaptionLabel()), static_cast<QWidget*>(strip->CaptionTitleLabel()),
          static_cast<QWidget*>(strip->FullScreenButton())})
      EXPECT_EQ(child->isVisible(), expanded);
    EXPECT_TRUE(strip->ToggleImage()->isVisible());
    // The toggle sits 1 pixel inside the right edge, 8 wide.
    EXPECT_EQ(strip->ToggleImage()->geometry(), QRect(strip->width() - 9, 3, 8, 8));
  }

  // The toggle's click swaps 1 and 2, and leaves the parent drawing afterwards.
  strip->SetState(1);
  QTest::mouseClick(strip->ToggleImage(), Qt::LeftButton);
  EXPECT_EQ(strip->State(), 2);
  QTest::mouseClick(strip->ToggleImage(), Qt::LeftButton);
  EXPECT_EQ(strip->State(), 1);
  EXPECT_TRUE(parent.updatesEnabled());
}

TEST_F(ECViewerTest, TheLayoutFollowsTheFrameViewersQuarter) {
  TZynECViewer strip;
  strip.resize(800, 120);
  strip.SetInfoObject(InfoObject("explorer.io.personal"));
  const int w = strip.FrameViewer()->width();
  EXPECT_EQ(strip.FrameViewer()->geometry(), QRect(2, 2, 800 / 4 - 4, 116));
  EXPECT_EQ(strip.NameLabel()->geometry(), QRect(w + 16, 8, 800 - w - 16 - 5, 34));
  EXPECT_EQ(strip.CaptionTitleLabel()->pos(), QPoint(w + 16, 45));
  EXPECT_EQ(strip.CaptionLabel()->x(), w + 21 + strip.CaptionTitleLabel()->width());
  EXPECT_EQ(strip.CaptionLabel()->geometry().right(), 800 - 5 - 1);
  EXPECT_EQ(strip.FullScreenButton()->pos(), QPoint(w + 6, 120 - 22));
}

}  // namespace
