#include "ZynVRLLessonST.h"

#include <algorithm>

std::int32_t TZynVRLLessonST::GetID() { return Key; }

void TZynVRLLessonST::GetItemLists(TZynVRLLessonItemLists& Lists) { Lists.clear(); }

void TZynVRLLessonST::SetItemLists(const TZynVRLLessonItemLists& /*Lists*/) {}

void TZynVRLLessonST::RemoveItem(const TZynVRLLessonItemPtr& Item) {
  if (!Item) return;
  TZynVRLLessonItemLists lists;
  GetItemLists(lists);
  for (TZynVRLLessonItems& list : lists) std::erase(list, Item);
  SetItemLists(lists);
}

std::int32_t TZynVRLLessonST::KeyOf(IBaseObject_ptr Object) {
  if (Key < 0) Key = CORBA::is_nil(Object) ? 0 : Object->GetObjectKey();
  return Key;
}

TZynVRLLessonSlide::TZynVRLLessonSlide(ILessonSlide_ptr SlideObject)
    : SlideObject(ILessonSlide::_duplicate(SlideObject)) {
  ReadItems();
}

std::int32_t TZynVRLLessonSlide::GetID() { return KeyOf(SlideObject); }

void TZynVRLLessonSlide::GetItemLists(TZynVRLLessonItemLists& Lists) { Lists = {Items}; }

void TZynVRLLessonSlide::SetItemLists(const TZynVRLLessonItemLists& Lists) {
  if (Lists.empty())
    Items.clear();
  else
    Items = Lists.front();
}

void TZynVRLLessonSlide::RemoveItem(const TZynVRLLessonItemPtr& Item) {
  TZynVRLLessonST::RemoveItem(Item);
  if (Item) std::erase(Items, Item);
}

void TZynVRLLessonSlide::ReadItems() {
  ClearItems();
  if (CORBA::is_nil(SlideObject)) return;
  TLIObjectSeq_var objects = SlideObject->GetLIObjects();
  for (CORBA::ULong i = 0; i < objects->length(); ++i) {
    ILIObject_ptr object = objects[i].in();
    if (CORBA::is_nil(object)) continue;
    const TLIObjectPlacement placement = object->GetPlacement();
    auto item = std::make_shared<TZynVRLLessonItem>();
    item->Number = placement.Number;
    item->Position = placement.Position;
    item->SetLIObject(object);
    Items.push_back(std::move(item));
  }
}

TZynVRLLessonSlidePattern::TZynVRLLessonSlidePattern(ILessonSlidePattern_ptr PatternObject)
    : TZynVRLLessonSlide(PatternObject), PatternObject(ILessonSlidePattern::_duplicate(PatternObject)) {}

TZynVRLLessonMasterSlide::TZynVRLLessonMasterSlide(ILessonMasterSlide_ptr MasterObject)
    : TZynVRLLessonSlide(MasterObject), MasterObject(ILessonMasterSlide::_duplicate(MasterObject)) {}

bool IsModelChanged(const TZynVRLLessonST* Model) { return Model && Model->ChangeFlags != 0; }

TZynVRLLessonSlide* AsSlideModel(TZynVRLLessonST* Model) { return dynamic_cast<TZynVRLLessonSlide*>(Model); }

std::int32_t GetSlideLayoutNumber(TZynVRLLessonSlide* Slide) {
  if (!Slide) return -1;
  if (Slide->LayoutNumber < 0 && !CORBA::is_nil(Slide->SlideObject))
    Slide->LayoutNumber = Slide->SlideObject->GetLessonSlideType();
  return Slide->LayoutNumber;
}

void SetModelPreview(TZynVRLLessonST* Model, const QImage* Bitmap) {
  if (!Model) return;
  Model->Preview = Bitmap ? Bitmap->copy() : QImage();
  Model->PreviewRead = true;
}

void TVariantSort::Sort(TLessonVariantList& Variants) {
  if (Variants.size() < 2) return;
  Variants_ = &Variants;
  Numbers_.clear();
  for (const ILessonVariant_var& variant : Variants)
    Numbers_.push_back(CORBA::is_nil(variant) ? 0 : variant->GetNumber());
  QuickSort(0, static_cast<int>(Variants.size()) - 1);
  Variants_ = nullptr;
}

int TVariantSort::Compare(int I, int J) {
  // Compared, never subtracted: a difference of two numbers can overflow.
  if (Numbers_[I] < Numbers_[J]) return -1;
  if (Numbers_[I] > Numbers_[J]) return 1;
  return 0;
}

void TVariantSort::Swap(int I, int J) {
  std::swap(Numbers_[I], Numbers_[J]);
  std::swap((*Variants_)[I], (*Variants_)[J]);
}
