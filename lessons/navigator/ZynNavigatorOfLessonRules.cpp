#include "ZynNavigatorOfLessonRules.h"

#include <QDeadlineTimer>

#include <cmath>

QRect NavItemRect(int Index, int ScrollOffset) {
  return QRect(Index * kNavThumbWidth + Index * kNavGap + ScrollOffset, 0, kNavThumbWidth, kNavThumbHeight);
}

int NavItemAtX(int X, int ScrollOffset, int Count) {
  const int x = X - ScrollOffset;
  if (x < 0) return -1;
  const int i = x / kNavPitch;
  return i < Count && x <= kNavPitch * i + kNavThumbWidth ? i : -1;
}

int NavFirstVisibleIndex(int ScrollOffset) { return -ScrollOffset / kNavPitch; }

int NavVisibleCount(int Width) {
  if (Width <= 0) return 0;
  return (Width + Width % kNavThumbWidth) / kNavThumbWidth;
}

int NavLastVisibleOffset(int Width, int Count, bool HasList) {
  if (!HasList) return 0;
  const int visible = NavVisibleCount(Width);
  return Count >= visible ? visible : Count - 1;
}

int NavScrollTotal(int Count) { return Count * kNavThumbWidth + (Count - 1) * kNavGap - 1; }

int NavOffsetAfterLastDeleted(int ScrollOffset) {
  return ScrollOffset < -kNavThumbWidth ? ScrollOffset + kNavThumbWidth : 0;
}

int NavScrollIntoView(int Index, int ScrollOffset, int Width) {
  const QRect r = NavItemRect(Index, ScrollOffset);
  const int right = r.x() + r.width();
  if (r.x() >= 0 && right <= Width) return ScrollOffset;
  return right > Width ? ScrollOffset - (right - Width) : ScrollOffset - r.x();
}

QRgb NavTintPixel(QRgb Pixel) {
  const double g = (qRed(Pixel) + qGreen(Pixel) + qBlue(Pixel)) / 3.0 / 255.0;
  // Halves to the even neighbour, as everywhere sizes and colours are rounded.
  const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  return qRgb(round(g * 213) + 42, round(g * 156) + 99, round(g * 97) + 158);
}

QImage NavTint(const QImage& Picture) {
  QImage tinted = Picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < tinted.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
    for (int x = 0; x < tinted.width(); ++x) line[x] = NavTintPixel(line[x]);
  }
  return tinted;
}

std::uint8_t NavToolBarButtons(bool MasterCurrent, int ClipboardSource, int CurrentIndex, std::uint8_t ClipboardMode,
                               int Count) {
  std::uint8_t set = MasterCurrent ? 0 : kNavDefaultButtons;
  if (ClipboardSource >= 0 && ClipboardSource < Count) set |= kNavPaste;
  if (ClipboardSource == CurrentIndex) {
    if (ClipboardMode == kNavClipCut) set &= static_cast<std::uint8_t>(~(kNavCut | kNavPaste));
    if (ClipboardMode == kNavClipCopy) set &= static_cast<std::uint8_t>(~kNavCopy);
  } else if (ClipboardSource == CurrentIndex + 1 && ClipboardMode == kNavClipCut) {
    // Pasting a cut item right behind itself would change nothing.
    set &= static_cast<std::uint8_t>(~kNavPaste);
  }
  return set;
}

std::optional<int> NavToolBarLeft(int NavigatorLeft, int ItemLeft, int ClientWidth, int ToolBarWidth) {
  const int half = kNavThumbWidth / 2;
  if (ItemLeft < -half || ItemLeft > ClientWidth - half) return std::nullopt;
  if (ClientWidth < ItemLeft + kNavThumbWidth + ToolBarWidth) return NavigatorLeft + ItemLeft - ToolBarWidth;
  return NavigatorLeft + ItemLeft + kNavThumbWidth;
}

QRect NavNumberMarkRect(const QRect& Thumb, bool Master) {
  const int right = Thumb.x() + Thumb.width();
  const int bottom = Thumb.y() + Thumb.height();
  const int left = right - 17 - (Master ? kNavMasterMarkExtra : 0);
  return QRect(QPoint(left, bottom - 17), QPoint(right - 2, bottom - 2));
}

QRect NavCheckBoxRect(const QRect& Thumb, int BitmapWidth) {
  const int bottom = Thumb.y() + Thumb.height();
  return QRect(Thumb.x() + (kNavThumbWidth - BitmapWidth) / 2, bottom + 3, BitmapWidth, 18);
}

int NavOrderOfPosition(int Position, bool HasMaster) { return HasMaster ? Position : Position + 1; }

TZynNavigatorHintTiming::TZynNavigatorHintTiming() : Clock([] { return QDeadlineTimer::current().deadline(); }) {
  HiddenAt = Clock();
}
