#include "AnswerGeometry.h"

#include <algorithm>
#include <cmath>

int RoundHalfEven(double Value) { return int(std::nearbyint(Value)); }

QRect RectFromEdges(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

bool AnswerEditable(std::uint8_t Mode, bool HasOwner, bool IsTal) {
  if (Mode == 1) return true;
  return Mode == 0 && HasOwner && !IsTal;
}

QRect AnswerEditRect(int ClientWidth, int ClientHeight, int EditHeight) {
  const int left = RoundHalfEven(ClientWidth * 0.1);
  const int top = RoundHalfEven((ClientHeight - EditHeight) / 2.0);
  return RectFromEdges(left, top, ClientWidth - left, top + EditHeight);
}

TYesNoRects YesNoRadioRects(int ClientWidth, int ClientHeight, int YesHeight, int NoHeight) {
  constexpr int Gap = 5;
  constexpr int Width = 52;
  const int top = (ClientHeight - (YesHeight + NoHeight + Gap)) / 2;
  const int left = ClientWidth / 2;
  TYesNoRects r;
  r.Yes = QRect(left, top, Width, YesHeight);
  r.No = QRect(left, top + YesHeight + Gap, Width, NoHeight);
  return r;
}

TSelectionButtonRects SelectionButtonRects(int ClientWidth, int ClientHeight, QSize SetSize, QSize ClearSize) {
  constexpr int Gap = 3;
  TSelectionButtonRects r;
  r.Clear = QRect(QPoint(ClientWidth - ClearSize.width(), (ClientHeight - ClearSize.height()) / 2), ClearSize);
  r.Set = QRect(QPoint(r.Clear.left() - Gap - SetSize.width(), r.Clear.top()), SetSize);
  return r;
}

int ChoiceMarkerSize(bool PlayerMode) { return PlayerMode ? 17 : 13; }

int ChoiceMarkStripWidth(int Width, double Scale, bool PlayerMode) {
  const int least = RoundHalfEven((PlayerMode ? 10 : 4) * Scale) + ChoiceMarkerSize(PlayerMode);
  return std::max(RoundHalfEven(Width * 0.1), least);
}

QRect ComparisonLeftRect(int ClientWidth, int ClientHeight, double Scale) {
  const int margin = RoundHalfEven(4 * Scale);
  return RectFromEdges(margin, 0, RoundHalfEven(ClientWidth / 2.0) - margin, ClientHeight);
}

QRect ComparisonRightRect(int ClientWidth, int ClientHeight, double Scale) {
  return RectFromEdges(RoundHalfEven(ClientWidth / 2.0 + 4 * Scale), 0, ClientWidth - RoundHalfEven(4 * Scale),
                       ClientHeight);
}

QRect ClassificationClassRect(int ClientWidth, double Scale) {
  return RectFromEdges(0, 0, ClientWidth / 2 - RoundHalfEven(4 * Scale), RoundHalfEven(84 * Scale));
}

QRect ClassificationMemberRect(int ClientWidth, int Index, double Scale) {
  const int top = RoundHalfEven(Index * 88 * Scale);
  return RectFromEdges(RoundHalfEven(ClientWidth / 2.0 + 4 * Scale), top, ClientWidth,
                       top + RoundHalfEven(84 * Scale));
}

int ClassificationPreferredHeight(int BorderHeight, int Members, double X, double Scale) {
  return BorderHeight + RoundHalfEven(Members * X * (84 + 4) - 4 * Scale);
}

int SequenceNumberStripHeight(std::int32_t ViewType, double Scale) {
  return ViewType == 2 ? RoundHalfEven(Scale * 20) : 0;
}

int SequenceMarkAreaWidth(int ClientWidth, int EyeWidth) {
  return std::max(RoundHalfEven(ClientWidth * 0.08), EyeWidth + 4);
}

QRect SequenceMarkAreaRect(int ClientWidth, int ClientHeight, int EyeWidth, std::int32_t ViewType, double Scale) {
  return RectFromEdges(0, 0, SequenceMarkAreaWidth(ClientWidth, EyeWidth),
                       ClientHeight - SequenceNumberStripHeight(ViewType, Scale) - 4);
}

QRect SequenceItemPartRect(int ClientWidth, int ClientHeight, int MarkAreaWidth, std::int32_t ViewType,
                           double Scale) {
  return RectFromEdges(MarkAreaWidth, 0, ClientWidth, ClientHeight - SequenceNumberStripHeight(ViewType, Scale));
}

TInputSomeTextLayout InputSomeTextLayout(std::int32_t ViewType, int ClientWidth, int ClientHeight, double Scale,
                                         const QMargins& AreaMargins, const QMargins& AnswerMargins,
                                         int EditHeight) {
  const double a = 4 * Scale;
  TInputSomeTextLayout r;
  if (ViewType == 1) {
    r.Area = RectFromEdges(0, 0, ClientWidth, RoundHalfEven(ClientHeight - 2 * a - 37));
    const int areaWidth = r.Area.width();
    const int areaClientWidth = areaWidth - AreaMargins.left() - AreaMargins.right();
    const int areaClientHeight = r.Area.height() - AreaMargins.top() - AreaMargins.bottom();
    const int c = RoundHalfEven(areaWidth / 1.5);
    const int m = (areaWidth + c) / 2 + areaClientWidth - areaWidth;
    r.QuestionPart = RectFromEdges(m - c, 0, m, areaClientHeight);
    r.AnswerPart = RectFromEdges(0, r.Area.top() + r.Area.height() + RoundHalfEven(a), ClientWidth, ClientHeight);
    // Under the question part: its right edge taken from the area's client origin to the
    // answer part's.
    const int editRight = m + AreaMargins.left() - AnswerMargins.left();
    r.Edit = RectFromEdges(editRight - c, 0, editRight, 30);
  } else {
    const int ra = RoundHalfEven(a);
    r.Area = RectFromEdges(0, 0, ClientWidth / 2 - ra, ClientHeight);
    r.QuestionPart = RectFromEdges(0, 0, r.Area.width() - AreaMargins.left() - AreaMargins.right(),
                                   r.Area.height() - AreaMargins.top() - AreaMargins.bottom());
    r.AnswerPart = RectFromEdges(ra + ClientWidth / 2, 0, ClientWidth, ClientHeight);
    const int answerClientWidth = r.AnswerPart.width() - AnswerMargins.left() - AnswerMargins.right();
    const int answerClientHeight = r.AnswerPart.height() - AnswerMargins.top() - AnswerMargins.bottom();
    const int top = (answerClientHeight - EditHeight) / 2;
    r.Edit = RectFromEdges(2 * ra, top, answerClientWidth - 2 * ra, top + EditHeight);
  }
  return r;
}
