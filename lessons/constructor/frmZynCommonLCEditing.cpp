// The lesson constructor window's editing and saving: which lessons may be edited, opening an item
// after writing back the one left, saving the lesson, new items, the navigator's paste and delete
// hooks, the empty-lesson note, the test view type, the editing buttons and closing the lesson.
#include "frmZynCommonLC.h"

#include "ZynLCEditRules.h"
#include "ZynLCPanel.h"

#include "ZynLCLICommonLoader.h"
#include "ZynLCLIEditor.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynLITypeBrowserItem.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonRules.h"
#include "ZynVRLLessonItemType.h"
#include "ZynVRLLessonTests.h"

#include "TalSchoolFramePosition.h"

#include "ZynCaptions.h"
#include "ZynCommandRequest.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"
#include "frmZynCommonTIForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

#include <stdexcept>

namespace {

// Set on the work panel's controls that ShowEditingControls(false) hid, so that only they come back.
constexpr char kHiddenForEmpty[] = "vintorHiddenForEmptyLesson";

// The size of an item's preview in the navigator.
constexpr int kThumbnailWidth = 128, kThumbnailHeight = 80;

bool MasterLeads(const TZynCustomNavigatorOfLesson* Navigator) {
  const TZynNavigatorOfLessonItem* first = Navigator ? Navigator->GetItem(0) : nullptr;
  return first && first->IsMaster();
}

// The test model of the item the editor shows; nullptr for slides or without a loader.
TZynVRLCommonLessonTest* ShownTestModel(const TZynLCLIEditor* Editor) {
  if (!Editor || !Editor->Loader()) return nullptr;
  return AsTestModel(Editor->Loader()->GetItemModel());
}

// The picture of the editor at the navigator's preview size.
QImage EditorThumbnail(TZynLCLIEditor* Editor) {
  return Editor->grab().toImage().scaled(kThumbnailWidth, kThumbnailHeight, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
}

}  // namespace

// ---- edit mode -----------------------------------------------------------------------------------

bool TfrmZynCommonLC::CanEditLesson() { return HasLesson() && !ReadOnlyContent; }

bool TfrmZynCommonLC::CanEditComment() { return HasLesson() && !ReadOnlyContent; }

void TfrmZynCommonLC::UpdateEditMode() {
  TfrmZynCommonLForm::UpdateEditMode();
  const bool edit = CanEditLesson();
  if (ItemEditor) ItemEditor->SetEditable(edit);
  if (Navigator) Navigator->SetToolBarAllowed(edit);
  // The slide list's own controls follow the editor; the list itself is switched by SetSlideListBusy,
  // so a read-only lesson keeps its layout buttons disabled whatever the busy state.
  const bool editable = ItemEditor && ItemEditor->Editable();
  if (scrlbxSlides)
    for (QWidget* control : scrlbxSlides->findChildren<QWidget*>()) control->setEnabled(editable);
}

void TfrmZynCommonLC::SetSlideListBusy(bool Busy) {
  if (scrlbxSlides) scrlbxSlides->setEnabled(!Busy);
}

void TfrmZynCommonLC::SetLeftControlsEnabled(bool Enabled) {
  if (pnlLeftControls) pnlLeftControls->setEnabled(Enabled);
  if (lblClose) lblClose->setEnabled(Enabled);
}

// ---- opening an item -----------------------------------------------------------------------------

void TfrmZynCommonLC::OpenNavigatorItem(QObject* /*Sender*/, int OldIndex, int NewIndex) {
  SetLeftControlsEnabled(false);
  const auto enableLeft = qScopeGuard([this] { SetLeftControlsEnabled(true); });
  // A selection change that arrives while an item is being opened neither saves nor opens.
  if (!Navigator || Navigator->Busy) return;
  Navigator->Busy = true;
  const auto notBusy = qScopeGuard([this] {
    if (Navigator) Navigator->Busy = false;
  });
  THourglassCursor hourglass(true);
  SetSlideListBusy(true);
  const auto listFree = qScopeGuard([this] { SetSlideListBusy(false); });
  SaveLessonItem(OldIndex);
  UpdateComment();
  UpdateButtons();
  ILessonItem_var object;
  GetItemObject(NewIndex, object);
  LoadItemIntoEditor(object.in(), GetItemKey(NewIndex));
  UpdateTestViewPanel();
}

void TfrmZynCommonLC::UpdateComment() {
  if (!memLIComment) return;
  TZynNavigatorOfLessonItem* item = nullptr;
  if (Navigator && FindNavigatorItem(Navigator->CurrentIndex(), item)) {
    memLIComment->setReadOnly(!CanEditComment());
    memLIComment->setPlainText(item->GetComment());
  } else {
    memLIComment->setReadOnly(true);
    memLIComment->clear();
  }
}

// ---- saving --------------------------------------------------------------------------------------

void TfrmZynCommonLC::SaveLessonItem(int Index) {
  TZynNavigatorOfLessonItem* item = nullptr;
  if (!FindNavigatorItem(Index, item)) return;
  // A lesson this user may not edit is never written.
  if (!CanEditLesson() || Navigator->ReadOnlyLesson) return;
  THourglassCursor hourglass(true);
  // The editor and the comment memo hold the pending edits of the item they show; an item they do
  // not show (left while the navigator was busy, or the source of a paste elsewhere) has none there.
  const bool shown =
      ItemEditor && ItemEditor->ShownItemKey() != 0 && ItemEditor->ShownItemKey() == item->ObjectKey();
  const bool masterSelected = Navigator->IsMasterSlideSelected();
  // What an earlier save that failed did not store is sent again, even with nothing new: only
  // this save marks an entry's comment and picture, and only their store clears the marks.
  const bool pending = item->CommentChanged() || item->PictureChanged() ||
                       (shown && ItemEditor->Loader() && ItemEditor->Loader()->HasPendingSave());
  bool modified = pending || (shown && ItemEditor->IsModified());
  if (shown && TakesItemThumbnail(modified, masterSelected, MasterSlideCreated)) {
    ItemEditor->SelectContainer(nullptr);
    // Repaint what the release of the selection changed; a click meanwhile must not act.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ItemEditor->update();
    const QImage thumbnail = EditorThumbnail(ItemEditor);
    item->SetPreviewBitmap(&thumbnail);
  }
  if (!modified && shown && memLIComment) modified = memLIComment->toPlainText() != item->GetComment();
  ILessonItem_ptr object = item->LessonItem();
  if (!CORBA::is_nil(object) && !item->IsMaster()) {
    // An item of a variant has no lesson of its own, and giving it one would take it out of its
    // variant: only an item that belongs nowhere is attached.
    ILesson_var owner = object->GetLesson();
    ILessonVariant_var variant = CORBA::is_nil(owner) ? object->GetVariant() : ILessonVariant::_nil();
    if (CORBA::is_nil(owner) && CORBA::is_nil(variant)) {
      object->SetLesson(Lesson.in());
      item->MarkMustStore();
      modified = true;
    }
  }
  if (modified) {
    // The navigator's own numbering: with the master slide leading, the first lesson item is 1.
    if (!item->IsMaster()) {
      const std::int32_t order = NavOrderOfPosition(Index, MasterLeads(Navigator));
      if (item->GetOrder() != order) item->SetOrder(order);
    }
    if (shown && memLIComment) item->SetComment(memLIComment->toPlainText());
    if (shown) ItemEditor->SaveItem();
    item->Commit();
    if (shown) ItemEditor->ClearModelChanges();
  } else if (masterSelected && MasterSlideCreated) {
    item->Commit();
  }
}

bool TfrmZynCommonLC::HasUnsavedChanges() {
  if (!HasLesson() || !Navigator || Navigator->ReadOnlyLesson || !CanEditLesson()) return false;
  for (int i = 0; i < Navigator->GetItemCount(); ++i)
    if (const TZynNavigatorOfLessonItem* item = Navigator->GetItem(i);
        item && (item->CommentChanged() || item->PictureChanged()))
      return true;
  TZynNavigatorOfLessonItem* current = nullptr;
  if (!FindNavigatorItem(EditedItemIndex(), current) || !ItemEditor ||
      ItemEditor->ShownItemKey() != current->ObjectKey())
    return false;
  try {
    if (ItemEditor->Loader() && ItemEditor->Loader()->HasPendingSave()) return true;
    if (ItemEditor->IsModified()) return true;
    return memLIComment && memLIComment->toPlainText() != current->GetComment();
  } catch (const CORBA::Exception&) {
    // A server that cannot say whether the item is stored: it may not be.
    return true;
  }
}

void TfrmZynCommonLC::SaveChanges() {
  if (!HasLesson() || !Navigator || Navigator->ReadOnlyLesson) return;
  bool deleted = false;
  try {
    deleted = Lesson->GetIsDeleted();
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    // The server does not know the lesson (removed, or a restarted server that lost it).
    deleted = true;
  }
  if (deleted) {
    // Nothing to write into: quiet only when nothing waits to be written.
    if (HasUnsavedChanges())
      throw std::runtime_error("Урок не найден на сервере: он удалён или сервер был перезапущен. Изменения урока "
                               "не сохранены.");
    return;
  }
  THourglassCursor hourglass(true);
  SaveLessonItem(EditedItemIndex());
  Navigator->RenumberAllNow();
}

int TfrmZynCommonLC::EditedItemIndex() const {
  if (!Navigator) return -1;
  // A selection whose save of the item left failed moved on while the editor kept that item.
  const int shown =
      ItemEditor && ItemEditor->ShownItemKey() != 0 ? Navigator->IndexOfKey(ItemEditor->ShownItemKey()) : -1;
  return shown >= 0 ? shown : Navigator->CurrentIndex();
}

void TfrmZynCommonLC::SectionChanged(std::int32_t Section, std::int32_t Param) {
  TfrmZynCommonLForm::SectionChanged(Section, Param);
  if (Section == SaveSectionID) SaveChangesReportingFailure();
}

std::int32_t TfrmZynCommonLC::GetSaveSectionID() { return ZynLC::SaveSection; }

// ---- closing -------------------------------------------------------------------------------------

bool TfrmZynCommonLC::CanCloseLesson() { return SaveBeforeClosing(); }

bool TfrmZynCommonLC::CloseLesson(bool SendCommand) {
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models) pool->Models->StopLoading();
  CloseFullScreenForm();
  StopMM_Global();
  // A save that failed keeps the lesson open with its edits unless the user gives them up.
  if (!SaveBeforeClosing()) return false;
  if (auto* main = qobject_cast<TfrmZynCommonTIForm*>(ApplicationMainForm())) main->SetSectionActive(false);
  SetLesson(ILesson::_nil());
  // Edits given up went with the lesson; the next lesson's are saved again.
  ChangesGivenUp = false;
  if (SendCommand) {
    TZynCloseLessonCommand command(CloseCommandNumber, 1);
    bool handled = false;
    ExecuteCommand(command, handled);
  }
  return true;
}

void TfrmZynCommonLC::lblCloseClick() {
  if (!CloseLesson(true)) return;
  if (ItemEditor) ItemEditor->SetItem(ILessonItem::_nil());
}

// ---- new items, paste and delete -----------------------------------------------------------------

void TfrmZynCommonLC::TypeBrowserClick(QAbstractButton* Sender) {
  auto* button = qobject_cast<TZynLITypeBrowserItem*>(Sender);
  if (button && button->ItemType()) AddItemOfType(*button->ItemType());
}

void TfrmZynCommonLC::AddItemOfType(const TZynVRLLessonItemType& ItemType) {
  // No new server object that a read-only lesson would refuse to take.
  if (!CanEditLesson() || !Navigator || Navigator->ReadOnlyLesson) return;
  THourglassCursor hourglass(true);
  ILessonItem_var item;
  if (CreateDefaultItemObject(ItemType, item)) InsertLessonItem(item.in(), true);
}

void TfrmZynCommonLC::InsertLessonItem(ILessonItem_ptr Item, bool MarkChanged) {
  if (!Navigator || !Navigator->InsertItem(Item, true)) return;
  if (MarkChanged && ItemEditor) ItemEditor->MarkAllChanged();
  if (LessonItemCount() == 1) UpdateEmptyState();
}

void TfrmZynCommonLC::NavigatorBeforePaste(TZynCustomNavigatorOfLesson* /*Sender*/,
                                           ILessonItem_ptr /*Object*/, bool /*Differs*/, int SourceIndex) {
  if (Navigator && Navigator->ClipboardMode == kNavClipCopy) SaveLessonItem(SourceIndex);
}

void TfrmZynCommonLC::NavigatorBeforeDelete(TZynCustomNavigatorOfLesson* /*Sender*/, int Index,
                                            bool& /*Allow*/) {
  if (!Navigator || !DeletionEmptiesLesson(Navigator->GetItemCount(), Index, MasterLeads(Navigator))) return;
  EmptyForced = true;
  UpdateEmptyState();
}

// ---- the empty lesson ----------------------------------------------------------------------------

void TfrmZynCommonLC::ShowEditingControls(bool Show) {
  if (WorkPanel) {
    const QList<QWidget*> controls = WorkPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
      QWidget* control = *it;
      if (!Show) {
        if (control->isHidden()) continue;
        control->setProperty(kHiddenForEmpty, true);
        control->hide();
      } else if (control->property(kHiddenForEmpty).toBool()) {
        control->setProperty(kHiddenForEmpty, QVariant());
        control->show();
      }
    }
  }
  if (Show && pnlTestTypeView) pnlTestTypeView->setVisible(HasTestViewOptions());
}

void TfrmZynCommonLC::ShowEmptyLessonHint(bool Show) {
  if (!WorkPanel) return;
  QString text;
  if (Show) {
    const bool lesson = HasLesson();
    text = EmptyLessonNoteText(lesson ? Lesson->GetObjectType() : 0, lesson && Lesson->GetIsTestWork());
  }
  SetNoteOverlayVisible(WorkPanel, nullptr, Show, 11, text);
  // The layout puts the note at the top of the designer's place.
  if (Show) pnlLessonConstructorResize();
}

// ---- buttons -------------------------------------------------------------------------------------

void TfrmZynCommonLC::UpdateButtons() {
  TfrmZynCommonLForm::UpdateButtons();
  const TZynNavigatorOfLessonItem* item = Navigator ? Navigator->GetCurrentItem() : nullptr;
  const TLCButtonStates states =
      LCButtonStates(Navigator != nullptr, item != nullptr, item && item->IsSlide(), ItemEditor != nullptr,
                     ItemEditor && ItemEditor->Editable());
  if (btnSaveAsPattern) btnSaveAsPattern->setEnabled(states.SaveAsPattern);
  for (QToolButton* button : {btnInserNewTextObject, btnInserNewIOObject}) {
    if (!button) continue;
    button->setEnabled(button == btnInserNewTextObject ? states.InsertText : states.InsertMedia);
    button->setChecked(false);
  }
}

// ---- the test view type --------------------------------------------------------------------------

bool TfrmZynCommonLC::HasTestViewOptions() {
  TZynVRLCommonLessonTest* test = ShownTestModel(ItemEditor);
  return OffersTestViewTypes(CanEditLesson(), test != nullptr, test ? test->GetKindCode() : 0);
}

void TfrmZynCommonLC::UpdateTestViewPanel() {
  FillTestViewTypes();
  if (pnlTestTypeView) pnlTestTypeView->setVisible(HasTestViewOptions());
}

void TfrmZynCommonLC::FillTestViewTypes() {
  ViewTypes.clear();
  if (!cbTestTypeView) return;
  // Filling is not the user's choice: no click handler runs.
  const QSignalBlocker quiet(cbTestTypeView);
  cbTestTypeView->clear();
  TZynVRLCommonLessonTest* test = ShownTestModel(ItemEditor);
  if (!test) return;
  GetTestViewTypes(test, ViewTypes);
  for (const TTypeViewRec& type : ViewTypes) cbTestTypeView->addItem(type.Name);
  cbTestTypeView->setCurrentIndex(IndexOfViewType(test->GetViewType()));
}

int TfrmZynCommonLC::IndexOfViewType(std::int32_t Value) const { return ::IndexOfViewType(ViewTypes, Value); }

std::int32_t TfrmZynCommonLC::GetSelectedViewType() const {
  return ViewTypeAt(ViewTypes, cbTestTypeView ? cbTestTypeView->currentIndex() : -1);
}

void TfrmZynCommonLC::cbTestTypeViewClick() {
  if (Navigator && !Navigator->Busy) ApplyTestViewType();
}

void TfrmZynCommonLC::ApplyTestViewType() {
  if (ItemEditor) ItemEditor->SetTestViewType(GetSelectedViewType());
}
