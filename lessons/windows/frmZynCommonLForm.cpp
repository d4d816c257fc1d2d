#include "frmZynCommonLForm.h"

#include "ZynFileObjectLoader.h"
#include "ZynLCLIEditor.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynVRLLessonST.h"

#include "FramePosition.h"
#include "TalSchoolFramePosition.h"
#include "fZynArticle.h"
#include "fmZynFSLibraryViewer.h"

#include "ZynCommandRequest.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"

#include <QApplication>

#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QRegularExpression>

namespace {

// Object types a slide's hyperlink may lead to.
constexpr int kEncyclopediaArticle = 16, kDictionaryArticle = 18, kSlide = 25, kTest = 28, kBookPage = 39,
              kFileObject = 90;
constexpr int kVictorine = 21, kPresentation = 24;

QString FromServer(const char* Text) { return QString::fromUtf8(Text ? Text : ""); }

bool HasFrameAncestor(const QWidget* Widget) {
  for (const QWidget* w = Widget->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<const TFramePosition*>(w)) return true;
  return false;
}

}  // namespace

QString ShortenLessonName(const QString& Name, int MaxLength) {
  if (MaxLength <= 0 || Name.size() <= MaxLength) return Name;
  return Name.left(std::max(MaxLength - 3, 0)) + QStringLiteral("...");
}

QString LessonCaptionText(int ObjectType, bool IsControlWork, const QString& Name) {
  QString prefix;
  switch (ObjectType) {
    case kVictorine: prefix = QStringLiteral("Викторина «"); break;
    case kPresentation: prefix = QStringLiteral("Презентация «"); break;
    default: prefix = IsControlWork ? QStringLiteral(" Контрольная работа «") : QStringLiteral(" Урок «"); break;
  }
  return QStringLiteral(" ") + prefix + ShortenLessonName(Name, 60) + QStringLiteral("» ");
}

void StopMM_Global() {
  // A frame stops its own players and those of the frames inside it: only the outermost frames
  // are asked, so every player is stopped once.
  const QWidgetList widgets = QApplication::allWidgets();
  for (QWidget* widget : widgets)
    if (auto* frame = qobject_cast<TFramePosition*>(widget); frame && !HasFrameAncestor(frame)) frame->StopAllMedia();
}

TfrmZynCommonLForm::TfrmZynCommonLForm(QWidget* Owner) : TfrmZynARMHForm(Owner) {}

TfrmZynCommonLForm::~TfrmZynCommonLForm() {
  try {
    ReleaseMasterSlideUse();
  } catch (...) {
  }
}

void TfrmZynCommonLForm::AfterConstruction() {
  TfrmZynARMHForm::AfterConstruction();
  CreateNavigator();
  AttachVariantsComboBox();
}

// ---- the overridable operations --------------------------------------------------------------

void TfrmZynCommonLForm::CreateNavigator() { Navigator = new TZynNavigatorOfLesson(this); }

void TfrmZynCommonLForm::SetLesson(ILesson_ptr NewLesson) {
  if (!CanSetLesson(NewLesson)) return;
  if (CORBA::is_nil(NewLesson)) {
    if (Navigator) Navigator->SetLesson(ILesson::_nil());
    ReleaseMasterSlideUse();
    MasterSlide = ILessonMasterSlide::_nil();
  }
  Lesson = ILesson::_duplicate(NewLesson);
  THourglassCursor hourglass(true);
  ReloadLesson();
}

bool TfrmZynCommonLForm::CanSetLesson(ILesson_ptr NewLesson) {
  if (CORBA::is_nil(NewLesson) || !Navigator) return true;
  return NewLesson->GetObjectKey() != Navigator->LessonKey || CORBA::is_nil(Navigator->Lesson());
}

void TfrmZynCommonLForm::LoadLesson() {
  EnsureMasterSlide();
  AttachEditor();
  Navigator->SetMasterSlide(ShowsMasterSlide() ? MasterSlide.in() : ILessonMasterSlide::_nil());
  Navigator->SetLesson(Lesson.in());
  ReadOnlyContent = Navigator->ReadOnlyLesson;
  UpdateEditMode();
  Navigator->Reload();
}

void TfrmZynCommonLForm::ReloadLesson() {
  StopMultimedia();
  if (HasLesson()) {
    THourglassCursor hourglass(true);
    LoadLesson();
  }
  UpdateCaption();
  UpdateVariantState();
}

void TfrmZynCommonLForm::UpdateNavigationControls() {
  FillVariantsComboBox();
  UpdateVariantsComboBox();
  DoVariantChanged();
  UpdateCaption();
}

bool TfrmZynCommonLForm::CanFollowItemLinks() { return true; }

TZynLCLIEditor* TfrmZynCommonLForm::GetEditor() { return nullptr; }

void TfrmZynCommonLForm::AttachEditor() {
  if (!Editor) {
    Editor = GetEditor();
    if (Editor) {
      // Link clicks come from a queued call: a failure must end here, not in the event loop.
      Editor->OnHyperlinkObjectClick = [this](TZynLCLIEditor* Sender, IBaseObject_ptr Object) {
        IBaseObject_var held = IBaseObject::_duplicate(Object);
        RunHandler([&] { OpenLinkedObject(Sender, held.in()); });
      };
      Editor->OnHyperlinkTextClick = [this](const QString& Address) {
        RunHandler([&] { OpenWebAddress(Address); });
      };
    }
  }
  if (Editor) Editor->SetMasterSlide(MasterSlide.in());
}

void TfrmZynCommonLForm::GetLessonCaption(QString& Text) {
  Text.clear();
  if (!HasLesson()) return;
  QString name;
  GetLessonName(0, ILesson::_nil(), name);
  Text = LessonCaptionText(Lesson->GetObjectType(), IsControlWork, name);
}

void TfrmZynCommonLForm::StopMultimedia() {
  CloseFullScreenForm();
  StopEditorMultimedia();
}

void TfrmZynCommonLForm::SaveChanges() {}

void TfrmZynCommonLForm::UpdateCaption() {}

void TfrmZynCommonLForm::UpdateVariantState() {
  IsControlWork = HasVariants();
  UpdateNavigationControls();
}

void TfrmZynCommonLForm::SaveLessonItem(int /*Index*/) {}

void TfrmZynCommonLForm::EnsureMasterSlide() {
  ReleaseMasterSlideUse();
  MasterSlide = ILessonMasterSlide::_nil();
  MasterSlideCreated = false;
  if (!HasLesson()) return;
  MasterSlide = Lesson->GetMasterSlide();
  if (CORBA::is_nil(MasterSlide)) {
    ILessonMasterSlide_var created;
    CreateMasterSlideObject(created);
    if (!CORBA::is_nil(created)) {
      MasterSlideCreated = true;
      created->SetLesson(Lesson.in());
      created->Update(CurrentUser.in());
      Lesson->SetMasterSlide(created.in());
      Lesson->Update(CurrentUser.in());
      MasterSlide = created._retn();
    }
  }
  if (CORBA::is_nil(MasterSlide)) return;
  TZynLCLessonObjectsPool* pool = LessonObjectsPool();
  if (!pool || !pool->Models) return;
  const std::int32_t key = MasterSlide->GetObjectKey();
  TZynVRLLessonSTPtr model = pool->Models->GetModel(key);
  if (!model) {
    if (TZynVRLLessonSTPtr made = CreateMasterSlideModel(MasterSlide.in())) model = pool->Models->AddModel(key, made);
  }
  // The use counted here is given back at the next load or when the lesson goes.
  if (model) MasterSlideUseKey_ = key;
}

void TfrmZynCommonLForm::CreateMasterSlideObject(ILessonMasterSlide_var& Created) {
  Created = ILessonMasterSlide::_nil();
}

std::shared_ptr<TZynVRLLessonST> TfrmZynCommonLForm::CreateMasterSlideModel(ILessonMasterSlide_ptr Master) {
  if (CORBA::is_nil(Master)) return nullptr;
  return std::make_shared<TZynVRLLessonMasterSlide>(Master);
}

bool TfrmZynCommonLForm::ShowsMasterSlide() { return false; }

bool TfrmZynCommonLForm::HasVariants() { return HasLesson() && Navigator && Navigator->VariantCount() >= 1; }

QComboBox* TfrmZynCommonLForm::GetVariantsComboBox() { return nullptr; }

void TfrmZynCommonLForm::AttachVariantsComboBox() {
  VariantsComboBox = GetVariantsComboBox();
  if (!VariantsComboBox) return;
  // Only the user's choice: filling the combo raises nothing.
  connect(VariantsComboBox.data(), &QComboBox::activated, this,
          [this](int Index) { RunHandler([&] { VariantsComboChange(Index); }); });
}

void TfrmZynCommonLForm::FillVariantsComboBox() {
  if (!VariantsComboBox) return;
  VariantsComboBox->clear();
  const int count = Navigator ? Navigator->VariantCount() : 0;
  for (int i = 1; i <= count; ++i) VariantsComboBox->addItem(QString::number(i));
  if (VariantsComboBox->count() > 0) VariantsComboBox->setCurrentIndex(0);
}

void TfrmZynCommonLForm::UpdateVariantsComboBox() {}

void TfrmZynCommonLForm::DoVariantChanged() {}

void TfrmZynCommonLForm::UpdateEditMode() {}

void TfrmZynCommonLForm::UpdateButtons() {}

void TfrmZynCommonLForm::ShowItem(int Index) {
  if (Navigator) Navigator->SelectItem(Index);
}

void TfrmZynCommonLForm::GoToLinkedItem(ILessonItem_ptr Item, bool Confirm) {
  if (CORBA::is_nil(Item) || !HasLesson() || !Navigator) return;
  const int index = Navigator->IndexOfKey(Item->GetObjectKey());
  if (index >= 0) {
    ShowItem(index);
    return;
  }
  // One jump into another lesson per link: when the item is not found after the load, the
  // search ends rather than loading again.
  if (Jumping_) return;
  ILesson_var other = Item->GetLesson();
  if (CORBA::is_nil(other) || other->GetID() <= 0 || other->GetIsDeleted() ||
      other->GetObjectKey() == Navigator->LessonKey)
    return;
  if (Confirm && !ConfirmLeaveLesson(other.in())) return;
  Jumping_ = true;
  try {
    SaveChanges();
    SetLesson(other.in());
    GoToLinkedItem(Item, false);
  } catch (...) {
    Jumping_ = false;
    throw;
  }
  Jumping_ = false;
}

// ---- variants --------------------------------------------------------------------------------

void TfrmZynCommonLForm::VariantsComboChange(int ItemIndex) { ChangeVariant(ItemIndex + 1); }

void TfrmZynCommonLForm::ChangeVariant(int Number) {
  if (!VariantsComboBox || !Navigator) return;
  if (Number - 1 < 0 || Number - 1 >= VariantsComboBox->count()) return;
  if (Number == Navigator->CurrentVariantNumber()) return;
  THourglassCursor hourglass(true);
  SaveLessonItem(Navigator->CurrentIndex());
  Navigator->SelectVariant(Number);
  DoVariantChanged();
}

void TfrmZynCommonLForm::SelectVariant(int Number) {
  if (!Navigator) return;
  if (VariantsComboBox && IsControlWork && Number != Navigator->CurrentVariantNumber() && Number - 1 >= 0 &&
      Number - 1 < VariantsComboBox->count())
    VariantsComboBox->setCurrentIndex(Number - 1);
  Navigator->SelectVariant(Number);
}

int TfrmZynCommonLForm::GetCurrentVariant() const { return Navigator ? Navigator->CurrentVariantNumber() : 0; }

// ---- the lesson and its items ----------------------------------------------------------------

bool TfrmZynCommonLForm::FindNavigatorItem(int Index, TZynNavigatorOfLessonItem*& Item) const {
  Item = Navigator ? Navigator->GetItem(Index) : nullptr;
  return Item != nullptr;
}

void TfrmZynCommonLForm::GetItemObject(int Index, ILessonItem_var& Object) const {
  Object = ILessonItem::_nil();
  TZynNavigatorOfLessonItem* item = nullptr;
  if (FindNavigatorItem(Index, item)) Object = ILessonItem::_duplicate(item->LessonItem());
}

std::int32_t TfrmZynCommonLForm::GetItemKey(int Index) const {
  TZynNavigatorOfLessonItem* item = nullptr;
  return FindNavigatorItem(Index, item) ? item->ObjectKey() : 0;
}

void TfrmZynCommonLForm::GetLessonName(int MaxLength, ILesson_ptr Of, QString& Name) const {
  Name.clear();
  ILesson_ptr lesson = CORBA::is_nil(Of) ? Lesson.in() : Of;
  if (CORBA::is_nil(lesson)) return;
  CORBA::String_var text = lesson->GetName();
  Name = ShortenLessonName(FromServer(text.in()), MaxLength);
}

void TfrmZynCommonLForm::StopEditorMultimedia() {
  if (Editor) TZynLCLIEditor::StopAllMultimedia(Editor);
}

void TfrmZynCommonLForm::ReleaseMasterSlideUse() {
  if (MasterSlideUseKey_ == 0) return;
  const std::int32_t key = MasterSlideUseKey_;
  MasterSlideUseKey_ = 0;
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models) pool->Models->ChangeUseCount(key, false);
}

// ---- hyperlinks ------------------------------------------------------------------------------

TfrmZynCommonLForm::TObjectOpener& TfrmZynCommonLForm::ArticleOpener() {
  static TObjectOpener opener = [](IBaseObject_ptr Object) { ShowObjectFullScreen(Object, 0, {}); };
  return opener;
}

TfrmZynCommonLForm::TBookPageOpener& TfrmZynCommonLForm::BookPageOpener() {
  static TBookPageOpener opener = [](IReaderBookPage_ptr Page) { ShowBookFullScreen(Page, {}, {}, {}, true); };
  return opener;
}

void TfrmZynCommonLForm::OpenLinkedObject(TZynLCLIEditor* /*Sender*/, IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object) || Object->GetIsDeleted()) return;
  switch (Object->GetObjectType()) {
    case kEncyclopediaArticle:
    case kDictionaryArticle:
      if (ArticleOpener()) ArticleOpener()(Object);
      break;
    case kSlide:
    case kTest:
      if (CanFollowItemLinks()) {
        ILessonItem_var item = AsLessonItem(Object);
        GoToLinkedItem(item.in(), true);
      }
      break;
    case kBookPage: OpenBookPage(Object); break;
    case kFileObject: OpenFileObject(Object); break;
    default: break;
  }
}

void TfrmZynCommonLForm::OpenBookPage(IBaseObject_ptr Object) {
  IReaderBookPage_var page = AsReaderBookPage(Object);
  if (!CORBA::is_nil(page) && BookPageOpener()) BookPageOpener()(page.in());
}

void TfrmZynCommonLForm::OpenFileObject(IBaseObject_ptr Object) {
  IFileObject_var file;
  if (!IntfToFileObject(Object, file)) return;
  std::unique_ptr<TZynFileObjectLoader> loader = TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, file.in());
  QString path;
  loader->Open(true, path);
}

QUrl TfrmZynCommonLForm::WebLinkUrl(const QString& Address) {
  const QString text = Address.trimmed();
  if (text.isEmpty()) return {};
  // A scheme is letters, digits, "+", "-", "." before a colon; "host:port" is not one.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
  const QString full = scheme.match(text).hasMatch() ? text : QStringLiteral("http://") + text;
  QUrl url(full, QUrl::StrictMode);
  const QString name = url.scheme().toLower();
  if (!url.isValid() || (name != QLatin1String("http") && name != QLatin1String("https")) || url.host().isEmpty())
    return {};
  return url;
}

void TfrmZynCommonLForm::OpenWebAddress(const QString& Address) {
  const QUrl url = WebLinkUrl(Address);
  if (url.isValid()) QDesktopServices::openUrl(url);
}

bool TfrmZynCommonLForm::ConfirmLeaveLesson(ILesson_ptr Of) {
  QString name;
  GetLessonName(0, Of, name);
  const QString text =
      QStringLiteral("Внимание! часть урока на которую будет осуществлен переход находится в уроке ") +
      QLatin1Char('\'') + name + QLatin1Char('\'') +
      QStringLiteral(" продолжить? (все внесенные изменения, будут сохранены, трансляция урока будет завершена)");
  return ShowMessageDialog(text, dkWarning, TZynMsgDlgButtons{mbYes, mbNo}) == mrYes;
}

// ---- commands and closing --------------------------------------------------------------------

void TfrmZynCommonLForm::ExecuteCommand(TZynCommandRequest& Request, bool& Handled) {
  if (Handled) return;
  auto* main = qobject_cast<TfrmZynARMHForm*>(ApplicationMainForm());
  if (main && main != this) main->ExecuteCommand(Request, Handled);
}

void TfrmZynCommonLForm::closeEvent(QCloseEvent* Event) {
  TfrmZynARMHForm::closeEvent(Event);
  if (!Event->isAccepted()) return;
  // The save decides before the close is final: a window whose edits did not reach the server
  // stays open unless the user gives them up.
  if (!SaveBeforeClosing()) {
    Event->ignore();
    return;
  }
  RunHandler([this] { FormClose(); });
  StopMM_Global();
}

QString TfrmZynCommonLForm::SaveFailureReason() {
  try {
    throw;
  } catch (const CORBA::TRANSIENT&) {
    return QStringLiteral("нет связи с сервером");
  } catch (const CORBA::COMM_FAILURE&) {
    return QStringLiteral("связь с сервером прервалась");
  } catch (const CORBA::TIMEOUT&) {
    return QStringLiteral("сервер не ответил вовремя");
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return QStringLiteral("часть урока не найдена на сервере");
  } catch (const CORBA::Exception& e) {
    return QStringLiteral("ошибка при обращении к серверу: ") + QString::fromLatin1(e._name());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("неизвестная ошибка");
  }
}

bool TfrmZynCommonLForm::TrySaveChanges(QString& Reason) {
  try {
    SaveChanges();
    return true;
  } catch (...) {
    Reason = SaveFailureReason();
    return false;
  }
}

bool TfrmZynCommonLForm::SaveChangesReportingFailure() {
  QString reason;
  if (TrySaveChanges(reason)) return true;
  ShowMessageDialog(QStringLiteral("Не удалось сохранить изменения урока: ") + reason +
                        QStringLiteral(".\nИзменения остаются в окне урока; сохраните их ещё раз позже."),
                    dkError, TZynMsgDlgButtons{mbOK});
  return false;
}

bool TfrmZynCommonLForm::SaveBeforeClosing() {
  ChangesGivenUp = false;
  QString reason;
  if (TrySaveChanges(reason)) return true;
  const int answer =
      ShowMessageDialog(QStringLiteral("Не удалось сохранить изменения урока. Закрыть без сохранения?\n\nПричина: ") +
                            reason + QLatin1Char('.'),
                        dkWarning, TZynMsgDlgButtons{mbYes, mbNo});
  ChangesGivenUp = answer == mrYes;
  return ChangesGivenUp;
}

void TfrmZynCommonLForm::RunHandler(const std::function<void()>& Action) {
  QString text;
  try {
    Action();
    return;
  } catch (const CORBA::Exception& e) {
    text = QStringLiteral("Ошибка при обращении к серверу: ") + QString::fromLatin1(e._name());
  } catch (const std::exception& e) {
    text = QString::fromUtf8(e.what());
  }
  ShowMessageDialog(text, dkError, TZynMsgDlgButtons{mbOK});
}
