// The preview grids' geometry without a screen: the four cell layouts, the pattern cell's
// layout, the cell width of a row and the proportional fit.
#include "PreviewPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewPlacement, FourLayoutsPlacePictureAndCaption) {
  // Cell (10, 20, 210, 120); metrics 2, 5, 5; preferred 60 x 40.
  const TDSRect cell{10, 20, 210, 120};
  const TPreviewMetrics m{2, 5, 5};
  struct TCase {
    int layout;
    TDSRect picture, caption;
  } cases[] = {
      {0, {12, 22, 68, 118}, {73, 25, 205, 115}},
      {1, {152, 22, 208, 118}, {15, 25, 147, 115}},
      {2, {12, 22, 208, 58}, {15, 63, 205, 115}},
      {3, {12, 82, 208, 118}, {15, 25, 205, 77}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.layout);
    TDSRect picture, caption;
    PreviewCellRects(std::uint8_t(c.layout), cell, m, 60, 40, picture, caption);
    EXPECT_EQ(picture, c.picture);
    EXPECT_EQ(caption, c.caption);
  }
}

TEST(PreviewPlacement, PatternCellKeepsItsPictureBandAndCaptionBelow) {
  TDSRect picture, caption;
  PatternCellRects({100, 50, 245, 202}, picture, caption);
  EXPECT_EQ(picture, (TDSRect{108, 58, 237, 126}));
  EXPECT_EQ(caption, (TDSRect{108, 151, 222, 202}));
}

TEST(PreviewPlacement, CellWidthRoundsHalvesToEven) {
  EXPECT_EQ(PreviewCellWidth(400, 4), 100);
  EXPECT_EQ(PreviewCellWidth(401, 4), 100);
  EXPECT_EQ(PreviewCellWidth(403, 4), 101);
  EXPECT_EQ(PreviewCellWidth(10, 4), 2);   // 2.5
  EXPECT_EQ(PreviewCellWidth(14, 4), 4);   // 3.5
  EXPECT_EQ(PreviewCellWidth(300, 0), 300);  // no grid: one column
}

TEST(PreviewPlacement, FitKeepsProportionsAndNeverEnlarges) {
  const TDSRect target{10, 10, 110, 60};  // 100 x 50
  struct TCase {
    QSize source;
    int alignment, layout;
    TDSRect fitted;
  } cases[] = {
      {{176, 110}, 1, 1, {20, 10, 100, 60}},  // height-bound: 80 x 50, centred across
      {{176, 110}, 0, 1, {10, 10, 90, 60}},
      {{176, 110}, 2, 1, {30, 10, 110, 60}},
      {{400, 100}, 1, 1, {10, 22, 110, 47}},       // width-bound: 100 x 25, centred down
      {{400, 100}, 1, 0, {10, 10, 110, 35}},
      {{400, 100}, 1, 2, {10, 35, 110, 60}},
      {{40, 20}, 1, 1, {40, 25, 80, 45}},           // smaller: its own size
      {{0, 20}, 1, 1, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " " << c.alignment << "/"
                                    << c.layout);
    EXPECT_EQ(GetRectOfEnterRectangularProportionally(c.source, target, c.alignment, c.layout), c.fitted);
  }
  EXPECT_EQ(GetRectOfEnterRectangularProportionally({10, 10}, {}, 1, 1), TDSRect{});
}

}  // namespace
