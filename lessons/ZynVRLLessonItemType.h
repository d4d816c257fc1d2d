#pragma once

#include <QString>

#include <Varnel.hh>

#include <cstdint>
#include <memory>
#include <vector>

// A kind of lesson item that can be created: a slide of one layout or a test of one kind.
class TZynVRLLessonItemType {
 public:
  TZynVRLLessonItemType(bool IsSlide, std::int32_t Number, QString Name)
      : IsSlide(IsSlide), Number(Number), Name(std::move(Name)) {}
  virtual ~TZynVRLLessonItemType() = default;

  bool IsSlide;
  std::int32_t Number;  // layout number 1..19 for slides, kind code 1..10 for tests
  QString Name;
};

// One position of a layout: its rectangle and its number, counted from 1.
struct TZynVRLLessonSlidePosition {
  TRect Rect;
  std::int32_t Number;
};
using TZynVRLLessonSlidePositions = std::vector<TZynVRLLessonSlidePosition>;

class TZynVRLLessonSlideType : public TZynVRLLessonItemType {
 public:
  // Layout 1..19; the name comes from the layout table.
  explicit TZynVRLLessonSlideType(std::int32_t Layout);

  // The layout's positions (built on the first call, then the same array).
  const TZynVRLLessonSlidePositions& GetPositions();
  std::int32_t LayoutNumber() const { return Number; }

 private:
  TZynVRLLessonSlidePositions Positions_;
  bool PositionsBuilt_ = false;
};

using TZynVRLLessonSlideTypes = std::vector<std::shared_ptr<TZynVRLLessonSlideType>>;

// The item type of a test kind (1..10; other codes keep an empty name).
TZynVRLLessonItemType TestItemType(std::int32_t Kind);
