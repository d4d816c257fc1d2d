#include "frmCActiveExplorer.h"

#include "ZynBCTreeView.h"
#include "ZynDSTeacherGroupGrid.h"
#include "ZynDSThemeExplorerGrid.h"
#include "search/ZynSearchUtils.h"

#include "ZynCaptions.h"
#include "ZynCommandRequest.h"
#include "ZynECViewer.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "dtmdlZynSkinData.h"
#include "files/ZynQuickSort.h"
#include "frmProjectorDlg.h"
#include "objects/ZynActiveUserUtils.h"
#include "objects/ZynServerObjectUtils.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTabWidget>

const QString TfrmCActiveExplorer::CopyingText = QStringLiteral("Идет копирование данных.");
const QString TfrmCActiveExplorer::NothingFoundText = QStringLiteral("Ничего не найдено.");

namespace {

QString TypeTextOfDuplicate(std::int32_t TypeCode) {
  switch (TypeCode) {
    case 13:
      return QStringLiteral("Добавляемый информационный объект ");
    case 16:
      return QStringLiteral("Добавляемая статья энциклопедии ");
    default:
      return QStringLiteral("объект ");
  }
}

}  // namespace

TZynStripPlacer::TZynStripPlacer(QWidget* Pane, TZynECViewer* Strip, std::function<QWidget*()> Grid)
    : QObject(Pane), pane_(Pane), strip_(Strip), grid_(std::move(Grid)) {
  Pane->installEventFilter(this);
  if (Strip) Strip->OnStateChanged = [this](TZynECViewer*) { Place(); };
}

void TZynStripPlacer::Place() {
  if (!strip_) return;
  const int stripHeight = strip_->State() == 0 ? 0 : strip_->height();
  if (strip_->State() != 0) strip_->setGeometry(0, pane_->height() - stripHeight, pane_->width(), stripHeight);
  if (QWidget* grid = grid_ ? grid_() : nullptr)
    grid->setGeometry(0, 0, pane_->width(), std::max(0, pane_->height() - stripHeight));
}

bool TZynStripPlacer::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == pane_ && Event->type() == QEvent::Resize) Place();
  return false;
}

void OpenSearchHelper(QWidget* /*Box*/) { ShowSearchHelper(); }

QString TfrmCActiveExplorer::DuplicateMessage(std::int32_t TypeCode, const QString& FolderName) {
  return TypeTextOfDuplicate(TypeCode) + QStringLiteral("уже присутствует в папке ") + AddRDQuotes(FolderName) +
         QStringLiteral(".");
}

TfrmCActiveExplorer::TfrmCActiveExplorer(QWidget* Owner) : TfrmZynCommonContentExplorer(Owner) {}

TfrmCActiveExplorer::~TfrmCActiveExplorer() {
  FreeInfoObjectViewer();
  if (folderGrid_) folderGrid_->ClassGroupPopup = nullptr;
  classGroupPopup_.reset();
  Teardown();
}

void TfrmCActiveExplorer::AfterConstruction() {
  // The popup comes first: the content view made by the inherited steps hands it to its grid.
  CreateTeacherGroupPopup();
  TfrmZynCommonContentExplorer::AfterConstruction();
  CreateInfoObjectViewer();
  // Only a page control with tabs counts; this workstation's main window keeps its sections in
  // a stack, so none is kept there.
  if (QWidget* main = ApplicationMainForm())
    mainPageControl_ = qobject_cast<QTabWidget*>(main->findChild<QWidget*>(QStringLiteral("pcMain")));
  IndexUpkeep = false;
  OnObjectRenamed = [this](IBaseObject_ptr Object, TCommonExplorerData* Data) { ObjectRenamed(Object, Data); };
}

void TfrmCActiveExplorer::CreateTeacherGroupPopup() {
  auto popup = MakeGrid<TZynDSTeacherGroupPopup>(this);
  classGroupPopup_ = std::move(popup);
  classGroupPopup_->setObjectName(QStringLiteral("TeacherGroupPopup"));
  IUserTeacher_var teacher;
  TryCurrentUserAsTeacher(teacher);
  classGroupPopup_->SetTeacher(teacher.in());
  classGroupPopup_->SetScrollBarSkinData(GetSkinData());
  classGroupPopup_->AutoSize = true;
  TZynDSTeacherGroupPopup* held = classGroupPopup_.get();
  classGroupPopup_->OnMouseUp = [held](TCommonDSGrid*, TDSMouseButton, TDSShiftState, int, int) { held->Hide(); };
  classGroupPopup_->RefreshList();
}

void TfrmCActiveExplorer::CreateContentView() {
  TfrmZynCommonContentExplorer::CreateContentView();
  if (tree_) tree_->FolderGrid = folderGrid_;
  if (!folderGrid_) return;
  folderGrid_->ClassGroupPopup = classGroupPopup_.get();
  folderGrid_->ShowConductLessonCell = true;
  folderGrid_->ShowProjectorCell = true;
  folderGrid_->OnOpenItem = [this](int Code, TCommonExplorerData* Data) { GridAction(Code, Data); };
  folderGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(folderGrid_.data(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { pmnuBActions->popup(folderGrid_->mapToGlobal(At)); });
  folderGrid_->OnRowRemoving = [this](TCommonExplorerData* Data) { ObjectRemovedFromGrid(Data); };
  folderGrid_->OnObjectAdded = [this](TCommonExplorerData* Data) { ObjectAddedToGrid(Data); };
}

void TfrmCActiveExplorer::CreateInfoObjectViewer() {
  if (infoObjectViewer_) return;
  auto* strip = new TZynECViewer(pnlContentViewer);
  strip->setObjectName(QStringLiteral("InfoObjectViewer"));
  infoObjectViewer_ = strip;
  strip->SetState(0);
  (new TZynStripPlacer(pnlContentViewer, strip, [this]() -> QWidget* { return folderGrid_.data(); }))->Place();
}

void TfrmCActiveExplorer::FreeInfoObjectViewer() {
  if (!infoObjectViewer_) return;
  infoObjectViewer_->OnStateChanged = nullptr;
  delete infoObjectViewer_.data();
}

void TfrmCActiveExplorer::ShowArticle(IBaseObject_ptr Article, int InsertMode,
                                      TfZynArticle::TInsertEvent InsertCallback) {
  ShowObjectFullScreen(Article, InsertMode, std::move(InsertCallback));
}

void TfrmCActiveExplorer::ShowInfoObjectInViewer(IBaseObject_ptr InfoObject, TZynECViewer* Viewer, int, int) {
  if (CORBA::is_nil(InfoObject) || !Viewer) return;
  THourglassCursor hourglass(true);
  IInfoObject_var info;
  if (!IntfToInfoObject(InfoObject, info)) return;
  Viewer->SetInfoObject(info.in());
  Viewer->ShowFullScreen();
}

void TfrmCActiveExplorer::OpenInfoObject(IBaseObject_ptr InfoObject) {
  TfrmZynCommonContentExplorer::OpenInfoObject(InfoObject);
  ShowInfoObjectInViewer(InfoObject, infoObjectViewer_);
}

void TfrmCActiveExplorer::OpenArticle(IBaseObject_ptr Article) { ShowArticle(Article, 0, nullptr); }

void TfrmCActiveExplorer::ActivateObject(IBaseObject_ptr Object) {
  if (activating_) return;
  TfrmZynCommonContentExplorer::ActivateObject(Object);
  ILesson_var lesson;
  if (!CORBA::is_nil(Object)) IntfToLesson(Object, lesson);
  activating_ = true;
  struct TClear {
    bool& flag;
    ~TClear() { flag = false; }
  } clear{activating_};
  TZynOpenLessonCommand request(17, lesson.in(), GetOpenLessonMode());
  bool handled = false;
  ExecuteCommand(request, handled);
  lessonWindow_ = request.Reserved;
}

void TfrmCActiveExplorer::GridAction(int Code, TCommonExplorerData* RowData) {
  IBaseObject_var object;
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (data) data->GetObject(object);
  switch (Code) {
    case 1:
      if (auto* document = dynamic_cast<TZynDSDocumentData*>(RowData)) {
        if (folderGrid_) folderGrid_->OpenDocument(document);
        return;
      }
      if (!data || CORBA::is_nil(object)) return;
      switch (data->GetObjectType()) {
        case 7:
          if (themeSource_) {
            if (QTreeWidgetItem* node = themeSource_->FindNodeByID(data->GetObjectID()); node && tree_)
              tree_->Select(node);
          }
          return;
        case 13:
          OpenInfoObject(object.in());
          return;
        case 16:
        case 17:
          OpenArticle(object.in());
          return;
        case 20:
        case 21:
        case 24:
          if (infoObjectViewer_ && infoObjectViewer_->ShowingFullScreen()) return;
          ActivateObject(object.in());
          return;
        default:
          return;
      }
    case 4:
      if (auto* lesson = dynamic_cast<TZynDSLessonData*>(RowData)) ConductLesson(object.in(), lesson->ClassGroup);
      return;
    case 5:
      ShowLessonOnProjector(object.in());
      return;
    default:
      return;
  }
}

void TfrmCActiveExplorer::ConductLesson(IBaseObject_ptr Lesson, const TClassGroup& ClassGroup) {
  ActivateObject(Lesson);
  TZynConductLessonCommand request(19, ClassGroup, lessonWindow_);
  bool handled = false;
  ExecuteCommand(request, handled);
}

void TfrmCActiveExplorer::ShowLessonOnProjector(IBaseObject_ptr Lesson) {
  IActiveUser_var session;
  if (!ExecuteProjectorDialog(session) || CORBA::is_nil(session)) return;
  ActivateObject(Lesson);
  // The request names the projector, not the lesson: the lesson window opened it already.
  TZynShowLessonOnProjectorCommand request(21, ILesson::_nil(), lessonWindow_);
  request.ProjectorSession = session;
  bool handled = false;
  ExecuteCommand(request, handled);
}

bool TfrmCActiveExplorer::NeedsCopy(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return false;
  const std::int32_t type = Object->GetObjectType();
  return type == 20 || type == 21;
}

bool TfrmCActiveExplorer::GetCurrentTheme(ITheme_var& Folder) { return GetCurrentFolder(Folder); }

bool TfrmCActiveExplorer::PutObjectToFolder(IBaseObject_ptr Object) {
  return NeedsCopy(Object) ? CopyObjectToFolder(Object) : LinkObjectToFolder(Object);
}

bool TfrmCActiveExplorer::CopyObjectToFolder(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return false;
  ITheme_var folder;
  if (!GetCurrentTheme(folder)) return false;
  QString title, tip;
  WorkstationVersionCaption(title);
  WorkstationTipOfTheDay(tip);
  ShowWaitingSplash(title, CopyingText, tip);
  THourglassCursor hourglass(true);
  struct TSplashClose {
    ~TSplashClose() { HideWaitingSplash(); }
  } splashClose;

  IBaseObject_var copy;
  CloneWithHourglass(Object, CurrentUser.in(), true, copy);
  if (CORBA::is_nil(copy)) return false;
  const std::int32_t type = copy->GetObjectType();
  if (type == 20 || type == 21 || type == 24) {
    ILesson_var copied;
    if (IntfToLesson(copy.in(), copied)) {
      const bool testWork = type == 20 && copied->GetIsTestWork();
      TNameCreator names;
      names.SetCaseSensitive(true);
      TBaseObjectSeq_var same = folder->GetObjectsOfType(type);
      for (CORBA::ULong i = 0; i < same->length(); ++i) {
        ILesson_var lesson;
        if (!IntfToLesson(same[i].in(), lesson)) continue;
        if (type == 20 && bool(lesson->GetIsTestWork()) != testWork) continue;
        names.AddName(QString::fromUtf8(CORBA::String_var(lesson->GetName()).in()));
      }
      const QString name = QString::fromUtf8(CORBA::String_var(copied->GetName()).in());
      if (names.Names.contains(name)) {
        copied->SetName(names.GenericNewName(name).toUtf8().constData());
        ApplyWithHourglass(copied.in(), CurrentUser.in(), true);
      }
    }
  }
  folder->AddObject(copy.in());
  ApplyWithHourglass(folder.in(), CurrentUser.in(), true);
  if (folderGrid_) folderGrid_->AddObject(copy.in());
  return true;
}

bool TfrmCActiveExplorer::LinkObjectToFolder(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return false;
  ITheme_var folder;
  if (!GetCurrentTheme(folder)) return false;
  const std::int32_t type = Object->GetObjectType();
  TBaseObjectSeq_var same = folder->GetObjectsOfType(type);
  if (FindObjectIDInSeq(same.in(), Object->GetID()) != -1) {
    ShowMessageDialog(DuplicateMessage(type, QString::fromUtf8(CORBA::String_var(folder->GetName()).in())), dkError,
                      TZynMsgDlgButtons{mbOK});
    return false;
  }
  {
    THourglassCursor hourglass(true);
    folder->AddObject(Object);
    ApplyWithHourglass(folder.in(), CurrentUser.in(), true);
    if (folderGrid_) folderGrid_->AddObject(Object);
  }
  QCoreApplication::processEvents();
  return true;
}

void TfrmCActiveExplorer::AddToUserSearch(IBaseObject_ptr Object, const QString& /*Name*/, std::int32_t /*TypeCode*/,
                                          std::int32_t /*ID*/) {
  ITheme_var folder;
  GetCurrentTheme(folder);
  AddObjectToUserSearch(Object, folder.in());
}

void TfrmCActiveExplorer::RemoveFromUserSearch(IBaseObject_ptr Object, std::int32_t ID, std::int32_t /*TypeCode*/) {
  if (CORBA::is_nil(Object)) return;
  ITheme_var folder;
  if (!GetCurrentTheme(folder)) return;
  IUserSearchManager_var manager;
  if (!GetUserSearchManager(manager)) return;
  manager->RemoveSearchInfo(ID != 0 ? ID : Object->GetID(), CurrentUserID());
}

void TfrmCActiveExplorer::UpdateUserSearch(IBaseObject_ptr Object, const QString& Name, std::int32_t TypeCode,
                                           std::int32_t ID) {
  if (CORBA::is_nil(Object)) return;
  RemoveFromUserSearch(Object, ID, TypeCode);
  AddToUserSearch(Object, Name, TypeCode, ID);
}

void TfrmCActiveExplorer::ObjectAddedToGrid(TCommonExplorerData* RowData) {
  if (!IndexUpkeep) return;
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (!data) return;
  IBaseObject_var object;
  data->GetObject(object);
  AddToUserSearch(object.in(), data->Caption, data->GetObjectType(), data->GetObjectID());
}

void TfrmCActiveExplorer::ObjectRemovedFromGrid(TCommonExplorerData* RowData) {
  if (!IndexUpkeep) return;
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (!data) return;
  switch (data->GetObjectType()) {
    case 13:
    case 16:
    case 20:
    case 21:
    case 24:
      break;
    default:
      return;
  }
  IBaseObject_var object;
  if (!data->GetObject(object)) return;
  RemoveFromUserSearch(object.in(), data->GetObjectID(), data->GetObjectType());
}

void TfrmCActiveExplorer::ObjectRenamed(IBaseObject_ptr Object, TCommonExplorerData* RowData) {
  if (!IndexUpkeep || CORBA::is_nil(Object)) return;
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (!data) return;
  UpdateUserSearch(Object, data->Caption, 0, 0);
}

void TfrmCActiveExplorer::RenameFolder() {
  TfrmZynCommonContentExplorer::RenameFolder();
  UpdateFolderCaption();
}

void TfrmCActiveExplorer::SelectFolderByID(std::int32_t ID) {
  if (!themeSource_ || !tree_) return;
  QTreeWidgetItem* node = themeSource_->FindNodeByID(ID);
  if (!node) return;
  tree_->Select(nullptr);
  tree_->Select(node);
}

void TfrmCActiveExplorer::SelectObjectRowByID(std::int32_t ID) {
  if (!folderGrid_) return;
  for (int i = 0; i < folderGrid_->GetRowCount(); ++i) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(folderGrid_->GetRow(i));
    auto* data = row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
    if (data && data->GetObjectID() == ID) {
      folderGrid_->SetCurrentRow(row);
      return;
    }
  }
}
