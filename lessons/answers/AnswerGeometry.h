#pragma once

#include <QMargins>
#include <QRect>

#include <cstdint>

// The geometry of the answer controls and of the constructor's answer item containers, as plain
// functions of sizes and scale. Rectangles are given in the client coordinates of the control
// that holds them; heights that would be negative are 0.

// Rounds halves to the even neighbour, the rounding the layout rules are written with.
int RoundHalfEven(double Value);
// The rectangle from its four edges (right and bottom exclusive); a negative extent becomes 0.
QRect RectFromEdges(int Left, int Top, int Right, int Bottom);

// Whether an answer can be changed: in the constructor (mode 0) only when there is an owner (a
// test model or question item) that is not supplied content; while the student answers (mode 1)
// always; with the answers shown (mode 2) never.
bool AnswerEditable(std::uint8_t Mode, bool HasOwner, bool IsTal);

// The answer edit of a text-input answer: a tenth of the width in from each side, vertically
// centred.
QRect AnswerEditRect(int ClientWidth, int ClientHeight, int EditHeight);

// The yes/no marks: "Да" at the horizontal middle, "Нет" 5 pixels below it, both 52 wide, the
// pair vertically centred.
struct TYesNoRects {
  QRect Yes;
  QRect No;
};
TYesNoRects YesNoRadioRects(int ClientWidth, int ClientHeight, int YesHeight, int NoHeight);

// The selection buttons: the clear button at the right edge, the set button 3 pixels left of it,
// both vertically centred.
struct TSelectionButtonRects {
  QRect Set;
  QRect Clear;
};
TSelectionButtonRects SelectionButtonRects(int ClientWidth, int ClientHeight, QSize SetSize, QSize ClearSize);

// One/many of many: the mark strip's width for a row Width wide: a tenth of it, at least the
// marker (13 in the constructor, 17 in the player) and its margin.
int ChoiceMarkStripWidth(int Width, double Scale, bool PlayerMode);
// The marker's side: 17 in the player, 13 in the constructor.
int ChoiceMarkerSize(bool PlayerMode);

// Matching: the left and the right part side by side, 4 design units from the middle and sides.
QRect ComparisonLeftRect(int ClientWidth, int ClientHeight, double Scale);
QRect ComparisonRightRect(int ClientWidth, int ClientHeight, double Scale);

// Classification: the class at the top left, its members one under the other on the right, 84
// high with a gap of 4 (design units).
QRect ClassificationClassRect(int ClientWidth, double Scale);
QRect ClassificationMemberRect(int ClientWidth, int Index, double Scale);
// The constructor's height of a class with Members members at scale X (its own Scale gives the
// last gap taken off), the non-client border included.
int ClassificationPreferredHeight(int BorderHeight, int Members, double X, double Scale);

// Continue the sequence: the height of the number strip at the bottom (view type 2 only), the
// width of the eye's strip on the left, and the item part beside it above the number strip.
int SequenceNumberStripHeight(std::int32_t ViewType, double Scale);
int SequenceMarkAreaWidth(int ClientWidth, int EyeWidth);
QRect SequenceMarkAreaRect(int ClientWidth, int ClientHeight, int EyeWidth, std::int32_t ViewType, double Scale);
QRect SequenceItemPartRect(int ClientWidth, int ClientHeight, int MarkAreaWidth, std::int32_t ViewType,
                           double Scale);

// Multiple text input: one line's question area (holding the question part) and answer part
// (holding the edit). View type 1 stacks them, the edit 30 high under the question part and as
// wide; other view types put them side by side. AreaMargins and AnswerMargins are the non-client
// margins of the question area and the answer part in the view type's border settings.
struct TInputSomeTextLayout {
  QRect Area;          // in the item container's client coordinates
  QRect QuestionPart;  // in the question area's client coordinates
  QRect AnswerPart;    // in the item container's client coordinates
  QRect Edit;          // in the answer part's client coordinates
};
TInputSomeTextLayout InputSomeTextLayout(std::int32_t ViewType, int ClientWidth, int ClientHeight, double Scale,
                                         const QMargins& AreaMargins, const QMargins& AnswerMargins,
                                         int EditHeight);
