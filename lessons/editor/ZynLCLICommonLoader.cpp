#include "ZynLCLICommonLoader.h"

#include "ZynLCLIEditor.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynLTAItemContainer.h"
#include "frmZynLCLIIOContainerControl.h"

#include "ZynLCLessonObjectsPool.h"
#include "ZynLCUtils.h"
#include "ZynVRLLessonTests.h"

#include "ZynGlobalVariables.h"

#include <algorithm>

namespace {

// Bit 0 of a palette set stands for no button.
constexpr std::uint8_t kNoButton = 0x01;

}  // namespace

TZynLCLICommonLoader::TZynLCLICommonLoader(TZynLCLIEditor& Editor) : Mode(Editor.Mode), Editor(Editor) {}

TZynLCLICommonLoader::~TZynLCLICommonLoader() {
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool())
    for (const std::int32_t key : PoolUses_) pool->Models->ChangeUseCount(key, false);
}

TZynVRLLessonSTPtr TZynLCLICommonLoader::TakePoolModel(std::int32_t Key,
                                                         const std::function<TZynVRLLessonSTPtr()>& Made) {
  TZynLCLessonObjectsPool* pool = LessonObjectsPool();
  if (!pool) return Made();
  TZynVRLLessonSTPtr model = pool->Models->GetModel(Key);
  if (!model) {
    TZynVRLLessonSTPtr made = Made();
    if (!made) return nullptr;
    model = pool->Models->AddModel(Key, std::move(made));
  }
  if (model) PoolUses_.push_back(Key);
  return model;
}

void TZynLCLICommonLoader::LoadMasterSlide() {
  TZynVRLLessonMasterSlide* master = Editor.GetMasterSlideModel();
  if (!master) return;
  for (const TZynVRLLessonItemPtr& item : master->Items) {
    TZynCommonLIIOContainer* container = CreateIOContainer(&Editor, Editor.SkinData(), 0, item);
    if (!container) continue;
    container->setEnabled(!IsEditMode());
    container->lower();
  }
}

bool TZynLCLICommonLoader::NeedMasterSlide() {
  TZynVRLLessonMasterSlide* master = Editor.GetMasterSlideModel();
  return master && master->GetID() != Editor.ShownItemKey();
}

void TZynLCLICommonLoader::Load() {
  if (NeedMasterSlide()) LoadMasterSlide();
}

void TZynLCLICommonLoader::GetContainerOptions(std::uint8_t& Set, TZynCommonLIIOContainer* Container) {
  if (!Container) return;
  if (!CORBA::is_nil(Container->IOObject()))
    Set &= ~kNoButton;
  else
    Set &= ~TfrmZynLCLIIOContainerControl::pbDeleteIO;
}

void TZynLCLICommonLoader::GetDefaultContainerOptions(std::uint8_t& /*Set*/) {}

void TZynLCLICommonLoader::SaveContainer(TZynCommonLIIOContainer* Container) {
  if (!Container || !Container->OwnEnabled()) return;
  TZynVRLLessonItem* item = Container->Item();
  if (!item || CORBA::is_nil(item->LIObject) || item->ChangeFlags == 0) return;
  ILIObject_ptr placed = item->LIObject.in();
  bool changed = false;
  if (item->ChangeFlags & TZynVRLLessonItem::ChangePosition) {
    placed->SetPosition(item->Position);
    changed = true;
  }
  if (item->ChangeFlags & TZynVRLLessonItem::ChangeOther) changed = true;
  const ILessonItem_var owner = placed->GetLessonItem();
  if ((item->ChangeFlags & TZynVRLLessonItem::ChangeAttach) || CORBA::is_nil(owner)) {
    placed->SetLessonItem(Editor.Item());
    changed = true;
  }
  const IInfoObject_var info = placed->GetInfoObject();
  if (!CORBA::is_nil(info) && info->GetID() == 0) info->Update(CurrentUser);
  // Each step's flag goes only with its own success: a failure is thrown with the rest still
  // marked, and the next save sends what was not stored. The container refuses (false) a text
  // that never showed the server's, which no later save could store either.
  if (item->ChangeFlags & TZynVRLLessonItem::ChangeRichText) {
    Container->SaveRichText();
    item->ChangeFlags &= ~TZynVRLLessonItem::ChangeRichText;
  }
  if (changed) placed->Update(CurrentUser);
  item->ChangeFlags = 0;
}

void TZynLCLICommonLoader::SaveContainers() {
  std::vector<TZynCommonLIIOContainer*> containers;
  TZynLCLIEditor::CollectIOContainers(&Editor, containers);
  for (TZynCommonLIIOContainer* container : containers) SaveContainer(container);
}

void TZynLCLICommonLoader::DeleteRemovedItems() {
  // Last first; each leaves the list once deleted, so a failure leaves the rest for the next save.
  while (!RemovedItems.empty()) {
    const TZynVRLLessonItemPtr item = RemovedItems.back();
    if (item && !CORBA::is_nil(item->LIObject)) item->LIObject->Delete();
    RemovedItems.pop_back();
  }
}

void TZynLCLICommonLoader::Save() {
  SaveContainers();
  DeleteRemovedItems();
}

TZynCommonLIIOContainer* TZynLCLICommonLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                  int /*ContainerType*/,
                                                                  const TZynVRLLessonItemPtr& Item) {
  auto* container = new TZynCommonLIIOContainer(Owner);
  container->NoDScroll = true;
  SetupItemContainer(container, Owner, Skin, Item);
  return container;
}

TZynCommonLIIOContainer* TZynLCLICommonLoader::CreateAnswerContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                  int MarkerKind,
                                                                  const TZynVRLLessonItemPtr& Item) {
  auto* container = new TZynLTAItemContainer(
      Owner, MarkerKind == 0 ? TZynLTAItemContainer::TMarkerKind::Radio : TZynLTAItemContainer::TMarkerKind::Check);
  SetupItemContainer(container, Owner, Skin, Item);
  return container;
}

TZynCommonLIIOContainer* TZynLCLICommonLoader::AddItemContainer(const TZynVRLLessonItemPtr& Item) {
  if (!Item) return nullptr;
  std::erase(RemovedItems, Item);
  return CreateIOContainer(&Editor, Editor.SkinData(), 0, Item);
}

bool TZynLCLICommonLoader::RemoveContainer(TZynCommonLIIOContainer* Container) {
  if (Container) {
    if (Editor.SelectedContainer() == Container) Editor.SelectContainer(nullptr);
    Container->SetSelected(false);
    const TZynVRLLessonItemPtr item = Container->ItemPtr();
    if (item && IndexOfRemoved(item) < 0) {
      RemovedItems.push_back(item);
      item->ChangeFlags |= TZynVRLLessonItem::ChangeRemoved;
      if (TZynVRLLessonST* model = GetItemModel()) {
        model->RemoveItem(item);
        model->ChangeFlags |= TestChangeItemRemoved;
      }
    }
    delete Container;
  }
  Editor.setFocus();
  return Container != nullptr;
}

void TZynLCLICommonLoader::CreateContainers(TZynVRLLessonSlide* Model,
                                            std::vector<TZynCommonLIIOContainer*>& Containers) {
  Containers.clear();
  if (!Model) return;
  for (const TZynVRLLessonItemPtr& item : Model->Items)
    if (TZynCommonLIIOContainer* container = CreateIOContainer(&Editor, Editor.SkinData(), 0, item))
      Containers.push_back(container);
}

int TZynLCLICommonLoader::IndexOfRemoved(const TZynVRLLessonItemPtr& Item) const {
  const auto it = std::find(RemovedItems.begin(), RemovedItems.end(), Item);
  return it == RemovedItems.end() ? -1 : static_cast<int>(it - RemovedItems.begin());
}

std::shared_ptr<TZynVRLLessonSlide> TZynLCLICommonLoader::GetSlideModel(ILessonSlide_ptr SlideObject,
                                                                        std::int32_t Key) {
  if (CORBA::is_nil(SlideObject)) return nullptr;
  const std::int32_t key = Key != 0 ? Key : SlideObject->GetObjectKey();
  const auto made = [&]() -> TZynVRLLessonSTPtr {
    TZynVRLLessonSTPtr model = CreateLessonSTModel(SlideObject);
    if (!AsSlideModel(model.get())) model = std::make_shared<TZynVRLLessonSlide>(SlideObject);
    return model;
  };
  auto slide = std::dynamic_pointer_cast<TZynVRLLessonSlide>(TakePoolModel(key, made));
  // A model of another class under the key is not taken.
  if (!slide) slide = std::dynamic_pointer_cast<TZynVRLLessonSlide>(made());
  return slide;
}

void TZynLCLICommonLoader::SetupItemContainer(TZynCommonLIIOContainer* Container, QWidget* Owner,
                                              const TZynSkinData* Skin, const TZynVRLLessonItemPtr& Item) {
  if (!Container) return;
  Container->setParent(Owner);
  Container->SetSkinData(Skin);
  Container->SetIOObject(Item && !CORBA::is_nil(Item->LIObject) ? Item->InfoObject.in() : IInfoObject::_nil());
  Container->SetItem(Item);
  Container->DesignRect = Item ? Item->Position : TRect{0, 0, 0, 0};
}

TZynLCLSLoader::TZynLCLSLoader(TZynLCLIEditor& Editor, ILessonSlide_ptr SlideObject)
    : TZynLCLICommonLoader(Editor), SlideObject(ILessonSlide::_duplicate(SlideObject)) {}

void TZynLCLSLoader::Load() {
  TZynLCLICommonLoader::Load();
  SlideModel = GetSlideModel(SlideObject, Editor.ItemKey());
  std::vector<TZynCommonLIIOContainer*> containers;
  CreateContainers(SlideModel.get(), containers);
}

void TZynLCLSLoader::GetContainerOptions(std::uint8_t& Set, TZynCommonLIIOContainer* Container) {
  TZynLCLICommonLoader::GetContainerOptions(Set, Container);
  Set |= TfrmZynLCLIIOContainerControl::pbDeleteContainer;
}

void TZynLCLSLoader::GetDefaultContainerOptions(std::uint8_t& Set) {
  TZynLCLICommonLoader::GetDefaultContainerOptions(Set);
  Set |= TfrmZynLCLIIOContainerControl::pbDeleteContainer;
}

void TZynLCLSLoader::Save() {
  if (!SlideModel) return;
  TLIObjectSeq objects;
  // A list not stored by an earlier save that failed is stored by this one.
  bool listChanged = ListPending_ || !RemovedItems.empty();
  for (const TZynVRLLessonItemPtr& item : SlideModel->Items) {
    if (!item || CORBA::is_nil(item->LIObject)) continue;
    if (item->ChangeFlags & TZynVRLLessonItem::ChangeAttach) listChanged = true;
    const CORBA::ULong at = objects.length();
    objects.length(at + 1);
    objects[at] = ILIObject::_duplicate(item->LIObject.in());
  }
  // The containers' saves clear the attach flags that make the list count as changed.
  ListPending_ = listChanged;
  SaveContainers();
  // The slide's list goes first: deleting the removed objects before would leave the slide
  // naming deleted objects if the store failed.
  if (!CORBA::is_nil(SlideObject) && listChanged) {
    SlideObject->SetLIObjects(objects);
    SlideObject->Update(CurrentUser);
  }
  ListPending_ = false;
  DeleteRemovedItems();
}

TZynCommonLIIOContainer* TZynLCLSLoader::AddItemContainer(const TZynVRLLessonItemPtr& Item) {
  TZynCommonLIIOContainer* container = TZynLCLICommonLoader::AddItemContainer(Item);
  if (Item && SlideModel) SlideModel->Items.push_back(Item);
  return container;
}
