#include "ZynLCTestItemsBoxes.h"

#include "ZynLCScrollBox.h"

#include "ZynLCInputSomeTextSmallItemContainer.h"
#include "ZynLTSTAnswerContainer.h"
#include "ZynScrollLIIOContainer.h"

TZynLCInputSomeTextSmallTestItemsBox::TZynLCInputSomeTextSmallTestItemsBox(QWidget* Owner)
    : TZynLCCommonLessonTestItemsBox(Owner) {
  ApplyColourScheme(this, VioletScheme);
  SetShowBorder(false);
  SetShowBitmap(false);
  SetSelectable(false);
  SetBorderInset(0);
}

TZynLCInputSomeTextSmallTestItemsBox::~TZynLCInputSomeTextSmallTestItemsBox() = default;

void TZynLCInputSomeTextSmallTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) {
  TZynLCCommonLessonTestItemsBox::SetTestModel(Model);
  model_ = dynamic_cast<TZynVRLLessonTestInputSomeTextSmall*>(Model);
}

TZynVRLQuestionItemOfTestItems TZynLCInputSomeTextSmallTestItemsBox::GetQuestionItems() const {
  TZynVRLQuestionItemOfTestItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* line = qobject_cast<TZynLCInputSomeTextSmallItemContainer*>(item)) result.push_back(line->QuestionItem);
  return result;
}

TZynLCLTCommonItemContainer* TZynLCInputSomeTextSmallTestItemsBox::CreateItem() {
  auto* item = new TZynLCInputSomeTextSmallItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShadow(true);
  item->SetShowBitmap(false);
  item->SetShowBorder(ModelViewType() == 1);
  return item;
}

void TZynLCInputSomeTextSmallTestItemsBox::SortQuestionItems(TZynVRLQuestionItemOfTestItems& Items) {
  TZynVRLQuestionItemOfTestSorter(Items).Sort();
}

void TZynLCInputSomeTextSmallTestItemsBox::DoLoad() {
  if (!model_) return;
  {
    const TFlagOff loading(Loaded);
    TZynVRLQuestionItemOfTestItems questions = model_->QuestionItems;
    SortQuestionItems(questions);
    if (!questions.empty()) {
      // A test not yet stored writes all its question items.
      const bool unsaved = WritesModel() && model_->GetServerID() <= 0;
      for (const TZynVRLQuestionItemOfTestPtr& question : questions) {
        auto* line = static_cast<TZynLCInputSomeTextSmallItemContainer*>(CreateItem());
        line->QuestionItem = question;
        if (unsaved && question) question->Flags = TZynVRLQuestionItemOfTest::FlagNew;
        items_.push_back(line);
      }
      UpdateItemsFrom(0);
    }
  }
  CreateItemPalette();
}

void TZynLCInputSomeTextSmallTestItemsBox::DoInsertNewItem(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  TZynVRLQuestionItemOfTestPtr question = NewQuestionItem();
  if (!question) return;
  auto* line = static_cast<TZynLCInputSomeTextSmallItemContainer*>(CreateItem());
  line->QuestionItem = question;
  items_.insert(items_.begin() + Index + 1, line);
  question->Number = Index;
  question->Flags = TZynVRLQuestionItemOfTest::FlagNew;
  if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemInserted;
  UpdateItemsFrom(0);
  HandNewPart(line->QuestionPart());
}

void TZynLCInputSomeTextSmallTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0 && Item == SelectedItem()) {
    DeselectForRemoval(Item);
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLCInputSomeTextSmallTestItemsBox::UpdateItemsFrom(int Start) {
  if (Loaded && Mode() != 1 && WritesModel()) {
    for (int i = std::max(Start, 0); i < ItemCount(); ++i)
      if (auto* line = qobject_cast<TZynLCInputSomeTextSmallItemContainer*>(items_[i]);
          line && line->QuestionItem && Renumber(line->QuestionItem->Number, i)) {
        line->QuestionItem->Flags |= TZynVRLQuestionItemOfTest::FlagNumberChanged;
        if (line->QuestionItem->QuestionItem)
          line->QuestionItem->QuestionItem->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
      }
  }
  TZynLCCommonLessonTestItemsBox::UpdateItemsFrom(Start);
}
