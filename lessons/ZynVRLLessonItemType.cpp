#include "ZynVRLLessonItemType.h"

#include "ZynVRLSlideLayouts.h"

TZynVRLLessonSlideType::TZynVRLLessonSlideType(std::int32_t Layout)
    : TZynVRLLessonItemType(true, Layout, SlideLayoutName(Layout)) {}

const TZynVRLLessonSlidePositions& TZynVRLLessonSlideType::GetPositions() {
  if (!PositionsBuilt_) {
    if (Number >= 1 && Number <= SlideLayoutCount) {
      for (int n = 1; n <= SlideLayoutSlots && !IsEmptyRect(SlideLayoutRects[Number][n]); ++n)
        Positions_.push_back({SlideLayoutRects[Number][n], n});
    }
    PositionsBuilt_ = true;
  }
  return Positions_;
}

TZynVRLLessonItemType TestItemType(std::int32_t Kind) { return TZynVRLLessonItemType(false, Kind, TestKindName(Kind)); }
