#include "ZynSlidePatternDialogs.h"

#include "fmInputNameLessonSlidePatternDlg.h"
#include "fmZynLessonSlidePatternSelectDlg.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynLCLessonObjectsPool.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The hourglass while the server works; the previous cursor comes back in every case.
struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The items of a server list, in its order.
TLessonItemSeq ItemsOfList(ILessonItemList_ptr List) {
  TLessonItemSeq items;
  if (CORBA::is_nil(List)) return items;
  const CORBA::Long count = List->GetCount();
  items.length(CORBA::ULong(std::max<CORBA::Long>(count, 0)));
  for (CORBA::Long i = 0; i < count; ++i) items[CORBA::ULong(i)] = List->GetLessonItem(i);
  return items;
}

}  // namespace

void SaveSlideAsPattern(ILessonItem_ptr Item, ILessonSlidePattern_var& Pattern) {
  Pattern = ILessonSlidePattern::_nil();
  if (CORBA::is_nil(Item)) return;
  auto dialog = MakeForm<TfmInputNameLessonSlidePatternDlg>();
  dialog->SetItem(Item);
  if (dialog->ShowModal() != mrOk) return;
  ILessonSlide_var slide;
  if (!IntfToLessonSlide(Item, slide)) return;
  QCoreApplication::processEvents();
  const TWaitCursor wait;
  const IBaseObject_var copy = slide->CopyAs(CurrentUser.in(), 26);
  Pattern = AsLessonSlidePattern(copy.in());
  if (CORBA::is_nil(Pattern)) return;
  // Taken as typed, blanks included.
  const QString text = dialog->edtName->text();
  const CORBA::String_var name = Pattern->GetName();
  if (QString::fromUtf8(name.in()) == text) return;
  Pattern->SetName(text.toUtf8().constData());
  Pattern->Update(CurrentUser.in());
}

void ExecuteSlidePatternSelectDialog(ILessonSlidePattern_var& Pattern, const TZynPatternDblClickEvent& OnPatternDblClick) {
  Pattern = ILessonSlidePattern::_nil();
  auto dialog = MakeForm<TfmZynLessonSlidePatternSelectDlg>();
  TLessonItemSeq patterns;
  {
    const TWaitCursor wait;
    if (!CORBA::is_nil(CurrentUser)) {
      const ILessonItemList_var list = CurrentUser->GetSlidePatterns();
      if (!CORBA::is_nil(list)) {
        // The pattern models are built in the loader thread while the dialog opens.
        if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models)
          pool->Models->StartLoading(list.in());
        patterns = ItemsOfList(list.in());
      }
    }
  }
  dialog->SetPatterns(patterns);
  dialog->OnPatternDblClick = OnPatternDblClick;
  if (dialog->ShowModal() == mrOk) Pattern = AsLessonSlidePattern(dialog->GetSelected());
  dialog.reset();
  QCoreApplication::processEvents();
}
