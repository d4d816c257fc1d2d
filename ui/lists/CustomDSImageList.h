#pragma once

#include "lists/CustomDSList.h"
#include "lists/CustomDSListCells.h"
#include "lists/DSGAObject.h"

#include "grid/TextDSRow.h"

#include <QImage>

#include <cstdint>
#include <memory>

// Row data of the picture lists: a name, a grey info line, a state, and a picture loaded on
// first use.
class TRDCImageList : public TCustomRowData {
 public:
  explicit TRDCImageList(std::int32_t Value = 0) : TCustomRowData(Value) {}
  ~TRDCImageList() override { FreeBitmap(); }

  // Loads the picture; the base only marks it loaded.
  virtual void LoadBitmap() { BitmapLoaded = true; }
  virtual void InfoTextChanged() {}
  virtual void StateChanged() {}
  virtual void FreeBitmap() { Bitmap = QImage(); }
  virtual bool CanDelete() { return true; }
  virtual bool CanRename() { return true; }
  virtual void DeleteObject() {}
  // The base forgets the kept name and fires OnChange; derived data rename their object first.
  virtual void Rename(const QString& NewName);

  // LoadBitmap first when the picture is not loaded yet.
  const QImage& GetBitmap();
  // LoadBitmap again; forgets the kept name.
  void Refresh();
  void SetInfoText(const QString& Value);
  void SetState(std::uint8_t Value);

  QString InfoText;
  std::uint8_t State = 0;
  TDSEvent<TRDCImageList*> OnChange;
  QImage Bitmap;
  bool BitmapLoaded = false;
  std::uint8_t Kind = 10;
};

// The picture of an item: 20 x 20, GetImageLeft pixels in, vertically centred; a click on it
// is an item click, a double click an item double click.
class TCustomDSImageCell : public TCustomDSActionCell {
 public:
  TCustomDSImageCell(TCommonDSRow* Row, TRDCImageList* Data) : TCustomDSActionCell(Row), Data(Data) {}
  virtual int GetImageLeft() { return 5; }
  void GetActionRect(TDSRect& Rect) override;
  // Draws the item's picture (loaded here on first use).
  void Paint() override;
  void DoClickAction() override;
  void DoDblClickAction() override;

  TRDCImageList* Data = nullptr;
};

// The item's name as a link (also on a selected row), shortened to GetTextWidthLimit, and
// under it, when ShowInfoLine, the item's info text in grey.
class TCustomDSILNameCell : public TCustomDSListNameCell {
 public:
  using TCustomDSListNameCell::TCustomDSListNameCell;
  virtual bool HasInfoLine() { return false; }
  virtual int GetTextWidthLimit() { return Width(); }
  virtual bool CanClick() { return true; }

  void PrepareFont() override;
  void UpdateLayout() override;
  void Paint() override;
  void GetActionRect(TDSRect& Rect) override;
  void GetActionHint(QString& Hint) override;
  void DoClickAction() override;
  void DoDblClickAction() override;

  bool ShowInfoLine = false;
  QString ShortName;

 protected:
  void AfterConstruction() override;
  // The picture list shortens into ShortName (to GetTextWidthLimit) instead.
  void MakeShortText(QString& Result) override { Result.clear(); }
  int InfoLineHeight();
};

// The extra link at the right of a row: its text in link style; a click fires the row's
// OnExtraClick.
class TCustomDSExtraCell : public TCustomDSActionCell {
 public:
  using TCustomDSActionCell::TCustomDSActionCell;
  void PrepareFont() override;
  void Paint() override;
  void GetActionRect(TDSRect& Rect) override;
  void DoClickAction() override;
};

// A picture-list row, 25 pixels high: picture (30 pixels), name, and the extra link (150
// pixels) when HasExtraCell. Owns its data. Made with MakeElement.
class TCustomDSILRow : public TTextDSRow {
 public:
  TCustomDSILRow(TCustomDSList* List, std::unique_ptr<TRDCImageList> Data);
  // A row over Data that its list keeps: the row never frees it.
  TCustomDSILRow(TCustomDSList* List, TRDCImageList* Borrowed);
  ~TCustomDSILRow() override;

  virtual bool HasExtraCell() { return false; }
  virtual int GetExtraCellWidth() { return 150; }
  virtual std::unique_ptr<TCommonDSCell> CreateImageCell();
  virtual std::unique_ptr<TCommonDSCell> CreateNameCell();
  virtual std::unique_ptr<TCommonDSCell> CreateExtraCell();
  virtual int GetImageCellWidth() { return 30; }
  virtual void CreateCells();
  virtual void FreeData();

  void SetExtraText(const QString& Text);
  void SelectedChanged() override;
  void LayoutCells(int From, int To) override;
  void UpdateHeight() override { SetHeight(25); }

  TCustomDSList* List = nullptr;
  bool HasExtra = false;
  TRDCImageList* Data = nullptr;
  TCommonDSCell* ImageCell = nullptr;
  TCustomDSILNameCell* NameCell = nullptr;
  TCustomDSExtraCell* ExtraCell = nullptr;
  TDSEvent<TCommonDSRow*> OnExtraClick;
  TDSEvent<TCommonDSRow*> OnItemClick;
  TDSEvent<TCommonDSRow*> OnItemDblClick;

 protected:
  void AfterConstruction() override;

 private:
  std::unique_ptr<TRDCImageList> data_;
};

// The list grid of picture rows: item click (the list's OnNameClick) and double click, the
// extra link's click and text, rows selectable only when allowed.
class TCustomDSImageList : public TCustomDSList {
  Q_OBJECT
 public:
  explicit TCustomDSImageList(QWidget* Owner = nullptr);

  virtual void UpdateExtraCellsText();
  virtual void RowsSelectableChanged() {}
  virtual void UpdateRowsItemDblClick();
  virtual void UpdateRowsExtraClick();

  // A TCustomDSILRow; the data must be picture-list data (other data makes no row).
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  void UpdateRowsNameClick() override;
  void InitRow(TCommonDSRow* Row) override;

  void SetRowsSelectable(bool Value);
  void SetOnExtraClick(TDSEvent<TCommonDSRow*> Event);
  void SetOnItemDblClick(TDSEvent<TCommonDSRow*> Event);
  void SetExtraText(const QString& Value);

  TDSEvent<TCommonDSRow*> OnExtraClick;
  TDSEvent<TCommonDSRow*> OnItemDblClick;
  bool RowsSelectable = false;
  QString ExtraText;
};
