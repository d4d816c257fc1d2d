#pragma once

// The arithmetic of printed slide pages, kept apart from the drawing so that it is tested
// without a server: page layout, object rectangles, picture fitting, the slide-number lists,
// the file kinds, the content box of a Flash frame and the blank test of a video frame.
// Scaled values round to the nearest integer with halves to the even neighbour; "div" is
// integer division truncating toward zero.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The parsed slide-number list: 1-based positions in the lesson's items, ascending, no repeats.
using TWordArray = std::vector<std::uint16_t>;

// The design space of slide objects.
constexpr int SlideDesignWidth = 800;
constexpr int SlideDesignHeight = 500;
// The colour behind rendered controls (0x00BBGGRR); a Flash frame's pixels of it are empty.
constexpr std::uint32_t SlideBackgroundBgr = 0xCECFCE;
// The rich text is laid out at this many times its design size.
constexpr double RichTextLayoutFactor = 1.1;

// Nearest integer, halves to even.
int RoundTiesToEven(double Value);

// Blanks are removed; pieces between commas are numbers or ranges "a-b" (either order), each
// above 0 and at most 65535; any bad or empty piece makes the whole list invalid. Repeats are
// dropped; the numbers come back ascending. False (and Numbers empty) when invalid or empty.
bool ParseSlideNumberList(const QString& Text, TWordArray& Numbers);

// Whether a parsed list names a slide: some k with k - 1 below the item count whose item is one.
bool NumbersHitSlide(const TWordArray& Numbers, const std::vector<bool>& ItemIsSlide);

// One printed page of PageWidth x PageHeight: the rectangles LayoutPrintedSlidePage draws.
struct TSlidePageLayout {
  QRect SlideRect;   // where the slide is drawn (Right and Bottom exclusive, as the page counts)
  QRect SlideFrame;  // SlideRect widened by twice the pen width
  QRect Header;      // the header band widened by twice the pen width
  QRect NumberBox;
  QRect TitleRect;
  int PenWidth = 1;
  int NumberFontHeight = 0;
  int TitleFontHeight = 0;
  int MinCaptionFontHeight = 0;
  int MaxCaptionFontHeight = 0;
};
// Rectangles are given as (Left, Top, Right, Bottom) edges: QRect(QPoint(L, T), QPoint(R, B)).
TSlidePageLayout ComputeSlidePageLayout(int DesignWidth, int DesignHeight, int PageHeight, int PageWidth);
// Left, Top, Right, Bottom of a layout rectangle.
struct TEdges {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TEdges&) const = default;
};
TEdges EdgesOf(const QRect& Rect);
QRect RectOfEdges(const TEdges& Edges);

// The target of a placed object drawn into (X, Y, Width, Height): its design rectangle scaled,
// a right edge beyond 800 mirrored to 1600 - Right first.
TEdges ObjectTargetEdges(const TEdges& Position, int X, int Y, int Width, int Height);

// The target shrunk to the picture's proportions and centred; the target itself when the
// picture has its exact size or no size.
TEdges FitPictureRect(const TEdges& Target, QSize Picture);

// What an object file is drawn as, by its upper-case extension; ViewerCode (-1: none) counts
// only for a name without extension and is read through the callback only then.
enum class TObjectFileKind { Nothing, Jpeg, Bitmap, Gif, Png, RichText, Flash, Avi, Video, ThreeD, Sound };
TObjectFileKind ObjectFileKindOf(const QString& Path, const std::function<int()>& ViewerCode);

// The placeholder captions, in this order: video, Flash, 3D, sound.
extern const QString PlaceholderCaptions[4];
enum TPlaceholderCaption { pcVideo = 0, pcFlash = 1, pc3D = 2, pcSound = 3 };

// The placeholder's rectangles for target T (edges) and a caption of CaptionLength letters.
struct TPlaceholderLayout {
  TEdges Inner;        // T shrunk by min(width, height) div 12
  int CaptionHeight;   // T's width div the caption's length, at most the maximum caption height
  TEdges CaptionBand;  // the inner rectangle down to Top + 2 x the caption height
  TEdges Description;  // the inner rectangle from there
};
TPlaceholderLayout ComputePlaceholderLayout(const TEdges& Target, int CaptionLength, int MaxCaptionHeight);

// The largest font height from Max downwards (each step lowers it by round(15 %), at least 1)
// for which Measure(height) fits Box (width at most its width, height at most its height - 3);
// 0 when it falls below Min first.
int FitFontHeight(int Max, int Min, QSize Box, const std::function<QSize(int Height)>& Measure);

// A pixel of a Flash frame is content unless it is black or the background colour.
bool IsContentPixel(QRgb Pixel);
// The box of content found along the middle row and column (both ends inclusive); a line
// without content leaves that side at the edge.
QRect ContentBox(const QImage& Picture);
// The picture cut to its content box; unchanged when the box is the whole picture.
QImage CropToContent(const QImage& Picture);

// True when 101 pixels at positions drawn from Random (x = Random() % width, y = Random() %
// height), the upper half of the middle column and the left half of the middle row are all
// black. Stops at the first pixel that is not.
bool IsBlankVideoFrame(const QImage& Frame, const std::function<std::uint32_t()>& Random);
