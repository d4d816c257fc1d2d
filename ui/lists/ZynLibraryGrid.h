#pragma once

#include "lists/CustomDSList.h"
#include "lists/CustomDSListCells.h"
#include "lists/CustomDSListRow.h"

// The base row of the expandable lists: the list row with its indent cell; it frees its data
// only when it owns it.
class TDSEGCommonRow : public TCustomDSListRow {
 public:
  using TCustomDSListRow::TCustomDSListRow;
  ~TDSEGCommonRow() override;

  bool HasIndentCell() override { return true; }
  // From (left + 1, top + 1) to (right edge of the last cell + 1, bottom - 2); the list
  // row's rule without cells.
  void GetInnerRect(TDSRect& Rect) override;
  // Without OwnsData the data belongs to someone else: the row only lets go of it.
  void FreeData() override;

  bool OwnsData = false;
};

// A name cell of the expandable lists: the name 3 pixels inside the cell plus Indent, black
// (white on a selected row).
class TDSEGCommonNameCell : public TCustomDSListNameCell {
 public:
  using TCustomDSListNameCell::TCustomDSListNameCell;
  void GetNameRect(TDSRect& Rect) override;
  void PrepareFont() override;

  int Indent = 3;
};

// A name cell without click action, hand cursor or hint, in regular type.
class TDSEGSimpleNameCell : public TDSEGCommonNameCell {
 public:
  using TDSEGCommonNameCell::TDSEGCommonNameCell;
  void GetActionRect(TDSRect& Rect) override { Rect = {}; }
  void PrepareFont() override;

 protected:
  void AfterConstruction() override;
};

// A row of the library list grid: owns its data, white, 21 pixels high.
class TZynLGRow : public TDSEGCommonRow {
 public:
  using TDSEGCommonRow::TDSEGCommonRow;
  void UpdateHeight() override { SetHeight(21); }
  std::uint32_t GetRowColor() override { return 0xFFFFFF; }

 protected:
  void AfterConstruction() override;
};

// The compact list grid of file and link lists: margins 3, 3, 4, 3 (top, left, right,
// bottom), a blue border, white, fixed rows paint their own background. Made with MakeGrid.
class TZynLGGrid : public TCustomDSList {
  Q_OBJECT
 public:
  explicit TZynLGGrid(QWidget* Owner = nullptr);

  // Deletes the current library row: its RowData entry becomes nil (same length) and the row
  // frees the data. Nothing without a current TZynLGRow.
  virtual void DeleteCurrentRow();

  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
};
