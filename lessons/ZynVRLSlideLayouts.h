#pragma once

#include <QString>
#include <Varnel.hh>

// The lesson's design space, the 19 slide layouts and the names of the ten test kinds. Every
// rectangle of a slide or a test is measured in this space; views scale it.

constexpr int DesignWidth = 800;
constexpr int DesignHeight = 500;

constexpr int SlideLayoutCount = 19;
constexpr int SlideLayoutSlots = 9;
constexpr int TestKindCount = 10;

// Row = layout number, column = slot number, both from 1 (row and column 0 unused). A layout's
// positions are its slots up to the first empty rectangle.
extern const TRect SlideLayoutRects[SlideLayoutCount + 1][SlideLayoutSlots + 1];

// Index = layout number 1..19; empty for anything else.
QString SlideLayoutName(int Layout);
// Index = kind code 1..10; empty for anything else.
QString TestKindName(int Kind);

// The test kinds that offer two view types.
inline constexpr int TestKindsWithViewTypes[] = {2, 3, 6, 7, 10};
bool IsTestKindWithViewTypes(int Kind);

inline bool IsEmptyRect(const TRect& R) { return R.Left == 0 && R.Top == 0 && R.Right == 0 && R.Bottom == 0; }
inline bool operator==(const TRect& A, const TRect& B) {
  return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}
