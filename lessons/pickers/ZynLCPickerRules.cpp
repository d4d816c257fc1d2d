#include "ZynLCPickerRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kContainerMargin = 11;
constexpr int kContainerBottomGap = 44;
constexpr int kSideGap = 50;
constexpr int kCaptionTop = 22;
constexpr int kNameGap = 11;
constexpr int kNavigatorGap = 7;
constexpr int kDesignerBottomGap = 20;
constexpr int kDesignerTopGap = 10;
constexpr int kButtonBottomGap = 11;
constexpr int kButtonGap = 3;
constexpr int kPickerPresentation = 24;

}  // namespace

int PickerDesignerWidth(int C) {
  // C x 1.6 has the fractions .0, .2, .4, .6 and .8 only: rounding is to the nearest.
  return static_cast<int>(std::lround(static_cast<double>(C) * 800.0 / 500.0));
}

TPickerLayout LayOutPicker(QSize Client, int CaptionHeight, QSize NameLabel, int NavigatorHeight, QSize Button) {
  TPickerLayout l;
  const int w = Client.width();
  const int h = Client.height();
  const int cw = std::max(0, w - 2 * kContainerMargin);
  const int ch = std::max(0, h - kContainerBottomGap - kContainerMargin);
  l.Container = QRect(kContainerMargin, kContainerMargin, cw, ch);

  l.Caption = QRect(kSideGap, kCaptionTop, std::max(0, cw - 2 * kSideGap), CaptionHeight);
  const int nameTop = kCaptionTop + CaptionHeight + kNameGap;
  l.LessonName = QRect(QPoint(kSideGap, nameTop), NameLabel);
  const int navTop = nameTop + NameLabel.height() + kNavigatorGap;
  l.NavigatorPanel = QRect(kSideGap, navTop, std::max(0, cw - 2 * kSideGap), NavigatorHeight);

  const int navBottom = navTop + NavigatorHeight;
  const int c = std::max(0, ch - navBottom - kDesignerBottomGap);
  const int dw = PickerDesignerWidth(c);
  // Integer division truncates towards zero, as the design's div does.
  l.DesignerPanel = QRect((cw - dw) / 2, navBottom + kDesignerTopGap, dw, c);
  l.DesignerFrame = l.DesignerPanel.adjusted(-1, -1, 1, 1);
  l.Viewer = QRect(1, 1, std::max(0, dw - 2), std::max(0, c - 2));

  const int buttonTop = h - Button.height() - kButtonBottomGap;
  const int containerRight = kContainerMargin + cw;  // exclusive
  l.Cancel = QRect(QPoint(containerRight - Button.width(), buttonTop), Button);
  l.Insert = QRect(QPoint(l.Cancel.left() - kButtonGap - Button.width(), buttonTop), Button);
  return l;
}

bool LinkPickerHasValidSelection(int Selected, int ItemCount, bool MasterSelected) {
  return Selected >= 0 && Selected < ItemCount && !MasterSelected;
}

bool SlidePickerHasValidSelection(int CheckedCount) { return CheckedCount > 0; }

QString PickerEmptyNoteText(bool HasLesson, int ObjectType, bool IsTestWork) {
  if (HasLesson && ObjectType == kPickerPresentation) return QStringLiteral("В презентации отсутствуют слайды.");
  if (HasLesson && IsTestWork) return QStringLiteral("В контрольной работе отсутствуют тесты.");
  return QStringLiteral("В уроке отсутствуют слайды.");
}
