// The arithmetic of printed slide pages without a server: slide-number lists, the page layout,
// object targets, picture fitting, file kinds, the content box of a frame and the blank test.
#include "SlidePrintRules.h"

#include <gtest/gtest.h>

#include <QImage>

#include <random>

namespace {

std::vector<int> Ints(const TWordArray& Numbers) { return std::vector<int>(Numbers.begin(), Numbers.end()); }
std::vector<int> E(const TEdges& e) { return {e.Left, e.Top, e.Right, e.Bottom}; }
std::vector<int> E(const QRect& r) { return E(EdgesOf(r)); }

TEST(SlideNumberList, ParsesAsTheDialogExplains) {
  struct Case {
    const char* text;
    bool valid;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"1,4,6-9", true, {1, 4, 6, 7, 8, 9}},
      {"9-6", true, {6, 7, 8, 9}},
      {"3,1,3,2-1", true, {1, 2, 3}},
      {"1, 3 ,  5", true, {1, 3, 5}},
      {" 2 - 4 ", true, {2, 3, 4}},
      {"7", true, {7}},
      {"65535", true, {65535}},
      {"1,,2", false, {}},
      {"1,2,", false, {}},
      {",1", false, {}},
      {"0", false, {}},
      {"1,0", false, {}},
      {"0-3", false, {}},
      {"x", false, {}},
      {"1,x", false, {}},
      {"", false, {}},
      {"   ", false, {}},
      {"-", false, {}},
      {"-3", false, {}},
      {"1-2-3", false, {}},
      // Numbers beyond what the list holds make it invalid instead of wrapping round.
      {"65536", false, {}},
      {"1-65536", false, {}},
      {"99999999999999999999999", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TWordArray numbers{42};
    EXPECT_EQ(ParseSlideNumberList(QString::fromUtf8(c.text), numbers), c.valid);
    EXPECT_EQ(Ints(numbers), c.numbers);
  }
}

TEST(SlideNumberList, AWholeRangeIsTakenOnceInLinearTime) {
  TWordArray numbers;
  ASSERT_TRUE(ParseSlideNumberList(QStringLiteral("65535-1,1-65535,100"), numbers));
  ASSERT_EQ(numbers.size(), 65535u);
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_EQ(numbers.back(), 65535);
}

TEST(SlideNumberList, HitsOnlySlidesInsideTheLesson) {
  // A slide, a test, a slide.
  const std::vector<bool> items{true, false, true};
  struct Case {
    std::vector<int> numbers;
    bool hit;
  };
  const Case cases[] = {{{2}, false}, {{2, 3}, true}, {{1}, true}, {{4, 9}, false}, {{2, 4}, false}, {{3, 7}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.numbers));
    const TWordArray numbers(c.numbers.begin(), c.numbers.end());
    EXPECT_EQ(NumbersHitSlide(numbers, items), c.hit);
  }
}

TEST(SlidePageLayout, PreviewPageOf647By457) {
  const TSlidePageLayout page = ComputeSlidePageLayout(800, 500, 457, 647);
  // u = 647 / 297: wide margin 44, narrow 11; the slide fills the width 592 at scale 0.74.
  EXPECT_EQ(E(page.SlideRect), (std::vector<int>{44, 76, 636, 446}));
  EXPECT_EQ(page.PenWidth, 1);
  EXPECT_EQ(E(page.SlideFrame), (std::vector<int>{42, 74, 638, 448}));
  EXPECT_EQ(E(page.Header), (std::vector<int>{42, 9, 638, 67}));
  EXPECT_EQ(E(page.NumberBox), (std::vector<int>{569, 20, 627, 56}));
  EXPECT_EQ(E(page.TitleRect), (std::vector<int>{53, 14, 558, 62}));
  EXPECT_EQ(page.NumberFontHeight, 18);
  EXPECT_EQ(page.TitleFontHeight, 16);
  EXPECT_EQ(page.MinCaptionFontHeight, 6);
  EXPECT_EQ(page.MaxCaptionFontHeight, 96);
}

TEST(SlidePageLayout, PrintedPageAt150DotsPerInch) {
  // A4 landscape, printable area of a PDF printer at 150 dpi.
  const TSlidePageLayout page = ComputeSlidePageLayout(800, 500, 1240, 1754);
  // u = 5.9057: M = round(118.11) = 118, m = round(29.53) = 30; W = 1606, H = 1180;
  // s = 2.0075: sw = 1606, sh = round(1003.75) = 1004.
  EXPECT_EQ(E(page.SlideRect), (std::vector<int>{118, 206, 1724, 1210}));
  EXPECT_EQ(page.PenWidth, 2);
  EXPECT_EQ(E(page.Header), (std::vector<int>{114, 26, 1728, 180}));
  EXPECT_EQ(E(page.NumberBox), (std::vector<int>{1544, 56, 1698, 150}));
  EXPECT_EQ(E(page.TitleRect), (std::vector<int>{144, 41, 1514, 165}));
  EXPECT_EQ(page.MinCaptionFontHeight, 17);
  EXPECT_EQ(page.MaxCaptionFontHeight, 248);
}

TEST(SlidePageLayout, NarrowPageCentresTheSlide) {
  // A page higher than wide: the slide is limited by the height and centred across.
  const TSlidePageLayout page = ComputeSlidePageLayout(800, 500, 300, 1000);
  const QRect slide = page.SlideRect;
  const int m = RoundTiesToEven(5 * 1000 / 297.0);
  const int M = RoundTiesToEven(20 * 1000 / 297.0);
  EXPECT_EQ(EdgesOf(slide).Bottom, 300 - m);
  // Width and height are rounded each on its own.
  EXPECT_LE(std::abs(slide.width() * 5 - slide.height() * 8), 8);
  EXPECT_EQ(EdgesOf(slide).Left - M, 1000 - m - EdgesOf(slide).Right);
}

TEST(SlideObjects, TargetsScaleAndMirrorTheRightEdgeBeyond800) {
  struct Case {
    TEdges position;
    int x, y, w, h;
    std::vector<int> target;
  };
  const Case cases[] = {
      {{25, 25, 390, 245}, 0, 0, 800, 500, {25, 25, 390, 245}},
      {{25, 25, 390, 245}, 44, 76, 592, 370, {44 + 18, 76 + 18, 44 + 289, 76 + 181}},
      // 810 becomes 790 before scaling.
      {{600, 255, 810, 475}, 0, 0, 800, 500, {600, 255, 790, 475}},
      {{600, 255, 810, 475}, 10, 0, 400, 250, {310, 128, 405, 238}},
      // Halves go to the even neighbour: 12.5 -> 12, 13.5 -> 14.
      {{25, 27, 50, 54}, 0, 0, 400, 250, {12, 14, 25, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(E(c.position)));
    EXPECT_EQ(E(ObjectTargetEdges(c.position, c.x, c.y, c.w, c.h)), c.target);
  }
}

TEST(SlideObjects, FitPictureRectKeepsProportionsCentred) {
  struct Case {
    TEdges target;
    QSize picture;
    std::vector<int> fitted;
  };
  const Case cases[] = {
      // The exact size stays.
      {{10, 20, 210, 120}, {200, 100}, {10, 20, 210, 120}},
      // 400 x 100 into 200 x 200: 200 x 50, centred vertically.
      {{0, 0, 200, 200}, {400, 100}, {0, 75, 200, 125}},
      // 100 x 400 into 200 x 200: 50 x 200, centred across.
      {{0, 0, 200, 200}, {100, 400}, {75, 0, 125, 200}},
      // Enlarged too: 73 x 44 into 365 x 220 fills it (220 x 73 / 44 = 365).
      {{25, 255, 390, 475}, {73, 44}, {25, 255, 390, 475}},
      // Edges rounded: 3 x 2 into 10 x 10 is 10 x 6.67, top 11.67 -> 12, bottom 18.33 -> 18.
      {{0, 10, 10, 20}, {3, 2}, {0, 12, 10, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(E(c.target)));
    EXPECT_EQ(E(FitPictureRect(c.target, c.picture)), c.fitted);
  }
}

TEST(SlideObjects, FileKindsByExtensionAndByViewerCodeOnlyWithoutOne) {
  struct Case {
    const char* path;
    int code;
    TObjectFileKind kind;
    bool codeRead;
  };
  const Case cases[] = {
      {"/c/a.jpg", 2, TObjectFileKind::Jpeg, false},
      {"/c/a.JPEG", -1, TObjectFileKind::Jpeg, false},
      {"/c/a.Bmp", -1, TObjectFileKind::Bitmap, false},
      {"/c/a.gif", -1, TObjectFileKind::Gif, false},
      {"/c/a.png", -1, TObjectFileKind::Png, false},
      {"/c/a.rtf", 4, TObjectFileKind::RichText, false},
      {"/c/a.swf", -1, TObjectFileKind::Flash, false},
      {"/c/a.avi", -1, TObjectFileKind::Avi, false},
      {"/c/a.wmv", -1, TObjectFileKind::Video, false},
      {"/c/a.mov", -1, TObjectFileKind::Video, false},
      {"/c/a.mpeg", -1, TObjectFileKind::Video, false},
      {"/c/a.html", -1, TObjectFileKind::ThreeD, false},
      {"/c/a.htm", -1, TObjectFileKind::Nothing, false},
      {"/c/a.mp3", -1, TObjectFileKind::Sound, false},
      {"/c/a.WAV", -1, TObjectFileKind::Sound, false},
      {"/c/a.txt", 2, TObjectFileKind::Nothing, false},
      {"/c/noext", 2, TObjectFileKind::RichText, true},
      {"/c/noext", 4, TObjectFileKind::Flash, true},
      {"/c/noext", 5, TObjectFileKind::ThreeD, true},
      {"/c/noext", -1, TObjectFileKind::Nothing, true},
      // A dot in a folder name is no extension.
      {"/c/dir.rtf/noext", 2, TObjectFileKind::RichText, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    bool read = false;
    EXPECT_EQ(ObjectFileKindOf(QString::fromUtf8(c.path), [&] { read = true; return c.code; }), c.kind);
    EXPECT_EQ(read, c.codeRead);
  }
}

TEST(Placeholder, LayoutAndFontSearch) {
  const TPlaceholderLayout layout = ComputePlaceholderLayout({0, 0, 240, 120}, 11, 96);
  // Inset 120 div 12 = 10; caption 240 div 11 = 21.
  EXPECT_EQ(E(layout.Inner), (std::vector<int>{10, 10, 230, 110}));
  EXPECT_EQ(layout.CaptionHeight, 21);
  EXPECT_EQ(E(layout.CaptionBand), (std::vector<int>{10, 10, 230, 52}));
  EXPECT_EQ(E(layout.Description), (std::vector<int>{10, 52, 230, 110}));
  // The caption height never exceeds the maximum.
  EXPECT_EQ(ComputePlaceholderLayout({0, 0, 2400, 120}, 11, 96).CaptionHeight, 96);

  // Heights tried from 100 down by 15 %: 100, 85, 72, 61, 52 ... a measure that fits from 60.
  std::vector<int> tried;
  const auto measure = [&](int h) {
    tried.push_back(h);
    return QSize(h, h);
  };
  EXPECT_EQ(FitFontHeight(100, 10, QSize(100, 63), measure), 52);
  EXPECT_EQ(tried, (std::vector<int>{100, 85, 72, 61, 52}));
  // Too small a box: the search ends below the minimum.
  tried.clear();
  EXPECT_EQ(FitFontHeight(20, 10, QSize(5, 5), measure), 0);
  EXPECT_EQ(tried, (std::vector<int>{20, 17, 14, 12, 10}));
}

QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(FlashFrame, CropToContentAlongTheMiddleLines) {
  const QRgb background = qRgb(0xCE, 0xCF, 0xCE);
  // Content from column 10 to 29 and row 5 to 24 of a 40 x 30 frame.
  QImage frame = Filled(40, 30, background);
  for (int y = 5; y < 25; ++y)
    for (int x = 10; x < 30; ++x) frame.setPixel(x, y, qRgb(200, 0, 0));
  EXPECT_EQ(ContentBox(frame), QRect(QPoint(10, 5), QPoint(29, 24)));
  EXPECT_EQ(CropToContent(frame).size(), QSize(20, 20));

  // The middle row holds no content (black there): the columns stay at the edges.
  QImage striped = frame;
  for (int x = 0; x < 40; ++x) striped.setPixel(x, 15, qRgb(0, 0, 0));
  EXPECT_EQ(ContentBox(striped), QRect(QPoint(0, 5), QPoint(39, 24)));
  const QImage cropped = CropToContent(striped);
  EXPECT_EQ(cropped.size(), QSize(40, 20));

  // Content to every edge: the same picture back.
  const QImage full = Filled(8, 6, qRgb(1, 2, 3));
  EXPECT_EQ(CropToContent(full).cacheKey(), full.cacheKey());
  // Nothing at all: the edges stay, so the whole frame.
  EXPECT_EQ(ContentBox(Filled(8, 6, background)), QRect(0, 0, 8, 6));
}

TEST(VideoFrame, BlankOnlyWhenEverySampledPixelIsBlack) {
  std::mt19937 generator(7);
  const auto random = [&] { return static_cast<std::uint32_t>(generator()); };
  EXPECT_TRUE(IsBlankVideoFrame(Filled(64, 48, qRgb(0, 0, 0)), random));
  EXPECT_FALSE(IsBlankVideoFrame(Filled(64, 48, qRgb(0, 0, 1)), random));
  // One pixel on the middle column's upper half or the middle row's left half is seen
  // whatever the random positions are.
  QImage column = Filled(64, 48, qRgb(0, 0, 0));
  column.setPixel(32, 3, qRgb(40, 40, 40));
  EXPECT_FALSE(IsBlankVideoFrame(column, random));
  QImage row = Filled(64, 48, qRgb(0, 0, 0));
  row.setPixel(5, 24, qRgb(40, 40, 40));
  EXPECT_FALSE(IsBlankVideoFrame(row, random));
  // A lone pixel off those lines is found only by a random draw: with a generator that always
  // lands on it, the frame is not blank; one that never does calls it blank.
  QImage corner = Filled(64, 48, qRgb(0, 0, 0));
  corner.setPixel(63, 47, qRgb(9, 9, 9));
  EXPECT_FALSE(IsBlankVideoFrame(corner, [] { return std::uint32_t(64 * 48 * 1000 - 1); }));
  EXPECT_TRUE(IsBlankVideoFrame(corner, [] { return std::uint32_t(0); }));
  // The alpha byte does not count.
  QImage alpha(4, 4, QImage::Format_ARGB32);
  alpha.fill(qRgba(0, 0, 0, 0));
  EXPECT_TRUE(IsBlankVideoFrame(alpha, random));
}

}  // namespace
