#pragma once

// The dialog of a new lesson, control work or victorine in a folder of the user's briefcase, and
// its run that makes the object on the server.

#include "fmZynCommonDLGWindowWithImageMini.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The folder of one entry of the folder combo box.
class TThemeCarrier {
 public:
  explicit TThemeCarrier(ITheme_ptr Folder) : Theme(ITheme::_duplicate(Folder)) {}
  ITheme_var Theme;
};

class TfrmCreateObject : public TfmZynCommonDLGWindowWithImageMini {
  Q_OBJECT
 public:
  explicit TfrmCreateObject(QWidget* Owner = nullptr);
  ~TfrmCreateObject() override;

  // OK closes the dialog only through its handler.
  int GetOKResult() const override { return 0; }
  void LoadSideOverlay(QImage& Bitmap) override;

  // The entries of the folder combo box: the briefcase of the current user's role walked depth
  // first; the entry of RootFolder (by ID) is chosen, else the first.
  void FillFolders(ITheme_ptr RootFolder);
  // Whether the chosen folder already holds an object of the chosen kind named ObjectName.
  bool NameExists();
  // OK is enabled exactly for a chosen type, a name, a chosen folder and, for a control work, a
  // variant count above 1.
  void CheckOkEnabled();
  // The type entry changed: the variant count shows only for a control work.
  void cmbbxObjectTypeChange();
  // OK: takes the data; a duplicate name keeps the dialog open.
  void btnOKClick();
  void btnCancelClick();

  // The folder of entry Index of the folder combo box; nil for none.
  ITheme_ptr FolderOfEntry(int Index) const;

  // 0 none (also after "Cancel"), 1 lesson, 2 control work, 3 victorine.
  std::uint8_t ObjectKind = 0;
  ITheme_var Folder;
  QString ObjectName;
  int VariantCount = 0;

  QLabel* lblHelp1;
  QLabel* lblHelp2;
  QLabel* lblObjectType;
  QComboBox* cmbbxObjectType;
  QLabel* lblObjectName;
  QLineEdit* edtObjectName;
  QLabel* lblFolder;
  QComboBox* cmbbxFolder;
  QLabel* lblVariantCount;
  QSpinBox* spnedtVariantCount;

 protected:
  void FormCreate() override;
  void FormKeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  void pnlContainerResize() override;

 private:
  void ClearFolders();
  void AddFolders(IBriefCaseList_ptr List, CORBA::Long RootID);
  QString VariantCountText() const;

  // The combo's entries hold indices into this list.
  std::vector<std::unique_ptr<TThemeCarrier>> carriers_;
};

// Runs the dialog with Folder proposed and, on OK, makes the object in the folder chosen (which
// Folder becomes): a lesson, a control work or a victorine. NewObject nil otherwise.
void ExecuteCreateObjectDialog(ITheme_var& Folder, ILesson_var& NewObject);
