#pragma once

#include "frmEditListDialog.h"

class QFileDialog;
class TZynDSBriefCaseFileGrid;

// "Загрузка документов": the files to upload gathered in the upload grid, added through the
// open dialog and removed one at a time; OK once there is at least one file.
class TfmAddFilesToBriefCase : public TfrmEditListDialog {
  Q_OBJECT
 public:
  explicit TfmAddFilesToBriefCase(QWidget* Owner = nullptr);

  TZynDSBriefCaseFileGrid* Grid;
  QFileDialog* opdSelectAddFiles;

  // The open dialog, then the chosen files into the grid.
  virtual void AddFilesClick();
  // The grid's current file goes.
  virtual void DeleteFileClick();
  void LoadSideOverlay(QImage& Bitmap) override;

 protected:
  void InitDialog() override;
  void AddClick() override { AddFilesClick(); }
  void DeleteClick() override { DeleteFileClick(); }
  void pnlContainerResize() override;
  void pnlWindowMainResize() override;
};
