#pragma once

#include <QImage>

#include <Varnel.hh>

#include "ZynQuickSort.h"
#include "ZynVRLLessonItem.h"

#include <cstdint>
#include <memory>
#include <vector>

// The model of one lesson item (slide or test), built from its server object, kept in the
// lesson-objects pool and shared by the navigator strip, the editor, the loaders and the
// thumbnails. A model is built on one thread and afterwards used on the main thread only; it
// takes no lock of its own.
class TZynVRLLessonST {
 public:
  virtual ~TZynVRLLessonST() = default;
  TZynVRLLessonST(const TZynVRLLessonST&) = delete;
  TZynVRLLessonST& operator=(const TZynVRLLessonST&) = delete;

  // The key under which the pool keeps the model: the server object's object key.
  virtual std::int32_t GetID();
  // Every item array the model holds.
  virtual void GetItemLists(TZynVRLLessonItemLists& Lists);
  virtual void SetItemLists(const TZynVRLLessonItemLists& Lists);
  // Takes the item out of every list (it is not freed: whoever holds it keeps it).
  virtual void RemoveItem(const TZynVRLLessonItemPtr& Item);

  std::uint8_t ChangeFlags = 0;
  QImage Preview;  // null: none
  bool PreviewRead = false;
  std::int32_t Key = -1;

 protected:
  TZynVRLLessonST() = default;
  // Key when known, else the object's key (0 without an object), read once.
  std::int32_t KeyOf(IBaseObject_ptr Object);
};

using TZynVRLLessonSTPtr = std::shared_ptr<TZynVRLLessonST>;

class TZynVRLLessonSlide : public TZynVRLLessonST {
 public:
  // Keeps the object and reads its placed objects (server calls).
  explicit TZynVRLLessonSlide(ILessonSlide_ptr SlideObject);

  std::int32_t GetID() override;
  void GetItemLists(TZynVRLLessonItemLists& Lists) override;
  void SetItemLists(const TZynVRLLessonItemLists& Lists) override;
  void RemoveItem(const TZynVRLLessonItemPtr& Item) override;

  // One item per placed object, in the server's order.
  void ReadItems();
  void ClearItems() { Items.clear(); }

  ILessonSlide_var SlideObject;
  TZynVRLLessonItems Items;
  std::int32_t LayoutNumber = -1;
};

class TZynVRLLessonSlidePattern : public TZynVRLLessonSlide {
 public:
  explicit TZynVRLLessonSlidePattern(ILessonSlidePattern_ptr PatternObject);
  ILessonSlidePattern_var PatternObject;
};

class TZynVRLLessonMasterSlide : public TZynVRLLessonSlide {
 public:
  explicit TZynVRLLessonMasterSlide(ILessonMasterSlide_ptr MasterObject);
  ILessonMasterSlide_var MasterObject;
};

bool IsModelChanged(const TZynVRLLessonST* Model);
// The model as a slide (patterns and master slides included), else nullptr.
TZynVRLLessonSlide* AsSlideModel(TZynVRLLessonST* Model);
// The layout number, read once from the server; -1 without a slide object.
std::int32_t GetSlideLayoutNumber(TZynVRLLessonSlide* Slide);
// A null Bitmap drops the preview; otherwise the model keeps a copy. Either way it counts as read.
void SetModelPreview(TZynVRLLessonST* Model, const QImage* Bitmap);

using TLessonVariantList = std::vector<ILessonVariant_var>;

// Orders a lesson's variants by their numbers, ascending.
class TVariantSort : public TQuickSort {
 public:
  // Reads each variant's number once (server calls), then sorts.
  void Sort(TLessonVariantList& Variants);

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;

 private:
  TLessonVariantList* Variants_ = nullptr;
  std::vector<std::int32_t> Numbers_;
};
