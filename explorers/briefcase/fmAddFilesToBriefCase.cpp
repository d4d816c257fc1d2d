#include "fmAddFilesToBriefCase.h"

#include "ZynBriefCaseUpload.h"

#include "dialogs/ZynFileCategories.h"
#include "lists/ZynDSFileLinkGrid.h"

#include "TalWIPanel.h"
#include "ZynArchiveDialogs.h"
#include "ZynFormControls.h"
#include "ZynModules.h"

#include <QFileDialog>
#include <QLabel>

#include <algorithm>

namespace {

QRect FromEdges(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

}  // namespace

TfmAddFilesToBriefCase::TfmAddFilesToBriefCase(QWidget* Owner)
    : TfrmEditListDialog(Owner),
      Grid(MakeGrid<TZynDSBriefCaseFileGrid>(pnlContainer).release()),
      opdSelectAddFiles(new QFileDialog(this)) {
  setObjectName(QStringLiteral("fmAddFilesToBriefCase"));
  SetCaption(QStringLiteral("Загрузка документов"));
  Grid->setObjectName(QStringLiteral("Grid"));
  lblContainerCaption->setAlignment(Qt::AlignCenter);
  opdSelectAddFiles->setObjectName(QStringLiteral("opdSelectAddFiles"));
  opdSelectAddFiles->setFileMode(QFileDialog::ExistingFiles);
  opdSelectAddFiles->setSizeGripEnabled(true);
}

void TfmAddFilesToBriefCase::InitDialog() {
  Grid->BorderColor = 0xCCCCCC;
  Grid->ShowHint = true;
  Grid->OnRowSelected = [this](TCustomDSList* List, TCommonDSRow*) { btnDelete->setEnabled(List->CurrentRow != nullptr); };
  // The header is a row: OK needs one file beside it.
  Grid->OnChange = [this](TCustomDSList* List) { btnOK->setEnabled(List->GetRowCount() > 1); };
  Grid->OnDopInfoClick = [](TZynDSBriefCaseFileGrid*, TRDCBriefCaseFile* File) {
    if (File && File->AsInfoObject) ShowExtraParamsDialog(File);
  };
  btnDelete->setEnabled(false);
  opdSelectAddFiles->setNameFilter(ToFileDialogFilter(BuildUploadFileFilter()));
}

void TfmAddFilesToBriefCase::AddFilesClick() {
  opdSelectAddFiles->setDirectory(GetOSEnvironmentPath(7));
  if (opdSelectAddFiles->exec() != QDialog::Accepted) return;
  Grid->AddFiles(opdSelectAddFiles->selectedFiles());
}

void TfmAddFilesToBriefCase::DeleteFileClick() { Grid->DeleteCurrentRow(); }

void TfmAddFilesToBriefCase::LoadSideOverlay(QImage& Bitmap) {
  TfrmEditListDialog::LoadSideOverlay(Bitmap);
  Bitmap = LoadResourcePicture(QStringLiteral("imgPlankaLoadDoc"));
}

void TfmAddFilesToBriefCase::pnlWindowMainResize() {
  TfrmEditListDialog::pnlWindowMainResize();
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  pnlContainer->setGeometry(FromEdges(10, 10, w - 10, 532));
  const int bottom = pnlContainer->y() + pnlContainer->height();
  const int top = bottom + (h - bottom) / 2 - btnCancel->height() / 2 - 1;
  btnCancel->move(w - 10 - btnCancel->width(), top);
  btnOK->move(btnCancel->x() - 5 - btnOK->width(), top);
  btnDelete->move(btnOK->x() - btnOK->width() - 40, top);
  btnAdd->move(btnDelete->x() - btnDelete->width() - 5, top);
}

void TfmAddFilesToBriefCase::pnlContainerResize() {
  const int s = SidePanel->x() + SidePanel->width();
  const int w = pnlContainer->width();
  const int h = pnlContainer->height();
  // Inside the container: its right edge keeps s + 10 from the container's.
  const QRect grid = FromEdges(s + 10, s + 6, w - (s + 10), h - s + 6);
  Grid->setGeometry(grid.x(), grid.y(), grid.width(), std::max(0, std::min(grid.height(), h - grid.y())));
  lblContainerCaption->setGeometry(0, 0, w, grid.y());
}
