#include "ZynLPTestItemsBoxes.h"

#include "ZynLCScrollBox.h"

#include "ZynLP1NItemContainer.h"

TZynLP1NMNTestItemsBox::TZynLP1NMNTestItemsBox(QWidget* Owner) : TZynLC1NMNTestItemsBox(Owner) {
  HasItemPalette = false;
}

TZynLP1NMNTestItemsBox::~TZynLP1NMNTestItemsBox() = default;

std::vector<std::int32_t> TZynLP1NMNTestItemsBox::GetItemNumbers() const {
  std::vector<std::int32_t> numbers;
  for (const TZynVRLLessonItemPtr& item : GetItems()) numbers.push_back(item ? item->Number : -1);
  return numbers;
}

std::vector<std::int32_t> TZynLP1NMNTestItemsBox::GetAnswerValues() const {
  std::vector<std::int32_t> values;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLC1NItemContainer*>(item)) values.push_back(row->AnswerValue);
  return values;
}

TZynLCLTCommonItemContainer* TZynLP1NMNTestItemsBox::CreateItem() {
  auto* item = new TZynLP1NItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this, SingleChoice());
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, GreenScheme);
  item->SetShowBitmap(false);
  item->SetShadow(false);
  const QPointer<TZynLP1NMNTestItemsBox> self(this);
  item->SetOnMarkChange([self](TZynLCLTCommonItemContainer* Sender) {
    if (self) self->ItemMarkClicked(qobject_cast<TZynLC1NItemContainer*>(Sender));
  });
  return item;
}

void TZynLP1NMNTestItemsBox::LoadRightAnswers() {
  TZynLC1NMNTestItemsBox::LoadRightAnswers();
  if (!SingleChoice() && Mode() == 1) ReadMarksAsAnswers();
}

void TZynLP1NMNTestItemsBox::ReadMarksAsAnswers() {
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLC1NItemContainer*>(item)) row->AnswerValue = row->Marked() ? 1 : -1;
}

void TZynLP1NMNTestItemsBox::DoInsertNewItem(int /*Index*/) {}

void TZynLP1NMNTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  const int index = IndexOfItem(Item);
  if (index >= 0) {
    DeselectForRemoval(Item);
    if (SelectedIndex == index)
      SelectedIndex = -1;
    else if (SelectedIndex > index)
      --SelectedIndex;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}
