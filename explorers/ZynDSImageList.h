#pragma once

#include "items/ZynDSRowsData.h"

#include "lists/CustomDSImageList.h"

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The name of a knowledge-base item: a link that can always be clicked, the info line exactly
// when the item has an info text, and an orange frame round the link on a selected row.
class TZynDSRILNameCell : public TCustomDSILNameCell {
 public:
  using TCustomDSILNameCell::TCustomDSILNameCell;
  bool HasInfoLine() override;
  bool CanClick() override { return true; }
  void Paint() override;
};

// The folder action at the right of a row, in two lines: "Добавить в папку:" and the folder
// text between « and », shortened to the cell; blank and inactive without a folder text.
class TZynDSRILExtraCell : public TCustomDSExtraCell {
 public:
  using TCustomDSExtraCell::TCustomDSExtraCell;

  virtual void GetActionCaption(QString& Text) { Text = QStringLiteral("Добавить в папку:"); }
  void SetFolderText(const QString& Text);

  void Paint() override;
  void BoundsChanged() override;
  void GetActionRect(TDSRect& Rect) override;
  void GetActionHint(QString& Hint) override;

  QString FolderText;
  // FolderText shortened to the cell; empty when it fits.
  QString ShortFolderText;

 private:
  void UpdateShortFolderText();
  QString FolderLine() const;
  int LineHeight();
};

// A row of a result picture list, 35 pixels high, with the folder action cell. Its data is the
// list's: the row never frees it.
class TZynDSRILRow : public TCustomDSILRow {
 public:
  TZynDSRILRow(TCustomDSList* List, TRDCImageList* Data) : TCustomDSILRow(List, Data) {}

  // The action cell's folder text, then the row is repainted.
  virtual void SetExtraData(const QString& Text);
  // The item's server object (fetched by ID for a search hit); false for none.
  virtual bool GetObject(IBaseObject_var& Result);

  bool HasExtraCell() override { return true; }
  std::unique_ptr<TCommonDSCell> CreateNameCell() override;
  std::unique_ptr<TCommonDSCell> CreateExtraCell() override;
  void UpdateHeight() override { SetHeight(35); }
};

// A picture list over knowledge-base items that it keeps itself (the data array): a window of
// them from FirstIndex becomes rows, which only refer to the items.
class TZynDSResultImageList : public TCustomDSImageList {
  Q_OBJECT
 public:
  explicit TZynDSResultImageList(QWidget* Owner = nullptr);
  ~TZynDSResultImageList() override;

  // The object of the current row; false (none) in this class.
  virtual bool GetSelectedObject(IBaseObject_var& Result);
  // Orders the items by name, case ignored.
  virtual void SortData();
  // The rows again from the items kept (FirstIndex raised to 0 when below).
  virtual void Rebuild();
  // A row over an item the list keeps.
  virtual std::unique_ptr<TCommonDSRow> CreateResultRow(TRDCImageList* Data);

  // The list keeps Data too (a picture-list item, else no row).
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  // From FirstIndex to FirstIndex + PageSize (PageSize 0: to the end), items passing
  // CategoryFilter; no rows when FirstIndex is below 0.
  void Refresh() override;
  void InitRow(TCommonDSRow* Row) override;
  void ClearRows() override;
  // Frees the items when OwnsData; else keeps them.
  void ClearData() override;
  void RowsSelectableChanged() override;
  void Resize() override;

  // The items kept, in order.
  int ItemCount() const { return int(items_.size()); }
  TRDCImageList* Item(int Index) const { return items_[std::size_t(Index)].get(); }

  int FirstIndex = 0;
  // Every new row's folder text. The picture list's own extra link text stays empty here.
  QString ExtraText;
  // 0: every item from FirstIndex on; else FirstIndex to FirstIndex + PageSize inclusive.
  int PageSize = 0;
  // 0 shows every item; else only items of that media category.
  std::uint8_t CategoryFilter = 0;
  bool OwnsData = true;
  // While set, painting and resizing do nothing.
  bool PaintLocked = false;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void AppendItem(std::unique_ptr<TRDCImageList> Item) { items_.push_back(std::move(Item)); }

 private:
  std::vector<std::unique_ptr<TRDCImageList>> items_;
};

// The picture list of a category's first search hits: 20 rows at a time, in the server's order.
class TZynDSSearchImageList : public TZynDSResultImageList {
  Q_OBJECT
 public:
  explicit TZynDSSearchImageList(QWidget* Owner = nullptr);

  // One item per hit, in the order given, from FirstIndex 0.
  void SetSearchResults(const TResultObjectInfoList& Results);
  bool GetSelectedObject(IBaseObject_var& Result) override;
  void SortData() override {}
};

// Where the summary panels of the search categories go (lessons, media library, encyclopaedia)
// in a container ContainerWidth wide: stacked from (1, 1), each 36 high plus 35 a hit for at
// most 4 hits, ContainerWidth - 2 wide; a category without hits gets no place (an empty
// rectangle) and takes no room.
std::array<QRect, 3> SummaryPanelRects(int ContainerWidth, const std::array<int, 3>& Hits);
