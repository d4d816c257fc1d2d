// The check box with the program's own box pictures over whatever lies under it.
#include "FormsTestSupport.h"

#include "ZynTransparentCheckBox.h"

#include "ZynFormControls.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether Picture lies anywhere in Shot, pixel for pixel.
bool Shows(const QImage& Shot, const QImage& Picture) {
  const QImage shot = Shot.convertToFormat(QImage::Format_RGB32);
  const QImage picture = Picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y + picture.height() <= shot.height(); ++y)
    for (int x = 0; x + picture.width() <= shot.width(); ++x) {
      bool same = true;
      for (int py = 0; same && py < picture.height(); ++py)
        for (int px = 0; same && px < picture.width(); ++px)
          same = shot.pixel(x + px, y + py) == picture.pixel(px, py);
      if (same) return true;
    }
  return false;
}

TEST(TransparentCheckBox, DrawsItsOwnBoxesOverWhatLiesUnderIt) {
  LoadFormResources();
  const QImage checked = LoadResourcePicture(QStringLiteral("VCLCUCBChecked"));
  const QImage unchecked = LoadResourcePicture(QStringLiteral("VCLCUCBUnchecked"));
  ASSERT_FALSE(checked.isNull());
  ASSERT_FALSE(unchecked.isNull());
  ASSERT_NE(checked, unchecked);

  QWidget under;
  under.resize(240, 40);
  SetPanelColor(&under, 0x0000FF);
  TZynTransparentCheckBox box(&under);
  box.setText(QStringLiteral("Да"));
  box.setGeometry(10, 10, 200, 20);
  under.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&under));
  EXPECT_EQ(box.CheckedBitmap, checked);
  EXPECT_EQ(box.UncheckedBitmap, unchecked);

  for (const bool state : {false, true}) {
    SCOPED_TRACE(state);
    box.setChecked(state);
    const QImage shot = under.grab(box.geometry()).toImage();
    EXPECT_TRUE(Shows(shot, state ? checked : unchecked));
    EXPECT_FALSE(Shows(shot, state ? unchecked : checked));
    // Right of the caption the red under it shows.
    EXPECT_EQ(QColor(shot.pixel(190, 10)), BgrColor(0x0000FF));
  }
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
  EXPECT_FALSE(box.isChecked());
}

}  // namespace
