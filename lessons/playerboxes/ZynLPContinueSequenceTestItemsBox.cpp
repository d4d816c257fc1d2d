#include "ZynLPTestItemsBoxes.h"

#include "ZynLCScrollBox.h"
#include "ZynLPBoxPainting.h"

#include "ZynLPContinueSequenceItemContainer.h"

#include <QPaintEvent>

TZynLPContinueSequenceTestItemsBox::TZynLPContinueSequenceTestItemsBox(QWidget* Owner)
    : TZynLCContinueSequenceTestItemsBox(Owner) {
  HasItemPalette = false;
  ExchangeMode = false;
  // The student cannot hide or show items.
  TogglesEnabled = false;
}

TZynLPContinueSequenceTestItemsBox::~TZynLPContinueSequenceTestItemsBox() = default;

std::vector<TSequenceRow> TZynLPContinueSequenceTestItemsBox::GetSequenceRows() const {
  std::vector<TSequenceRow> rows;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLPContinueSequenceItemContainer*>(item); row && row->Item())
      rows.push_back(TSequenceRow{row->Item()->Reserved, row->GetTypedText(), row->GetExpectedText()});
  return rows;
}

bool TZynLPContinueSequenceTestItemsBox::CheckContinueSequenceAnswer() const {
  return CheckContinueSequenceRows(GetSequenceRows());
}

TZynLCLTCommonItemContainer* TZynLPContinueSequenceTestItemsBox::CreateItem() {
  auto* item = new TZynLPContinueSequenceItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShowBitmap(false);
  item->SetShadow(false);
  item->SetShowBorder(false);
  return item;
}

void TZynLPContinueSequenceTestItemsBox::DoLoad() {
  TZynVRLLessonTestContinueSequence* model = Model();
  if (!model) return;
  {
    const TFlagOff loading(TrackChanges);
    for (const TZynVRLLessonItemPtr& lessonItem : model->Items) {
      auto* row = static_cast<TZynLCContinueSequenceItemContainer*>(CreateItem());
      row->SetItem(lessonItem);
      items_.push_back(row);
    }
  }
  // Hidden before the parts are made: a hidden row gets its edit in the part's place.
  ApplyHiddenStates();
  UpdateItemsFrom(0);
}

void TZynLPContinueSequenceTestItemsBox::DoInsertNewItem(int /*Index*/) {}

void TZynLPContinueSequenceTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) DeselectForRemoval(Item);
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLPContinueSequenceTestItemsBox::paintEvent(QPaintEvent* event) {
  TZynLCContinueSequenceTestItemsBox::paintEvent(event);
  FillWithParentColour(this, event->rect());
}
