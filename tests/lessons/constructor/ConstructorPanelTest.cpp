// The constructor's work panel without a window: the designer rectangle, the painted band,
// corners and editor frame at known pixels, the plain white background, the side-panel schemes.
#include "ZynLCExpandedPanel.h"
#include "ZynLCPanel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QRgb Grey(int Level) { return qRgb(Level, Level, Level); }

QImage Painted(int Width, int Height, bool Plain) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  PaintLCWorkPanel(painter, image.rect(), Plain);
  painter.end();
  return image;
}

}  // namespace

TEST(ConstructorPanel, DesignerRectIsClientInsetByTheBandAndMargins) {
  EXPECT_EQ(LCDesignerRect(QRect(0, 0, 790, 543)), QRect(146, 165, 534, 374));
  EXPECT_EQ(LCDesignerRect(QRect(0, 0, 1000, 700)), QRect(146, 165, 744, 531));
  // The rectangle follows a client rectangle that does not start at the origin.
  EXPECT_EQ(LCDesignerRect(QRect(10, 20, 790, 543)), QRect(156, 185, 534, 374));
}

TEST(ConstructorPanel, BandCornersAndFrameAtKnownPixels) {
  const int w = 790, h = 543;
  const QImage image = Painted(w, h, false);
  struct TCase {
    int X, Y, Level;
    const char* What;
  };
  const TCase cases[] = {
      {0, 50, 255, "white left of the outline"},
      {1, 50, 149, "outline, left edge"},
      {2, 50, 225, "band inside the outline"},
      {400, 0, 149, "outline, top edge"},
      {400, 113, 225, "band's last row"},
      {400, 114, 149, "outline under the top band"},
      {400, 115, 255, "white below the band"},
      {w - 2, 50, 149, "outline, right edge"},
      {w - 1, 50, 255, "white right of the outline"},
      {33, 300, 225, "left band"},
      {34, 300, 149, "outline right of the left band"},
      {35, 300, 255, "white beside the left band"},
      {20, h - 2, 149, "outline, bottom edge"},
      {20, h - 1, 255, "white under the outline"},
      {1, 0, 193, "corner top left"},
      {w - 2, 0, 193, "corner top right"},
      {w - 2, 114, 193, "corner at the band's bottom right"},
      {34, 114, 193, "inner corner"},
      {34, h - 2, 193, "corner bottom of the left band"},
      {1, h - 2, 193, "corner bottom left"},
      {145, 300, 149, "frame left of the editor"},
      {146, 300, 255, "editor's area"},
      {400, 164, 149, "frame above the editor"},
      {680, 300, 149, "frame right of the editor"},
      {679, 300, 255, "editor's last column"},
      {400, 539, 149, "frame below the editor"},
      {145, 164, 193, "frame corner top left"},
      {145, 539, 193, "frame corner bottom left"},
      {680, 164, 193, "frame corner top right"},
      {680, 539, 193, "frame corner bottom right"},
      {681, 300, 255, "white right of the frame"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(image.pixel(c.X, c.Y), Grey(c.Level)) << c.What << " at " << c.X << ", " << c.Y;
}

TEST(ConstructorPanel, PlainBackgroundIsWhiteEverywhere) {
  const QImage image = Painted(790, 543, true);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
}

TEST(ConstructorPanel, SideSchemes) {
  const TZynLCPanelScheme slides = LCPanelScheme(1), tests = LCPanelScheme(2), other = LCPanelScheme(3);
  EXPECT_EQ(slides.LineColor, 2265842u);
  EXPECT_EQ(slides.ContentColor, 14281209u);
  EXPECT_EQ(slides.CloseStripColor, 10539258u);
  EXPECT_EQ(tests.CaptionColor1, 15855836u);
  EXPECT_EQ(tests.CaptionColor2, 12563546u);
  EXPECT_EQ(other.LineColor, 12558210u);
  EXPECT_EQ(other.ContentColor, 16051945u);
  EXPECT_EQ(other.CloseStripColor, 15257017u);
}
