// The lesson constructor window's commands: objects, texts and hyperlinks asked of other windows
// through command requests, web and file links, slides copied from another lesson, the insert
// buttons, slide patterns, undo and redo, and printing the lesson's slides.
#include "frmZynCommonLC.h"

#include "ZynLCExpandedPanel.h"

#include "ZynCustomNavigatorOfLesson.h"
#include "ZynFileObjectLoader.h"
#include "ZynLCUtils.h"
#include "ZynHyperlinkDialogs.h"
#include "ZynLCLIEditor.h"
#include "ZynSlidePatternDialogs.h"
#include "LessonItemBitmaps.h"
#include "frmSlidesPrinterDialog.h"

#include "ZynCaptions.h"
#include "ZynCommandRequest.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// The commands of the requests that the window sends.
constexpr std::int32_t kCmdObject = 3;
constexpr std::int32_t kCmdArticleLink = 5;
constexpr std::int32_t kCmdText = 7;
constexpr std::int32_t kCmdSlideLink = 9;
constexpr std::int32_t kCmdLibraryLink = 11;
constexpr std::int32_t kCmdCopySlides = 13;
constexpr std::int32_t kCmdPortalLink = 15;
constexpr std::int32_t kCmdCatalogueLink = 81;

constexpr std::int32_t kFileObjectClass = 90;
constexpr std::int32_t kSlideClass = 25;

QString GuidText(IBaseObject_ptr Object) {
  CORBA::String_var guid = Object->GetGUID();
  return QString::fromUtf8(guid.in());
}

// The loader of File that uploads the local file LocalPath: made from the path itself, so that
// no local path ever goes to the server as the file object's name.
std::unique_ptr<TZynFileObjectLoader> UploadLoader(IFileObject_ptr File, const QString& LocalPath) {
  return TUserTeacherDocument::Create<TZynFileObjectLoader>(ITheme::_nil(), LocalPath,
                                                            static_cast<TFileChangeMotitor*>(nullptr), File);
}

}  // namespace

// ---- request factories ---------------------------------------------------------------------------

std::unique_ptr<TZynObjectRequest> TfrmZynCommonLC::CreateObjectRequest() {
  return std::make_unique<TZynObjectRequest>(kCmdObject);
}

std::unique_ptr<TZynStringRequest> TfrmZynCommonLC::CreateStringRequest() {
  return std::make_unique<TZynStringRequest>(kCmdText);
}

std::unique_ptr<TZynLessonItemsRequest> TfrmZynCommonLC::CreateLessonItemsRequest() {
  return std::make_unique<TZynLessonItemsRequest>(kCmdCopySlides, Lesson.in());
}

// ---- objects and texts from the knowledge base ---------------------------------------------------

void TfrmZynCommonLC::InsertIOObjectFromBase() {
  const std::unique_ptr<TZynObjectRequest> request = CreateObjectRequest();
  if (!request) return;
  bool handled = false;
  ExecuteCommand(*request, handled);
  if (!handled || !ItemEditor) return;
  // A window that marks the request handled without choosing anything must not empty the container.
  const IInfoObject_var object = AsInfoObject(request->Obj.in());
  if (CORBA::is_nil(object)) return;
  ItemEditor->SetContainerIOObject(ItemEditor->SelectedContainer(), object.in());
}

void TfrmZynCommonLC::InsertStringObject() {
  const std::unique_ptr<TZynStringRequest> request = CreateStringRequest();
  if (!request) return;
  bool handled = false;
  ExecuteCommand(*request, handled);
  if (!handled || !ItemEditor) return;
  ItemEditor->InsertTextWithLinks(ItemEditor->SelectedContainer(), request->ResultText, request->ResultLinks);
}

// ---- hyperlinks ----------------------------------------------------------------------------------

std::int32_t TfrmZynCommonLC::AskHyperlinkSourceKind() { return ExecuteLinkSourceDialog(true); }

void TfrmZynCommonLC::InsertHyperlink() {
  const auto objectLink = [this](std::int32_t Command) {
    const std::unique_ptr<TZynObjectRequest> request = NewObjectRequest(Command, IBaseObject::_nil(), QString());
    ExecuteLinkRequest(*request);
  };
  const auto stringLink = [this](std::int32_t Command) {
    TZynStringRequest request(Command);
    ExecuteLinkRequest(request);
  };
  switch (AskHyperlinkSourceKind() & 0x7F) {
    case lskLibrary: objectLink(kCmdLibraryLink); break;
    case lskEncyclopedia: objectLink(kCmdArticleLink); break;
    case lskLessonSlide: objectLink(kCmdSlideLink); break;
    case lskPortal: stringLink(kCmdPortalLink); break;
    case lskWebLink: InsertWebLink(); break;
    case lskFileLink: InsertFileLink(); break;
    case lskERCatalog: stringLink(kCmdCatalogueLink); break;
    default: break;
  }
}

void TfrmZynCommonLC::ExecuteLinkRequest(TZynCommandRequest& Request) {
  bool handled = false;
  ExecuteCommand(Request, handled);
  // What the request carries counts, whatever Handled says.
  QString address;
  if (Request.GetKind() == 1) {
    auto* request = dynamic_cast<TZynObjectRequest*>(&Request);
    if (request && !CORBA::is_nil(request->Obj)) address = GuidText(request->Obj.in());
  } else if (Request.GetKind() == 2) {
    if (auto* request = dynamic_cast<TZynStringRequest*>(&Request)) address = request->ResultText;
  }
  if (address.isEmpty() || !ItemEditor) return;
  ItemEditor->AddHyperlink(ItemEditor->SelectedContainer(), address, QString());
}

void TfrmZynCommonLC::InsertWebLink() {
  QString description, link;
  if (!ExecuteCreateLinkDialog(description, link, clmWeb)) return;
  if (ItemEditor) ItemEditor->AddHyperlink(ItemEditor->SelectedContainer(), link, description);
}

void TfrmZynCommonLC::InsertFileLink() {
  QString description, link;
  if (!ExecuteCreateLinkDialog(description, link, clmFile)) return;
  QString address;
  CreateFileObjectForLink(link, description, address);
  if (!address.isEmpty() && ItemEditor) ItemEditor->AddHyperlink(ItemEditor->SelectedContainer(), address, description);
}

void TfrmZynCommonLC::CreateFileObjectForLink(const QString& Path, const QString& Description, QString& Address) {
  Address.clear();
  const QFileInfo local(Path);
  if (Path.isEmpty() || !local.isFile()) return;
  const QString guid = NewGuidText();
  if (guid.isEmpty() || CORBA::is_nil(ServerRoot)) return;
  const IBaseObject_var created = ServerRoot->CreateObject(kFileObjectClass);
  IFileObject_var file;
  if (!IntfToFileObject(created.in(), file)) return;
  const QString suffix = local.suffix();
  const QString serverName = suffix.isEmpty() ? guid : guid + '.' + suffix;
  try {
    file->SetName(Description.toUtf8().constData());
    const std::unique_ptr<TZynFileObjectLoader> loader = UploadLoader(file.in(), Path);
    loader->SaveToServer(serverName);
  } catch (...) {
    // No file object is left behind that names no uploaded file.
    try {
      file->Delete();
    } catch (const CORBA::Exception&) {
    }
    throw;
  }
  Address = GuidText(file.in());
}

// ---- slides from another lesson ------------------------------------------------------------------

void TfrmZynCommonLC::CopySlidesFromLesson() {
  const std::unique_ptr<TZynLessonItemsRequest> request = CreateLessonItemsRequest();
  if (!request) return;
  bool handled = false;
  ExecuteCommand(*request, handled);
  if (!handled) return;
  QString title, tip;
  WorkstationVersionCaption(title);
  WorkstationTipOfTheDay(tip);
  ShowWaitingSplash(title, QStringLiteral("Идет копирование слайдов урока"), tip);
  const bool savedBusy = Navigator && Navigator->Busy;
  const auto restore = qScopeGuard([this, savedBusy] {
    if (Navigator) Navigator->Busy = savedBusy;
    HideWaitingSplash();
  });
  const int high = static_cast<int>(request->Items.size()) - 1;
  for (int i = 0; i <= high; ++i) {
    // Only the last insertion opens its item in the editor.
    if (Navigator) Navigator->Busy = i < high || savedBusy;
    InsertLessonItem(request->Items[i].in(), i == high);
  }
}

// ---- the insert buttons --------------------------------------------------------------------------

void TfrmZynCommonLC::ToggleInsertMode(QAbstractButton* Button) {
  if (!Button || (Button != btnInserNewTextObject && Button != btnInserNewIOObject)) return;
  Button->setChecked(!Button->isChecked());
  QToolButton* other = Button == btnInserNewTextObject ? btnInserNewIOObject : btnInserNewTextObject;
  other->setChecked(false);
  if (ItemEditor) ItemEditor->SetInsertMode(Button->isChecked(), Button->property("Tag").toInt());
  else Button->setChecked(false);
}

void TfrmZynCommonLC::ResetInsertButtons() {
  for (QToolButton* button : {btnInserNewTextObject, btnInserNewIOObject})
    if (button) button->setChecked(false);
}

void TfrmZynCommonLC::btnInserNewTextObjectMMMouseClick(QAbstractButton* Sender) { ToggleInsertMode(Sender); }

// ---- slide patterns ------------------------------------------------------------------------------

void TfrmZynCommonLC::btnSaveAsPatternMMMouseClick() {
  btnSaveAsPattern->setEnabled(false);
  const auto enable = qScopeGuard([this] { btnSaveAsPattern->setEnabled(true); });
  SaveAsPattern();
}

void TfrmZynCommonLC::SaveAsPattern() {
  if (!Navigator || !ItemEditor || CORBA::is_nil(ItemEditor->Item())) return;
  SaveLessonItem(Navigator->CurrentIndex());
  ILessonSlidePattern_var pattern;
  SaveSlideAsPattern(ItemEditor->Item(), pattern);
}

void TfrmZynCommonLC::lblOtherPatternClick() {
  CollapseSidePanel(SlidesPanel, false);
  ApplyOtherPattern();
}

void TfrmZynCommonLC::ApplyOtherPattern() {
  ILessonSlidePattern_var pattern;
  ExecuteSlidePatternSelectDialog(pattern, [this](QObject* Sender, ILessonSlidePattern_ptr Chosen) {
    PatternDblClick(Sender, Chosen);
  });
  if (CORBA::is_nil(pattern)) return;
  THourglassCursor hourglass(true);
  const IBaseObject_var copy = pattern->CopyAs(CurrentUser.in(), kSlideClass);
  const ILessonSlide_var slide = AsLessonSlide(copy.in());
  if (!CORBA::is_nil(slide)) InsertLessonItem(slide.in(), true);
}

// The pattern dialog stays open on a double click.
void TfrmZynCommonLC::PatternDblClick(QObject* /*Sender*/, ILessonSlidePattern_ptr /*Pattern*/) {}

// ---- undo and redo -------------------------------------------------------------------------------

void TfrmZynCommonLC::Undo() {
  if (ItemEditor && ItemEditor->CanUndo()) ItemEditor->Undo();
}

void TfrmZynCommonLC::Redo() {
  if (ItemEditor && ItemEditor->CanRedo()) ItemEditor->Redo();
}

void TfrmZynCommonLC::acLCEditorUndoExecute() { Undo(); }
void TfrmZynCommonLC::acLCEditorRedoExecute() { Redo(); }
void TfrmZynCommonLC::btnLCEditorUndoMMMouseClick() { Undo(); }
void TfrmZynCommonLC::btnLCEditorRedoMMMouseClick() { Redo(); }

void TfrmZynCommonLC::HistoryChanged() { UpdateUndoButtons(); }

void TfrmZynCommonLC::UpdateUndoButtons() {
  // The actions stay enabled: they check for themselves.
  if (btnLCEditorUndo) btnLCEditorUndo->setEnabled(ItemEditor && ItemEditor->CanUndo());
  if (btnLCEditorRedo) btnLCEditorRedo->setEnabled(ItemEditor && ItemEditor->CanRedo());
}

void TfrmZynCommonLC::contextMenuEvent(QContextMenuEvent* Event) {
  // Undo and redo only where something can be edited: the read-only pickers offer none.
  if (!bsSkinPopupMenu1 || !ItemEditor || !ItemEditor->Editable()) {
    TfrmZynCommonLForm::contextMenuEvent(Event);
    return;
  }
  bsSkinPopupMenu1->popup(Event->globalPos());
  Event->accept();
}

// ---- printing ------------------------------------------------------------------------------------

void TfrmZynCommonLC::PrintSlides() {
  CollapseSidePanel(MenuPanel, false);
  btnPrint->setEnabled(false);
  const auto enable = qScopeGuard([this] { btnPrint->setEnabled(true); });
  if (LessonHasPrintableSlides(Lesson.in())) {
    {
      THourglassCursor hourglass(true);
      ExecuteSlidesPrinterDialog(Lesson.in());
    }
    RegisterHelpContext();
  } else {
    ShowMessageDialog(QStringLiteral("В уроке нет слайдов для печати."), dkWarning, TZynMsgDlgButtons{mbOK});
  }
}
