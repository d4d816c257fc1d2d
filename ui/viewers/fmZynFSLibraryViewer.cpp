#include "fmZynFSLibraryViewer.h"

#include "frmZynLibraryViewer.h"

#include "ZynFormControls.h"
#include "ZynModules.h"
#include "frmZynARMMainForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace {

// Owned here until the main window takes it into its child list.
std::unique_ptr<TfmZynFSLibraryViewer>& OwnedForm() {
  static std::unique_ptr<TfmZynFSLibraryViewer> form;
  return form;
}
QPointer<TfmZynFSLibraryViewer>& TheForm() {
  static QPointer<TfmZynFSLibraryViewer> form;
  return form;
}

}  // namespace

TfmZynFSLibraryViewer::TfmZynFSLibraryViewer(QWidget* Owner)
    : TfrmZynARMHForm(Owner), viewer_(MakeForm<TfrmZynLibraryViewer>(this)) {
  setObjectName(QStringLiteral("fmZynFSLibraryViewer"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SetPanelColor(this, 0xFFFFFF);
  Position = TFormPosition::DesktopCenter;
  viewer_->setWindowFlags(Qt::Widget);
  viewer_->setParent(this);
  viewer_->show();
  viewer_->OnFullScreen = [this](TfrmZynLibraryViewer&) { close(); };
}

TfmZynFSLibraryViewer::~TfmZynFSLibraryViewer() = default;

void TfmZynFSLibraryViewer::FormCreate() {
  TfrmZynARMHForm::FormCreate();
  const QImage picture = LoadResourcePicture(QStringLiteral("btnHideFullScreenText"));
  if (!picture.isNull()) {
    viewer_->btnShowInFullScreen->setIcon(QIcon(QPixmap::fromImage(picture)));
    viewer_->btnShowInFullScreen->setIconSize(picture.size());
    viewer_->btnShowInFullScreen->resize(picture.width() + 4, picture.height() + 4);
  }
  viewer_->btnShowInFullScreen->setToolTip(QStringLiteral("Выйти из полноэкранного режима просмотра"));
  SetKeyPreview(true);
}

bool TfmZynFSLibraryViewer::HidesMainWindow(bool) const { return true; }

void TfmZynFSLibraryViewer::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
  if (Key == Qt::Key_Escape) {
    Key = 0;
    close();
    return;
  }
  TfrmZynARMHForm::KeyUp(Key, Shift);
}

void TfmZynFSLibraryViewer::closeEvent(QCloseEvent* Event) {
  TfrmZynARMHForm::closeEvent(Event);
  if (!Event->isAccepted()) return;
  viewer_->HideNotes();
  if (OnClose) OnClose(*this);
}

void TfmZynFSLibraryViewer::resizeEvent(QResizeEvent* Event) {
  TfrmZynARMHForm::resizeEvent(Event);
  viewer_->setGeometry(rect());
}

void ShowBookFullScreen(IReaderBookPage_ptr Page, TZynBookMarkCache BookMarks, TZynNoteCache Notes,
                        std::function<void(TfmZynFSLibraryViewer& Form)> OnClose, bool LoadOwn) {
  if (CORBA::is_nil(Page)) return;
  IReaderBook_var book = Page->GetBook();
  if (CORBA::is_nil(book)) return;
  if (!TheForm()) {
    OwnedForm() = MakeForm<TfmZynFSLibraryViewer>();
    static const bool freed = [] {
      qAddPostRoutine(FreeFullScreenBookViewer);
      return true;
    }();
    (void)freed;
    TheForm() = OwnedForm().get();
    if (auto* main = qobject_cast<TfrmZynARMMainForm*>(TfrmTalForm::ApplicationMainForm()))
      main->AddChildForm(std::move(OwnedForm()));
  }
  TfmZynFSLibraryViewer* form = TheForm();
  form->OnClose = std::move(OnClose);
  if (QScreen* screen = QGuiApplication::primaryScreen()) form->setGeometry(screen->geometry());
  TfrmZynLibraryViewer* viewer = form->Viewer();
  viewer->LoadOwn = LoadOwn;
  viewer->btnViewNotes->setChecked(false);
  viewer->SetCurrentPage(Page);
  if (LoadOwn) {
    viewer->RebuildBookMarkTabs();
    viewer->LoadNotes();
  } else {
    viewer->SetNoteCache(std::move(Notes));
    viewer->SetBookMarkCache(std::move(BookMarks));
  }
  form->show();
}

TfmZynFSLibraryViewer* FullScreenBookViewer() { return TheForm(); }

void FreeFullScreenBookViewer() {
  if (!OwnedForm()) return;
  OwnedForm().reset();
}
