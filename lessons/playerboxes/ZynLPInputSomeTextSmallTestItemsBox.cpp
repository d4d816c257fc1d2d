#include "ZynLPTestItemsBoxes.h"

#include "ZynLCScrollBox.h"
#include "ZynLPBoxPainting.h"

#include "ZynLPInputSomeTextSmallItemContainer.h"

#include <QPaintEvent>

TZynLPInputSomeTextSmallTestItemsBox::TZynLPInputSomeTextSmallTestItemsBox(QWidget* Owner)
    : TZynLCInputSomeTextSmallTestItemsBox(Owner) {
  HasItemPalette = false;
}

TZynLPInputSomeTextSmallTestItemsBox::~TZynLPInputSomeTextSmallTestItemsBox() = default;

QStringList TZynLPInputSomeTextSmallTestItemsBox::GetTypedTexts() const {
  QStringList texts;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* line = qobject_cast<TZynLPInputSomeTextSmallItemContainer*>(item)) texts.push_back(line->GetTypedText());
  return texts;
}

void TZynLPInputSomeTextSmallTestItemsBox::CommitTypedAnswers() {
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* line = qobject_cast<TZynLPInputSomeTextSmallItemContainer*>(item)) line->CommitEdit();
}

TZynLCLTCommonItemContainer* TZynLPInputSomeTextSmallTestItemsBox::CreateItem() {
  auto* item = new TZynLPInputSomeTextSmallItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShadow(true);
  item->SetShowBitmap(false);
  item->SetShowBorder(ModelViewType() == 1);
  return item;
}

void TZynLPInputSomeTextSmallTestItemsBox::DoInsertNewItem(int /*Index*/) {}

void TZynLPInputSomeTextSmallTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) DeselectForRemoval(Item);
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLPInputSomeTextSmallTestItemsBox::paintEvent(QPaintEvent* event) {
  TZynLCInputSomeTextSmallTestItemsBox::paintEvent(event);
  FillWithParentColour(this, event->rect());
}
