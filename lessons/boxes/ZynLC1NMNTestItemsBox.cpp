#include "ZynLCTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "TalCRButton.h"
#include "ZynLC1NItemContainer.h"
#include "ZynScrollLIIOContainer.h"

#include "frmZynLCLIIOContainerControl.h"

TZynLC1NMNTestItemsBox::TZynLC1NMNTestItemsBox(QWidget* Owner) : TZynLCCommonLessonTestItemsBox(Owner) {
  ApplyColourScheme(this, GreenScheme);
  // The side picture is this class's: loaded again now that the class is complete.
  CreateBitmap();
  BorderChanged();
}

TZynLC1NMNTestItemsBox::~TZynLC1NMNTestItemsBox() = default;

void TZynLC1NMNTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) {
  TZynLCCommonLessonTestItemsBox::SetTestModel(Model);
  model_ = dynamic_cast<TZynVRLCommonLessonTest1NMN*>(Model);
}

TZynVRLLessonItems TZynLC1NMNTestItemsBox::GetItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLC1NItemContainer*>(item)) result.push_back(row->ItemPtr());
  return result;
}

TZynLCLTCommonItemContainer* TZynLC1NMNTestItemsBox::CreateItem() {
  auto* item = new TZynLC1NItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this, singleChoice_);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, GreenScheme);
  item->SetShowBitmap(false);
  item->SetShadow(false);
  const QPointer<TZynLC1NMNTestItemsBox> self(this);
  item->SetOnMarkChange([self](TZynLCLTCommonItemContainer* Sender) {
    if (self) self->ItemMarkClicked(qobject_cast<TZynLC1NItemContainer*>(Sender));
  });
  return item;
}

TZynLC1NItemContainer* TZynLC1NMNTestItemsBox::CreateNewItem() {
  TZynVRLLessonItemPtr lessonItem = CreateNewLessonItem();
  if (!lessonItem) return nullptr;
  auto* item = static_cast<TZynLC1NItemContainer*>(CreateItem());
  if (!singleChoice_) {
    item->AnswerValue = -1;
    lessonItem->Number = -1;
  }
  item->SetItem(lessonItem);
  return item;
}

std::int32_t TZynLC1NMNTestItemsBox::GetFreeOrderNumber() {
  std::vector<std::int32_t> numbers;
  for (const TZynVRLLessonItemPtr& item : GetItems()) numbers.push_back(item ? item->Number : -1);
  return FreeOrderNumber(numbers);
}

void TZynLC1NMNTestItemsBox::DoInsertNewItem(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  const std::int32_t number = GetFreeOrderNumber();
  TZynLC1NItemContainer* item = CreateNewItem();
  // No placed object could be made: nothing to insert.
  if (!item) return;
  items_.insert(items_.begin() + Index + 1, item);
  if (model_) {
    // The model keeps the box's order, so that a later removal by position takes this item.
    auto& answers = model_->AnswerItems;
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(Index) + 1, answers.size());
    answers.insert(answers.begin() + static_cast<std::ptrdiff_t>(at), item->ItemPtr());
    model_->ChangeFlags |= TestChangeItemInserted;
    item->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeAttach;
    // A new many-of-many variant stays wrong (-1), as its unmarked marker shows.
    if (singleChoice_) item->Item()->Number = number;
  }
  UpdateItemsFrom(0);
  HandNewPart(item->ItemPart());
}

void TZynLC1NMNTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  const int index = IndexOfItem(Item);
  if (index >= 0 && Item == SelectedItem()) {
    DeselectForRemoval(Item);
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
  }
  if (index >= 0) {
    auto* row = qobject_cast<TZynLC1NItemContainer*>(Item);
    const TZynVRLLessonItemPtr lessonItem = row ? row->ItemPtr() : nullptr;
    if (singleChoice_ && lessonItem && RightAnswerNumber != 0 && lessonItem->Number == RightAnswerNumber) {
      // The right answer goes with its item: none is right until the teacher marks one.
      RightAnswerNumber = 0;
      if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeAnswers;
    }
    if (model_) {
      auto& answers = model_->AnswerItems;
      const auto it = std::find(answers.begin(), answers.end(), lessonItem);
      if (it != answers.end())
        answers.erase(it);
      else if (index < static_cast<int>(answers.size()))
        answers.erase(answers.begin() + index);
      model_->ChangeFlags |= TestChangeItemRemoved;
      UpdateItemsFrom(index);
    }
    if (SelectedIndex == index) SelectedIndex = -1;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLC1NMNTestItemsBox::DoLoad() {
  if (!model_) return;
  for (const TZynVRLLessonItemPtr& answer : model_->AnswerItems) {
    auto* item = static_cast<TZynLC1NItemContainer*>(CreateItem());
    item->SetItem(answer);
    item->AnswerValue = -1;
    items_.push_back(item);
  }
  UpdateItemsFrom(0);
  LoadRightAnswers();
  CreateItemPalette();
}

void TZynLC1NMNTestItemsBox::LoadRightAnswers() {
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLC1NItemContainer*>(item); row && row->Item()) row->AnswerValue = row->Item()->Number;
  if (Mode() != 0 && Mode() != 2) return;
  const TFlagOff loading(Loaded);
  if (singleChoice_) {
    if (auto* one = dynamic_cast<TZynVRLLessonTest1N*>(model_)) {
      for (TZynLCLTCommonItemContainer* item : items_) {
        auto* row = qobject_cast<TZynLC1NItemContainer*>(item);
        if (row && row->Item() && row->Item()->Number == one->Answer) {
          row->SetMarked(true);
          break;
        }
      }
    }
  } else if (model_) {
    for (TZynLCLTCommonItemContainer* item : items_)
      if (auto* row = qobject_cast<TZynLC1NItemContainer*>(item); row && row->Item()) row->SetMarked(row->Item()->Number >= 0);
  }
}

void TZynLC1NMNTestItemsBox::ItemMarkClicked(TZynLC1NItemContainer* Container) {
  if (!MarkHandling || !Container) return;
  const int index = IndexOfItem(Container);
  if (index >= 0) SetRightAnswer(index);
}

void TZynLC1NMNTestItemsBox::SetRightAnswer(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  auto* target = qobject_cast<TZynLC1NItemContainer*>(items_[Index]);
  if (!target) return;
  const bool handling = MarkHandling;
  MarkHandling = false;
  const bool tracked = Loaded && Mode() == 0;
  if (singleChoice_) {
    for (TZynLCLTCommonItemContainer* item : items_)
      if (auto* row = qobject_cast<TZynLC1NItemContainer*>(item); row && row != target && row->Marked()) row->SetMarked(false);
    target->SetMarked(true);
    if (tracked && target->Item()) {
      RightAnswerNumber = target->Item()->Number;
      target->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
    }
    SelectedIndex = Index;
  } else {
    target->AnswerValue = target->Marked() ? 1 : -1;
    if (tracked && target->Item()) target->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  }
  if (tracked)
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeAnswers;
  MarkHandling = handling;
}

std::uint8_t TZynLC1NMNTestItemsBox::GetEditorPaletteButtons() {
  std::uint8_t buttons = TZynLCCommonLessonTestItemsBox::GetEditorPaletteButtons();
  if (TestModel() && ItemCount() > 9) buttons &= ~TfrmZynLCLIIOContainerControl::pbAddAnswerVariant;
  return buttons;
}

QSize TZynLC1NMNTestItemsBox::CalcItemSize(int Width, int Height) {
  if (ModelViewType() != 2) return TZynLCCommonLessonTestItemsBox::CalcItemSize(Width, Height);
  const int count = ItemCount();
  if (count == 0) return QSize(Width, 0);
  const int areaHeight = ClientArea() ? ClientArea()->height() : Height;
  return QSize(std::max((Width - (count - 1) * GetColumnSpacing()) / count, 0), std::max(areaHeight, 0));
}

void TZynLC1NMNTestItemsBox::LayoutItems() {
  if (ModelViewType() != 2) {
    if (!items_.empty()) TZynLCCommonLessonTestItemsBox::LayoutItems();
    return;
  }
  if (items_.empty()) return;
  const QSize size = GetItemSize();
  int position = 0;
  const int top = GetScrollPosition(position) ? -position : 0;
  int left = 0;
  for (TZynLCLTCommonItemContainer* item : items_) {
    item->setGeometry(left, top, size.width(), size.height());
    left += size.width() + GetColumnSpacing();
  }
}
