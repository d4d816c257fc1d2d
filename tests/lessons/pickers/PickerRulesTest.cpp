// The pickers' rules without a screen: the layout for known client sizes, when "Вставить" may be
// enabled, and the note of an empty lesson.
#include "ZynLCPickerRules.h"

#include <gtest/gtest.h>

namespace {

TEST(PickerLayout, DesignClientOfTheLinkPicker) {
  // The design's client, a 16-pixel caption, a name label of 200 x 15, buttons of 75 x 25.
  const TPickerLayout l = LayOutPicker(QSize(792, 573), 16, QSize(200, 15), kLinkPickerNavigatorHeight, QSize(75, 25));
  EXPECT_EQ(l.Container, QRect(11, 11, 770, 518));
  EXPECT_EQ(l.Caption, QRect(50, 22, 670, 16));
  // Caption bottom 38 + 11.
  EXPECT_EQ(l.LessonName, QRect(50, 49, 200, 15));
  // Name bottom 64 + 7; right edge 50 pixels in from the container's.
  EXPECT_EQ(l.NavigatorPanel, QRect(50, 71, 670, 105));
  // C = 518 - 176 - 20 = 322; width round(322 x 1.6 = 515.2) = 515; left (770 - 515) / 2 = 127.
  EXPECT_EQ(l.DesignerPanel, QRect(127, 186, 515, 322));
  EXPECT_EQ(l.DesignerFrame, QRect(126, 185, 517, 324));
  EXPECT_EQ(l.Viewer, QRect(1, 1, 513, 320));
  // "Отмена" ends where the container ends (x 781), its top 573 - 25 - 11.
  EXPECT_EQ(l.Cancel, QRect(706, 537, 75, 25));
  EXPECT_EQ(l.Insert, QRect(628, 537, 75, 25));
}

TEST(PickerLayout, DesignerSizeFollowsTheClient) {
  struct TCase {
    QSize Client;
    int NavigatorHeight;
    int C;
    int Width;
    int Left;
  };
  // The name label 0 x 15, the caption 16: the navigator's top is 71 in the container.
  const TCase cases[] = {
      // C = 518 - 196 - 20 = 302; 302 x 1.6 = 483.2 -> 483; (770 - 483) / 2 = 143.5 -> 143.
      {QSize(792, 573), kSlidePickerNavigatorHeight, 302, 483, 143},
      // C = 618 - 176 - 20 = 422; 675.2 -> 675; (977 - 675) / 2 = 151.
      {QSize(999, 673), kLinkPickerNavigatorHeight, 422, 675, 151},
      // 0.8 rounds up: C = 423 -> 676.8 -> 677.
      {QSize(999, 674), kLinkPickerNavigatorHeight, 423, 677, 150},
      // The designer wider than the container: the left goes below 0, truncated towards zero.
      {QSize(300, 673), kLinkPickerNavigatorHeight, 422, 675, -198},
      // Too low a window: no designer rather than a negative one.
      {QSize(792, 200), kLinkPickerNavigatorHeight, 0, 0, 385},
  };
  for (const TCase& c : cases) {
    const TPickerLayout l = LayOutPicker(c.Client, 16, QSize(0, 15), c.NavigatorHeight, QSize(75, 25));
    SCOPED_TRACE(testing::Message() << c.Client.width() << "x" << c.Client.height());
    EXPECT_EQ(l.DesignerPanel.height(), c.C);
    EXPECT_EQ(l.DesignerPanel.width(), c.Width);
    EXPECT_EQ(l.DesignerPanel.left(), c.Left);
    EXPECT_EQ(l.DesignerPanel.top(), l.NavigatorPanel.bottom() + 1 + 10);
  }
}

TEST(PickerInsertButton, LinkPickerNeedsASelectedItemThatIsNotTheMasterSlide) {
  struct TCase {
    int Selected, Count;
    bool Master, Valid;
  };
  const TCase cases[] = {
      {0, 3, false, true}, {2, 3, false, true}, {3, 3, false, false}, {-1, 3, false, false},
      {0, 0, false, false}, {0, 3, true, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LinkPickerHasValidSelection(c.Selected, c.Count, c.Master), c.Valid)
        << c.Selected << " of " << c.Count << (c.Master ? " master" : "");
}

TEST(PickerInsertButton, SlidePickerNeedsACheckedItem) {
  EXPECT_FALSE(SlidePickerHasValidSelection(0));
  EXPECT_TRUE(SlidePickerHasValidSelection(1));
  EXPECT_TRUE(SlidePickerHasValidSelection(5));
}

TEST(PickerEmptyNote, OneSentenceByTheLessonsKind) {
  EXPECT_EQ(PickerEmptyNoteText(true, 20, false), QStringLiteral("В уроке отсутствуют слайды."));
  EXPECT_EQ(PickerEmptyNoteText(true, 24, false), QStringLiteral("В презентации отсутствуют слайды."));
  EXPECT_EQ(PickerEmptyNoteText(true, 20, true), QStringLiteral("В контрольной работе отсутствуют тесты."));
  EXPECT_EQ(PickerEmptyNoteText(false, 0, false), QStringLiteral("В уроке отсутствуют слайды."));
}

}  // namespace
