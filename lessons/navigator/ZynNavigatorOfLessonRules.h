#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The lesson navigator strip's geometry, colours and toolbar rules as plain functions, so that
// they are checked without a screen. Rectangles are those of the client area; the strip scrolls
// by a ScrollOffset of 0 or below.

inline constexpr int kNavThumbWidth = 132;
inline constexpr int kNavThumbHeight = 84;
inline constexpr int kNavGap = 3;
inline constexpr int kNavPitch = kNavThumbWidth + kNavGap;
inline constexpr int kNavMarkBox = 16;
inline constexpr int kNavToolBarMargin = 3;
inline constexpr int kNavCheckStrip = 20;
inline constexpr int kNavCheckGrow = 18;
// The master slide's number mark reaches this much further left.
inline constexpr int kNavMasterMarkExtra = 80;

// Toolbar button bits.
inline constexpr std::uint8_t kNavCut = 0x02;
inline constexpr std::uint8_t kNavCopy = 0x04;
inline constexpr std::uint8_t kNavPaste = 0x08;
inline constexpr std::uint8_t kNavDelete = 0x10;
inline constexpr std::uint8_t kNavDefaultButtons = kNavCut | kNavCopy | kNavDelete;

// Clipboard modes.
inline constexpr std::uint8_t kNavClipNone = 0;
inline constexpr std::uint8_t kNavClipCut = 1;
inline constexpr std::uint8_t kNavClipCopy = 2;
inline constexpr std::uint8_t kNavClipDeleting = 4;

// Item Index's thumbnail: 132 x 84 at Index times the pitch, moved by ScrollOffset.
QRect NavItemRect(int Index, int ScrollOffset);
// The item under client x, -1 for none: the gaps between thumbnails belong to no item, nor do
// points left of the strip's start.
int NavItemAtX(int X, int ScrollOffset, int Count);
int NavFirstVisibleIndex(int ScrollOffset);
int NavVisibleCount(int Width);
// How many items past the first visible one are painted: VisibleCount when the list holds at
// least that many, else the item count - 1; 0 without a current list.
int NavLastVisibleOffset(int Width, int Count, bool HasList);
// The scroll bar's total: n thumbnails with the gaps between them, less one.
int NavScrollTotal(int Count);
// ScrollOffset after the last item was deleted: back by a thumbnail, or to 0 when that is less.
int NavOffsetAfterLastDeleted(int ScrollOffset);
// The offset that brings a thumbnail fully into a client of Width (unchanged when it is inside).
int NavScrollIntoView(int Index, int ScrollOffset, int Width);

// The blue monochrome of a colour: black to (42, 99, 158), white to white.
QRgb NavTintPixel(QRgb Pixel);
QImage NavTint(const QImage& Picture);

// The toolbar buttons on offer for the current item.
std::uint8_t NavToolBarButtons(bool MasterCurrent, int ClipboardSource, int CurrentIndex, std::uint8_t ClipboardMode,
                               int Count);
// The toolbar's left in the navigator's parent, none when the current item is too far out of
// sight. ItemLeft is the item's left in the client, NavigatorLeft the navigator's in its parent.
std::optional<int> NavToolBarLeft(int NavigatorLeft, int ItemLeft, int ClientWidth, int ToolBarWidth);

// The number mark's box at the thumbnail's bottom right; the master slide's is wider.
QRect NavNumberMarkRect(const QRect& Thumb, bool Master);
// The check box below a thumbnail for a bitmap of BitmapWidth.
QRect NavCheckBoxRect(const QRect& Thumb, int BitmapWidth);
// The order an item at Position carries: 1 for the first lesson item, after a leading master slide.
int NavOrderOfPosition(int Position, bool HasMaster);

// When the strip's hint may show: with a text, once the mouse rested RestMs since the hint was
// hidden; it is checked again every RecheckMs. The clock is injectable for tests.
struct TZynNavigatorHintTiming {
  static constexpr std::int64_t RestMs = 500;
  static constexpr int RecheckMs = 500;
  static constexpr int HideMs = 5000;
  static constexpr int MaxWidth = 200;

  TZynNavigatorHintTiming();
  void Hidden() { HiddenAt = Clock(); }
  bool CanShow(const QString& Text) const { return !Text.isEmpty() && Clock() - HiddenAt >= RestMs; }

  std::function<std::int64_t()> Clock;
  std::int64_t HiddenAt = 0;
};
