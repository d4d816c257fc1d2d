#include "ZynLCTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLCContinueSequenceItemContainer.h"
#include "ZynScrollLIIOContainer.h"

#include <QLabel>

#include <cmath>

TZynLCContinueSequenceTestItemsBox::TZynLCContinueSequenceTestItemsBox(QWidget* Owner)
    : TZynLCCommonLessonTestItemsBox(Owner) {
  ApplyColourScheme(this, VioletScheme);
  CreateBitmap();
  BorderChanged();
}

TZynLCContinueSequenceTestItemsBox::~TZynLCContinueSequenceTestItemsBox() = default;

void TZynLCContinueSequenceTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) {
  TZynLCCommonLessonTestItemsBox::SetTestModel(Model);
  model_ = dynamic_cast<TZynVRLLessonTestContinueSequence*>(Model);
}

TZynVRLLessonItems TZynLCContinueSequenceTestItemsBox::GetItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLCContinueSequenceItemContainer*>(item)) result.push_back(row->ItemPtr());
  return result;
}

TZynLCLTCommonItemContainer* TZynLCContinueSequenceTestItemsBox::CreateItem() {
  auto* item = new TZynLCContinueSequenceItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetBorderInset(2);
  item->SetShowBitmap(false);
  item->SetShadow(false);
  return item;
}

TZynLCContinueSequenceItemContainer* TZynLCContinueSequenceTestItemsBox::CreateNewItem() {
  TZynVRLLessonItemPtr lessonItem = CreateNewLessonItem();
  if (!lessonItem) return nullptr;
  lessonItem->Reserved = 0;
  auto* item = static_cast<TZynLCContinueSequenceItemContainer*>(CreateItem());
  item->SetItem(lessonItem);
  const QPointer<TZynLCContinueSequenceTestItemsBox> self(this);
  item->OnHiddenChange = [self](TZynLCLTCommonItemContainer* Sender) {
    if (self) self->ItemHiddenClicked(qobject_cast<TZynLCContinueSequenceItemContainer*>(Sender));
  };
  return item;
}

void TZynLCContinueSequenceTestItemsBox::DoLoad() {
  if (!model_) return;
  {
    const TFlagOff loading(TrackChanges);
    const QPointer<TZynLCContinueSequenceTestItemsBox> self(this);
    for (const TZynVRLLessonItemPtr& lessonItem : model_->Items) {
      auto* item = static_cast<TZynLCContinueSequenceItemContainer*>(CreateItem());
      item->SetItem(lessonItem);
      item->OnHiddenChange = [self](TZynLCLTCommonItemContainer* Sender) {
        if (self) self->ItemHiddenClicked(qobject_cast<TZynLCContinueSequenceItemContainer*>(Sender));
      };
      items_.push_back(item);
    }
    UpdateItemsFrom(0);
  }
  ApplyHiddenStates();
  CreateItemPalette();
}

void TZynLCContinueSequenceTestItemsBox::ApplyHiddenStates() {
  const TFlagOff applying(TrackChanges);
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLCContinueSequenceItemContainer*>(item); row && row->Item() && row->Item()->Reserved < 0)
      row->SetHidden(true);
}

void TZynLCContinueSequenceTestItemsBox::ItemHiddenClicked(TZynLCContinueSequenceItemContainer* Container) {
  if (!TogglesEnabled || !Container) return;
  const int index = IndexOfItem(Container);
  if (index >= 0) ToggleItemHidden(index);
}

void TZynLCContinueSequenceTestItemsBox::ToggleItemHidden(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  auto* row = qobject_cast<TZynLCContinueSequenceItemContainer*>(items_[Index]);
  if (!row || !row->Item()) return;
  const TFlagOff toggling(TogglesEnabled);
  row->Item()->Reserved = row->Hidden() ? -1 : 0;
  if (TrackChanges) {
    row->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeAnswers;
  }
}

void TZynLCContinueSequenceTestItemsBox::DoInsertNewItem(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  TZynLCContinueSequenceItemContainer* item = CreateNewItem();
  if (!item) return;
  items_.insert(items_.begin() + Index + 1, item);
  if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemInserted;
  UpdateItemsFrom(0);
  HandNewPart(item->ItemPart());
}

void TZynLCContinueSequenceTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) {
    if (Item == SelectedItem()) DeselectForRemoval(Item);
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLCContinueSequenceTestItemsBox::UpdateItemsFrom(int Start) {
  if (TrackChanges && WritesModel()) {
    for (int i = std::max(Start, 0); i < ItemCount(); ++i)
      if (auto* row = qobject_cast<TZynLCContinueSequenceItemContainer*>(items_[i]);
          row && row->Item() && Renumber(row->Item()->Number, i))
        row->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  }
  TZynLCCommonLessonTestItemsBox::UpdateItemsFrom(Start);
}

QSize TZynLCContinueSequenceTestItemsBox::GridItemSize() const {
  return QSize(static_cast<int>(std::lround(150 * Scale())), static_cast<int>(std::lround(84 * Scale())));
}

QSize TZynLCContinueSequenceTestItemsBox::CalcItemSize(int Width, int Height) {
  if (ModelViewType() != 2) return TZynLCCommonLessonTestItemsBox::CalcItemSize(Width / 2, Height);
  return CalcGridItemSize(ItemCount(), Width, Height, GridItemSize(), GetColumnSpacing(), GetItemSpacing(),
                          ScrollBarWidth())
      .ItemSize;
}

void TZynLCContinueSequenceTestItemsBox::LayoutItems() {
  if (ModelViewType() != 2) {
    TZynLCCommonLessonTestItemsBox::LayoutItems();
    return;
  }
  if (!items_.empty()) {
    const QSize size = GetItemSize();
    const QSize client = ClientSize();
    const int columnGap = GetColumnSpacing();
    const int rowGap = GetItemSpacing();
    const int perRow = size.width() + columnGap < 1 ? 0 : (client.width() + columnGap) / (size.width() + columnGap);
    if (perRow > 0) {
      const int count = ItemCount();
      const int used = std::min(count, perRow);
      const int rows = (count + perRow - 1) / perRow;
      const int left = (client.width() + columnGap - (size.width() + columnGap) * used) / 2;
      const int topMargin = std::max((client.height() + rowGap - rows * (size.height() + rowGap)) / 2, 0);
      // Scrolled content stays where the bar says, as in the other layouts.
      int position = 0;
      const int top = topMargin - (GetScrollPosition(position) ? position : 0);
      for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        items_[i]->setGeometry(left + column * (size.width() + columnGap), top + row * (size.height() + rowGap),
                               size.width(), size.height());
      }
    }
    if (ScrollBar()) {
      ScrollBar()->SetSmallChange(size.height() + rowGap);
      ScrollBar()->SetLargeChange(size.height() + rowGap);
    }
  }
  if (ClientArea()) ClientArea()->UpdateScrollRange();
}

QSize TZynLCContinueSequenceTestItemsBox::AdjustBoxSize(int Width, int Height, double Scale) {
  if (Mode() == 0 || ModelViewType() != 2) return TZynLCCommonLessonTestItemsBox::AdjustBoxSize(Width, Height, Scale);
  SetScale(Scale);
  const QSize border = size() - ClientSize();
  return QSize(Width, GridBoxHeight(ItemCount(), Width, Height, border.width(), border.height(), GridItemSize(),
                                    GetColumnSpacing(), GetItemSpacing(), ScrollBarWidth()));
}
