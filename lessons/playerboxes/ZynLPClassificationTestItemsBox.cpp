#include "ZynLPTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLPClassificationItemContainer.h"

#include "ZynLCUtils.h"

#include <cmath>

namespace {

// Whether the item's placed object shows an information object.
bool ShowsInfoObject(const TZynVRLLessonItemPtr& Item, IInfoObject_var& Info) {
  Info = IInfoObject::_nil();
  if (!Item || CORBA::is_nil(Item->LIObject)) return false;
  try {
    Info = Item->LIObject->GetInfoObject();
  } catch (const CORBA::Exception&) {
    Info = IInfoObject::_nil();
  }
  return !CORBA::is_nil(Info);
}

}  // namespace

TZynLPClassificationTestItemsBox::TZynLPClassificationTestItemsBox(QWidget* Owner)
    : TZynLCClassificationTestItemsBox(Owner) {
  HasItemPalette = false;
}

TZynLPClassificationTestItemsBox::~TZynLPClassificationTestItemsBox() = default;

TZynVRLLessonItems TZynLPClassificationTestItemsBox::GetClassItems() const { return classes_; }

TZynVRLLessonItems TZynLPClassificationTestItemsBox::GetMemberItems() const {
  // The row's inherited class item is its member.
  TZynVRLLessonItems members;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLPClassificationItemContainer*>(item)) members.push_back(row->ClassItem);
  return members;
}

TZynVRLLessonItems TZynLPClassificationTestItemsBox::GetChosenClasses() const {
  TZynVRLLessonItems chosen;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLPClassificationItemContainer*>(item)) chosen.push_back(row->GetChosenClass());
  return chosen;
}

QSize TZynLPClassificationTestItemsBox::CalcItemSize(int Width, int Height) {
  if (ModelViewType() == 4)
    return TZynLCCommonLessonTestItemsBox::CalcItemSize(static_cast<int>(std::lround(Width / 1.5)), Height);
  return TZynLCCommonLessonTestItemsBox::CalcItemSize(Width, Height);
}

TZynLCLTCommonItemContainer* TZynLPClassificationTestItemsBox::CreateItem() {
  auto* item = new TZynLPClassificationItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShowBitmap(false);
  item->SetShowBorder(ModelViewType() == 4);
  item->SetShadow(false);
  return item;
}

void TZynLPClassificationTestItemsBox::DoLoad() {
  TZynVRLLessonTestClassificationComparison* model = Model();
  if (!model) return;
  const TFlagOff loading(Loaded);
  classes_.clear();
  classNames_.clear();
  // Only classes that show something can be chosen; the members of the others are left out.
  TZynVRLLessonItems members;
  for (const TZynVRLLessonItemPtr& classItem : model->Items) {
    IInfoObject_var info;
    if (!ShowsInfoObject(classItem, info)) continue;
    classes_.push_back(classItem);
    QString name;
    if (!GetInfoObjectPlainText(info.in(), name)) name.clear();
    classNames_.push_back(name);
    for (const TZynVRLLessonItemPtr& member : model->ComparableItems)
      if (member && member->Number == classItem->Number) members.push_back(member);
  }
  if (Mode() == 1)
    ShuffleTestItems(members);
  else
    SortAnswerItems(members);
  for (const TZynVRLLessonItemPtr& member : members) {
    auto* row = static_cast<TZynLPClassificationItemContainer*>(CreateItem());
    row->ClassItem = member;
    row->Members = classes_;
    row->ClassNames = classNames_;
    items_.push_back(row);
  }
  UpdateItemsFrom(0);
}

void TZynLPClassificationTestItemsBox::RenumberClasses(int /*Start*/) {}

void TZynLPClassificationTestItemsBox::DoInsertNewItem(int /*Index*/) {}

void TZynLPClassificationTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) DeselectForRemoval(Item);
  TZynLCClassificationTestItemsBox::DoRemoveItem(Item);
}
