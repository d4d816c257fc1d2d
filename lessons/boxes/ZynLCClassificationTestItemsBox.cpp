#include "ZynLCTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLCClassificationItemContainer.h"
#include "ZynScrollLIIOContainer.h"

#include "ZynLCLIEditor.h"

#include "frmZynLCLILiteContainerControl.h"

#include <cmath>

TZynLCClassificationTestItemsBox::TZynLCClassificationTestItemsBox(QWidget* Owner)
    : TZynLCCommonLessonTestItemsBox(Owner) {
  ApplyColourScheme(this, VioletScheme);
}

TZynLCClassificationTestItemsBox::~TZynLCClassificationTestItemsBox() = default;

void TZynLCClassificationTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) {
  TZynLCCommonLessonTestItemsBox::SetTestModel(Model);
  model_ = dynamic_cast<TZynVRLLessonTestClassificationComparison*>(Model);
}

TZynVRLLessonItems TZynLCClassificationTestItemsBox::GetClassItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLCClassificationItemContainer*>(item)) result.push_back(row->ClassItem);
  return result;
}

TZynVRLLessonItems TZynLCClassificationTestItemsBox::GetMemberItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLCClassificationItemContainer*>(item))
      result.insert(result.end(), row->Members.begin(), row->Members.end());
  return result;
}

TZynLCLTCommonItemContainer* TZynLCClassificationTestItemsBox::CreateItem() {
  auto* item = new TZynLCClassificationItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShowBorder(true);
  item->SetShadow(false);
  item->SetBorderInset(2);
  return item;
}

TZynLCClassificationItemContainer* TZynLCClassificationTestItemsBox::CreateClassItem() {
  TZynVRLLessonItemPtr classItem = CreateNewLessonItem();
  TZynVRLLessonItemPtr first = CreateNewLessonItem();
  TZynVRLLessonItemPtr second = CreateNewLessonItem();
  if (!classItem || !first || !second) return nullptr;
  auto* row = static_cast<TZynLCClassificationItemContainer*>(CreateItem());
  row->ClassItem = std::move(classItem);
  row->Members = {std::move(first), std::move(second)};
  return row;
}

void TZynLCClassificationTestItemsBox::DoLoad() {
  if (!model_) return;
  {
    const TFlagOff loading(Loaded);
    TZynVRLLessonItems classes = model_->Items;
    SortAnswerItems(classes);
    for (const TZynVRLLessonItemPtr& classItem : classes) {
      if (!classItem) continue;
      auto* row = static_cast<TZynLCClassificationItemContainer*>(CreateItem());
      row->ClassItem = classItem;
      for (const TZynVRLLessonItemPtr& member : model_->ComparableItems)
        if (member && member->Number == classItem->Number) row->Members.push_back(member);
      items_.push_back(row);
    }
    UpdateItemsFrom(0);
  }
  CreateItemPalette();
}

void TZynLCClassificationTestItemsBox::DoInsertNewItem(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  TZynLCClassificationItemContainer* row = CreateClassItem();
  if (!row) return;
  row->ClassItem->Reserved = 1;
  for (const TZynVRLLessonItemPtr& member : row->Members) member->Reserved = -1;
  items_.insert(items_.begin() + Index + 1, row);
  row->SetupParts();
  UpdateItemsFrom(0);
  if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemInserted;
  HandNewPart(row->ClassPart());
  for (TZynScrollLIIOContainer* part : row->MemberParts()) HandNewPart(part);
}

void TZynLCClassificationTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0 && Item == SelectedItem()) {
    DeselectForRemoval(Item);
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLCClassificationTestItemsBox::InsertAfterSelected(QObject* Sender) {
  if (!Sender) return;
  if (Sender == ItemPalette()) {
    TZynLCCommonLessonTestItemsBox::InsertAfterSelected(Sender);
  } else if (qobject_cast<TfrmZynLCLIIOContainerControl*>(Sender)) {
    InsertMember();
  }
}

void TZynLCClassificationTestItemsBox::RemoveSelected(QObject* Sender) {
  if (!Sender) return;
  if (Sender == ItemPalette()) {
    TZynLCCommonLessonTestItemsBox::RemoveSelected(Sender);
  } else if (qobject_cast<TfrmZynLCLIIOContainerControl*>(Sender)) {
    RemoveMember();
  }
}

int TZynLCClassificationTestItemsBox::IndexOfSelectedMember() const {
  auto* row = qobject_cast<TZynLCClassificationItemContainer*>(SelectedItem());
  if (!row || !Editor() || !Editor()->SelectedContainer()) return -1;
  const TZynVRLLessonItem* selected = Editor()->SelectedContainer()->Item();
  if (!selected) return -1;
  for (std::size_t i = 0; i < row->Members.size(); ++i)
    if (row->Members[i].get() == selected) return static_cast<int>(i);
  return -1;
}

void TZynLCClassificationTestItemsBox::InsertMember() {
  auto* row = qobject_cast<TZynLCClassificationItemContainer*>(SelectedItem());
  if (row) {
    const int m = IndexOfSelectedMember();
    if (m >= 0 && m < static_cast<int>(row->Members.size())) {
      if (TZynVRLLessonItemPtr member = CreateNewLessonItem()) {
        member->Reserved = -1;
        row->Members.insert(row->Members.begin() + m + 1, member);
        row->SetupParts();
        UpdateItemsFrom(0);
        if (Editor()) Editor()->SelectContainer(nullptr);
        if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemInserted;
        HandNewPart(row->MemberPartOf(member.get()));
      }
    }
  }
  UpdatePaletteButtons();
}

void TZynLCClassificationTestItemsBox::RemoveMember() {
  auto* row = qobject_cast<TZynLCClassificationItemContainer*>(SelectedItem());
  if (row) {
    const int m = IndexOfSelectedMember();
    if (Editor()) Editor()->SelectContainer(nullptr);
    // The last member stays: a class keeps at least one.
    if (m >= 0 && row->Members.size() > 1) {
      // The member's part goes before its item.
      const TZynVRLLessonItemPtr member = row->Members[static_cast<std::size_t>(m)];
      row->FreeMemberPart(member.get());
      row->Members.erase(row->Members.begin() + m);
      row->SetupParts();
      if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
      UpdateItemsFrom(0);
    }
  }
  UpdatePaletteButtons();
}

std::uint8_t TZynLCClassificationTestItemsBox::GetEditorPaletteButtons() {
  TZynLCLTCommonItemContainer* selected = SelectedItem();
  if (!selected || !TestModel()) return 0;
  auto* row = qobject_cast<TZynLCClassificationItemContainer*>(selected);
  if (!row) return TZynLCCommonLessonTestItemsBox::GetEditorPaletteButtons();
  return row->Members.size() > 1
             ? TfrmZynLCLIIOContainerControl::pbAddAnswerVariant | TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant
             : TfrmZynLCLIIOContainerControl::pbAddAnswerVariant;
}

void TZynLCClassificationTestItemsBox::RenumberClasses(int Start) {
  if (!Loaded || !WritesModel()) return;
  for (int i = std::max(Start, 0); i < ItemCount(); ++i)
    if (auto* row = qobject_cast<TZynLCClassificationItemContainer*>(items_[i])) {
      if (row->ClassItem) row->ClassItem->Number = i;
      for (const TZynVRLLessonItemPtr& member : row->Members)
        if (member) member->Number = i;
    }
}

void TZynLCClassificationTestItemsBox::UpdateItemsFrom(int Start) {
  RenumberClasses(Start);
  TZynLCCommonLessonTestItemsBox::UpdateItemsFrom(Start);
}

void TZynLCClassificationTestItemsBox::LayoutItems() {
  if (Mode() != 0) {
    TZynLCCommonLessonTestItemsBox::LayoutItems();
    return;
  }
  const int gap = 8;
  const QSize client = ClientSize();
  int sum = 0;
  bool overflow = false;
  for (TZynLCLTCommonItemContainer* item : items_) {
    sum += item->CalcPreferredSize(client.width(), 0, Scale()).height() + gap;
    if (sum > client.height()) {
      overflow = true;
      break;
    }
  }
  const int width = std::max(overflow ? client.width() - ScrollBarWidth() : client.width(), 0);
  int position = 0;
  int top = GetScrollPosition(position) ? -position : 0;
  for (TZynLCLTCommonItemContainer* item : items_) {
    const int height = std::max(item->CalcPreferredSize(width, 0, Scale()).height(), 0);
    item->setGeometry(0, top, width, height);
    top += height + gap;
  }
  if (ScrollBar()) {
    const int step = static_cast<int>(std::lround(84 * Scale()));
    ScrollBar()->SetSmallChange(step);
    ScrollBar()->SetLargeChange(step);
  }
  if (ClientArea()) ClientArea()->UpdateScrollRange();
}
