#include "ZynLCLIEditorHistory.h"

#include "ZynLCLICommonLoader.h"
#include "ZynLCLIEditor.h"

#include "ZynCommonLIIOContainer.h"

#include "ZynLCUtils.h"
#include "ZynVRLLessonST.h"

#include "RichEditTal.h"

#include "ZynServerFiles.h"

#include <QFileInfo>
#include <QWidget>


TZynCommonHistoryAction::TZynCommonHistoryAction(TZynLCLIEditor* Editor) : Editor(Editor) {
  if (Editor && Editor->Loader()) Model = Editor->Loader()->GetItemModel();
  ModelFlagsBefore = Model ? Model->ChangeFlags : 0;
}

TZynCommonHistoryAction::~TZynCommonHistoryAction() = default;

void TZynCommonHistoryAction::SetItem(const TZynVRLLessonItemPtr& Item) {
  this->Item = Item;
  ItemFlagsBefore = Item ? Item->ChangeFlags : 0;
}

void TZynCommonHistoryAction::Undo() {
  if (OnUndone) OnUndone(this);
  if (Item) Item->ChangeFlags = ItemFlagsBefore;
  if (Model) Model->ChangeFlags = ModelFlagsBefore;
}

void TZynCommonHistoryAction::Redo() {
  if (OnRedone) OnRedone(this);
  if (Item) Item->ChangeFlags = ItemFlagsAfter;
  if (Model) Model->ChangeFlags = ModelFlagsAfter;
}

void TZynCommonHistoryAction::CaptureAfter() {
  ItemFlagsAfter = Item ? Item->ChangeFlags : 0;
  ModelFlagsAfter = Model ? Model->ChangeFlags : 0;
}

void TZynCommonHistoryAction::CaptureRichText(bool Before, TZynCommonLIIOContainer* Container) {
  QByteArray& text = Before ? RichTextBefore : RichTextAfter;
  TTextHyperLinks& links = Before ? HyperLinksBefore : HyperLinksAfter;
  text.clear();
  links.clear();
  if (!Container || !Container->RichEdit() || CORBA::is_nil(Container->IOObject()) || !Item) return;
  const QString cached = GetCacheFileName(Item->StaticIO.MediaPath);
  if (!cached.isEmpty() && QFileInfo::exists(cached) && IsNotFoundStubFile(cached)) return;
  text = Container->RichEdit()->SaveRtf();
  links = Container->RichEdit()->GetHyperLinksArray();
}

void TZynCommonHistoryAction::RestoreRichTextFile(bool Before, const TStaticIO& Record) {
  if (!Item || CORBA::is_nil(Item->LIObject) || Record.Kind != 2) return;
  const QByteArray& text = Before ? RichTextBefore : RichTextAfter;
  // Nothing was captured (no text shown, or the cached copy was the not-found answer): an empty
  // file would only spoil the cache.
  if (text.isEmpty()) return;
  SaveTextToCacheFile(Record.MediaPath, text);
}

void TZynCommonHistoryAction::ApplyHyperlinks(bool Before, TZynCommonLIIOContainer* Container) {
  if (!Container || !Container->RichEdit()) return;
  Container->RichEdit()->LoadHLListFromArray(Before ? HyperLinksBefore : HyperLinksAfter);
}

TZynCommonLIIOContainer* TZynCommonHistoryAction::FindItemContainer(QWidget* Control, const TZynVRLLessonItem* Item) {
  if (!Control || !Item) return nullptr;
  const QList<QWidget*> children = Control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (auto* container = qobject_cast<TZynCommonLIIOContainer*>(*it))
      if (container->Item() == Item) return container;
    if (TZynCommonLIIOContainer* found = FindItemContainer(*it, Item)) return found;
  }
  return nullptr;
}

TZynCommonLIIOContainer* TZynCommonHistoryAction::FindContainer() const {
  return FindItemContainer(Editor, Item.get());
}

// ---- position

void TZynHAChangePosition::SetItem(const TZynVRLLessonItemPtr& Item) {
  TZynCommonHistoryAction::SetItem(Item);
  if (Item) RectBefore = Item->Position;
}

void TZynHAChangePosition::PlaceContainer(const TRect& Rect) {
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  container->setGeometry(DesignRectToBounds(Rect, Editor->Scale()));
  container->SetSelected(true);
}

void TZynHAChangePosition::Undo() {
  if (!Item || !Editor) return;
  RectAfter = Item->Position;
  CaptureAfter();
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  PlaceContainer(RectBefore);
  TZynCommonHistoryAction::Undo();
  // The stored bounds were truncated back from the screen: the design rectangle is put back whole.
  Item->Position = RectBefore;
  container->DesignRect = RectBefore;
}

void TZynHAChangePosition::Redo() {
  if (!Item || !Editor) return;
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  PlaceContainer(RectAfter);
  TZynCommonHistoryAction::Redo();
  Item->Position = RectAfter;
  container->DesignRect = RectAfter;
}

// ---- deletion

void TZynHADeleteLIObject::SetItem(const TZynVRLLessonItemPtr& Item) {
  TZynCommonHistoryAction::SetItem(Item);
  TZynCommonLIIOContainer* container = FindContainer();
  CaptureRichText(true, container);
  IOObject = container ? IInfoObject::_duplicate(container->IOObject()) : IInfoObject::_nil();
}

void TZynHADeleteLIObject::Undo() {
  if (!Item || !Editor || !Editor->Loader()) return;
  CaptureAfter();
  RestoreRichTextFile(true, Item->StaticIO);
  TZynCommonLIIOContainer* container = Editor->AddContainerForItem(Item, IOObject.in());
  ApplyHyperlinks(true, container);
  TZynCommonHistoryAction::Undo();
}

void TZynHADeleteLIObject::Redo() {
  if (!Item || !Editor || !Editor->Loader()) return;
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  Editor->Loader()->RemoveContainer(container);
  TZynCommonHistoryAction::Redo();
}

// ---- insertion

void TZynHAInsertLIObject::Undo() {
  if (!Item || !Editor || !Editor->Loader()) return;
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  CaptureAfter();
  Editor->Loader()->RemoveContainer(container);
  TZynCommonHistoryAction::Undo();
}

void TZynHAInsertLIObject::Redo() {
  if (!Item || !Editor || !Editor->Loader()) return;
  Editor->AddContainerForItem(Item);
  TZynCommonHistoryAction::Redo();
}

// ---- object change

void TZynHAChangeIOObject::TakeObject(TZynCommonLIIOContainer* Container, IInfoObject_var& Object,
                                      TStaticIO& Record) const {
  Object = IInfoObject::_nil();
  Record.Clear();
  if (!Item || CORBA::is_nil(Item->LIObject)) return;
  Record = Item->StaticIO;
  // The container shows the placed object's object as this client last set it; the server
  // answers the committed one until the save.
  if (Container)
    Object = IInfoObject::_duplicate(Container->IOObject());
  else
    Object = Item->LIObject->GetInfoObject();
}

void TZynHAChangeIOObject::SetItem(const TZynVRLLessonItemPtr& Item) {
  TZynCommonHistoryAction::SetItem(Item);
  TZynCommonLIIOContainer* container = FindContainer();
  TakeObject(container, IOObjectBefore, StaticIOBefore);
  CaptureRichText(true, container);
}

void TZynHAChangeIOObject::Undo() {
  if (!Item || !Editor) return;
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  CaptureRichText(false, container);
  CaptureAfter();
  TakeObject(container, IOObjectAfter, StaticIOAfter);
  RestoreRichTextFile(true, StaticIOBefore);
  Editor->ApplyIOObject(container, IOObjectBefore.in());
  ApplyHyperlinks(true, container);
  TZynCommonHistoryAction::Undo();
}

void TZynHAChangeIOObject::Redo() {
  if (!Item || !Editor) return;
  TZynCommonLIIOContainer* container = FindContainer();
  if (!container) return;
  RestoreRichTextFile(false, StaticIOAfter);
  Editor->ApplyIOObject(container, IOObjectAfter.in());
  ApplyHyperlinks(false, container);
  TZynCommonHistoryAction::Redo();
}
