// The rectangles of a bordered control of 100 x 60, and the client rectangle its children get.
#include "BorderRects.h"

#include <gtest/gtest.h>

namespace {

TEST(BorderRects, BorderSelectionBitmapAndClientFollowTheLook) {
  const QSize bmp(16, 12);
  struct Case {
    const char* name;
    bool border, shadow, selectable;
    int style, side;
    QSize bitmap;
    int inset;
    QRect borderRect, selection, bitmapRect, client;
  } cases[] = {
      // Not selectable: the border pulls in by one on the right and bottom for the shadow.
      {"border and shadow", true, true, false, 1, 1, {}, 0,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(), QRect(1, 1, 97, 57)},
      {"border without shadow", true, false, false, 1, 1, {}, 0,
       QRect(0, 0, 100, 60), QRect(0, 0, 100, 60), QRect(), QRect(1, 1, 98, 58)},
      {"nothing at all: the whole window", false, true, false, 1, 1, {}, 0,
       QRect(0, 0, 100, 60), QRect(0, 0, 100, 60), QRect(), QRect(0, 0, 100, 60)},
      {"inset", true, true, false, 1, 1, {}, 5,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(), QRect(6, 6, 87, 47)},
      // Selectable: style 0 frames inside the border, 1 on the outer edge, 2 outside an inset border.
      {"style 0", true, true, true, 0, 1, {}, 0,
       QRect(0, 0, 99, 59), QRect(1, 1, 97, 57), QRect(), QRect(3, 3, 93, 53)},
      {"style 1", true, true, true, 1, 1, {}, 0,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(), QRect(2, 2, 96, 56)},
      {"style 2", true, true, true, 2, 1, {}, 0,
       QRect(2, 2, 96, 56), QRect(0, 0, 100, 60), QRect(), QRect(3, 3, 94, 54)},
      {"style 2 without border", false, true, true, 2, 1, {}, 0,
       QRect(0, 0, 100, 60), QRect(0, 0, 100, 60), QRect(), QRect(2, 2, 96, 56)},
      {"style 0 without border", false, false, true, 0, 1, {}, 0,
       QRect(0, 0, 100, 60), QRect(0, 0, 100, 60), QRect(), QRect(2, 2, 96, 56)},
      // The bitmap strip inside the border, on each side, taken off the client.
      {"bitmap left", true, true, false, 1, 0, bmp, 0,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(1, 1, 16, 57), QRect(17, 1, 81, 57)},
      {"bitmap top", true, true, false, 1, 1, bmp, 0,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(1, 1, 97, 12), QRect(1, 13, 97, 45)},
      {"bitmap right", true, true, false, 1, 2, bmp, 0,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(82, 1, 16, 57), QRect(1, 1, 81, 57)},
      {"bitmap bottom", true, true, false, 1, 3, bmp, 0,
       QRect(0, 0, 99, 59), QRect(0, 0, 100, 60), QRect(1, 46, 97, 12), QRect(1, 1, 97, 45)},
      {"bitmap top, no border, selectable", false, true, true, 1, 1, bmp, 0,
       QRect(0, 0, 100, 60), QRect(0, 0, 100, 60), QRect(2, 2, 96, 12), QRect(2, 14, 96, 44)},
      {"bitmap left alone", false, false, false, 1, 0, bmp, 0,
       QRect(0, 0, 100, 60), QRect(0, 0, 100, 60), QRect(0, 0, 16, 60), QRect(16, 0, 84, 60)},
      {"bitmap left, style 2, inset", true, true, true, 2, 0, bmp, 2,
       QRect(2, 2, 96, 56), QRect(0, 0, 100, 60), QRect(3, 3, 16, 54), QRect(21, 5, 74, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBorderGeometry g;
    g.ShowBorder = c.border;
    g.Shadow = c.shadow;
    g.Selectable = c.selectable;
    g.SelectionStyle = c.style;
    g.BitmapSide = c.side;
    g.BitmapSize = c.bitmap;
    g.BorderInset = c.inset;
    const TBorderRects r = CalcBorderRects(g, 100, 60);
    EXPECT_EQ(r.Border, c.borderRect);
    EXPECT_EQ(r.Selection, c.selection);
    EXPECT_EQ(r.Bitmap, c.bitmapRect);
    EXPECT_EQ(CalcClientRect(g, 100, 60), c.client);
  }
}

}  // namespace
