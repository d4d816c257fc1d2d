#pragma once

#include "lists/ZynLibraryGrid.h"

#include "grid/DSAutoPaintCell.h"
#include "grid/DSCommonPictureBtnCell.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TZynDSBriefCaseFileGrid;

// One local file of a file-link grid: its full path and the name shown for it (and edited).
class TRDCFileLink : public TCustomRowData {
 public:
  TRDCFileLink(const QString& Path, const QString& LinkName);
  // The list's name follows the link name.
  void SetLinkName(const QString& Value);

  QString Path;
  QString LinkName;
};

// A file to upload into a briefcase folder: everything but documents (category 5) becomes an
// information object; description and key words start as the link name.
class TRDCBriefCaseFile : public TRDCFileLink {
 public:
  TRDCBriefCaseFile(const QString& Path, const QString& LinkName);

  bool AsInfoObject = false;
  bool Interactive = false;
  QString Keywords;
  QString Description;
  // GetFileCategoryByExtension of the path: 0 unknown, 1 pictures, 2 video, 3 sound, 4 Flash,
  // 5 documents.
  std::uint8_t Category = 0;
};
using TRDCBriefCaseFiles = std::vector<TRDCBriefCaseFile*>;

// The name shown for a file: its name without folder and extension, apostrophes removed.
QString FileLinkDisplayName(const QString& Path);
// Text with every apostrophe removed.
QString WithoutApostrophes(QString Text);

// A name cell of the file rows: black, left-aligned, shortened to the name rectangle (the
// inherited one less 10 pixels at the right); the whole cell is its action rectangle.
class TZynFileLinkCell : public TDSEGSimpleNameCell {
 public:
  using TDSEGSimpleNameCell::TDSEGSimpleNameCell;
  void GetNameRect(TDSRect& Rect) override;
  void GetActionRect(TDSRect& Rect) override { Rect = Bounds(); }
  void GetActionHint(QString& Hint) override;

  TRDCFileLink* FileLink() const { return dynamic_cast<TRDCFileLink*>(Data); }
};

// The file's full path.
class TZynDSFileNameCell : public TZynFileLinkCell {
 public:
  using TZynFileLinkCell::TZynFileLinkCell;
  void GetName(QString& Name) override;
};

// The file's link name, renamed in place: the editor lies over the name rectangle in white on
// grey; what it applies loses its apostrophes and becomes the link name.
class TZynDSLinkNameCell : public TZynFileLinkCell {
 public:
  using TZynFileLinkCell::TZynFileLinkCell;
  void GetName(QString& Name) override;
  void GetEditorRect(const QFont& Font, TDSRect& Rect) override;
  void SetupEditor(TDSGridInplaceEdit* Editor) override;
  void EditApplied() override;
};

// A file row: the file name and the link name.
class TZynDSFileLinkRow : public TZynLGRow {
 public:
  using TZynLGRow::TZynLGRow;
  bool HasNumberCell() override { return false; }
  bool HasDeleteCell() override { return false; }
  // The name cells come from CreateExtraCells.
  std::unique_ptr<TCommonDSCell> CreateNameCell() override { return nullptr; }
  void CreateExtraCells() override;
  virtual std::unique_ptr<TCommonDSCell> CreateFileNameCell();
  virtual std::unique_ptr<TCommonDSCell> CreateLinkNameCell();
  // The right edge the columns are measured from.
  virtual int ColumnsRight() { return Bounds().Right; }
  std::uint32_t GetRowColor() override { return GetSelected() ? 0x959595 : 0xFFFFFF; }
  void LayoutCells(int From, int To) override;

  TCommonDSCell* FileNameCell = nullptr;
  TCommonDSCell* LinkNameCell = nullptr;
  TCommonDSCell* ButtonCell = nullptr;

  void CellDeleting(TCommonDSGraphic* Item) override;
};

// A header cell: bold, left-aligned, on the header's grey, without border.
class TZynDSFileLinkTopRowCell : public TDSAutoPaintCell {
 public:
  explicit TZynDSFileLinkTopRowCell(TCommonDSRow* Row);
};

// The header row, 28 pixels high in 0xEBEBEB: "Файл" and "Название".
class TZynDSFileLinkTopRow : public TTextDSRow {
 public:
  explicit TZynDSFileLinkTopRow(TTextDSGrid* Grid) : TTextDSRow(Grid) {}
  virtual void CreateHeaderCells();
  TZynDSFileLinkTopRowCell* AddHeaderCell(const QString& Caption);
  virtual int ColumnsRight() { return Bounds().Right; }
  void UpdateHeight() override { SetHeight(28); }
  void LayoutCells(int From, int To) override;
  void Paint() override;

 protected:
  void AfterConstruction() override;
};

// The list of local files: a fixed header row, then one row per file (its path and an
// editable name). Made with MakeGrid.
class TZynDSFileLinkGrid : public TZynLGGrid {
  Q_OBJECT
 public:
  explicit TZynDSFileLinkGrid(QWidget* Owner = nullptr);

  static constexpr int NameColumnWidth = 150;

  virtual std::unique_ptr<TRDCFileLink> CreateFileLink(const QString& Path);
  virtual std::unique_ptr<TCommonDSRow> CreateTopRow();
  // The file exists and no row holds exactly the same path.
  virtual bool CanAddFile(const QString& Path);
  // The in-place editor's length limit; 0 for none.
  virtual int MaxLinkNameLength() const { return 20; }

  void AddFile(const QString& Path);
  void AddFiles(const QStringList& Paths);
  // The data of row Index when it is a file row; nil otherwise.
  TRDCFileLink* GetFileLink(int Index);

  bool CanEditCell(TEditableTextDSCell* Cell) override;
  // The header row, fixed at the top.
  void LoadData() override;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  void SetListCursor(Qt::CursorShape) override {}
  TDSRect GetBorderRect() const override;

 protected:
  void AfterConstruction() override;
};

// The extra-parameters button of an upload row: enabled for files that become information
// objects.
class TZynDSBCDopInfoCell : public TDSCommonPictureBtnCell {
 public:
  TZynDSBCDopInfoCell(TCommonDSRow* Row, TRDCBriefCaseFile* File, TZynDSBriefCaseFileGrid* Grid);
  const QImage* GetPicture() override;
  void ButtonClick() override;

  TRDCBriefCaseFile* File;
  TZynDSBriefCaseFileGrid* Grid;

 protected:
  void AfterConstruction() override;
};

class TZynDSBCFileNameCell : public TZynDSFileNameCell {
 public:
  using TZynDSFileNameCell::TZynDSFileNameCell;
};

class TZynDSBCLinkNameCell : public TZynDSLinkNameCell {
 public:
  using TZynDSLinkNameCell::TZynDSLinkNameCell;
};

// An upload row: file name, link name and the extra-parameters button, measured from one
// pixel left of the row's right edge; the first cell one pixel inside the row's top left.
class TZynDSBriefCaseFileRow : public TZynDSFileLinkRow {
 public:
  using TZynDSFileLinkRow::TZynDSFileLinkRow;
  void CreateExtraCells() override;
  std::unique_ptr<TCommonDSCell> CreateFileNameCell() override;
  std::unique_ptr<TCommonDSCell> CreateLinkNameCell() override;
  virtual std::unique_ptr<TCommonDSCell> CreateDopInfoCell();
  int ColumnsRight() override { return Bounds().Right - 1; }
  void LayoutCells(int From, int To) override;
};

// The upload header: "Файл", "Название", "Доп. параметры".
class TZynDSBriefCaseFileTopRow : public TZynDSFileLinkTopRow {
 public:
  using TZynDSFileLinkTopRow::TZynDSFileLinkTopRow;
  void CreateHeaderCells() override;
  int ColumnsRight() override { return Bounds().Right - 1; }
  void LayoutCells(int From, int To) override;
};

// The grid of "Загрузка документов": the files with their upload settings and a button per row
// that asks for the extra parameters.
class TZynDSBriefCaseFileGrid : public TZynDSFileLinkGrid {
  Q_OBJECT
 public:
  explicit TZynDSBriefCaseFileGrid(QWidget* Dialog = nullptr);

  std::unique_ptr<TRDCFileLink> CreateFileLink(const QString& Path) override;
  std::unique_ptr<TCommonDSRow> CreateTopRow() override;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  bool CanEditCell(TEditableTextDSCell* Cell) override;
  int MaxLinkNameLength() const override { return 0; }
  // Removes the current file row with its data; nothing for the header or no current row.
  void DeleteCurrentRow() override;
  virtual void DopInfoCellClick(TZynDSBCDopInfoCell* Cell);

  // The files in row order.
  void GetFiles(TRDCBriefCaseFiles& Files) const;

  // The button's pictures: up, down, disabled.
  QImage GlyphUp, GlyphDown, GlyphDisabled;
  std::function<void(TZynDSBriefCaseFileGrid* Sender, TRDCBriefCaseFile* File)> OnDopInfoClick;
};
