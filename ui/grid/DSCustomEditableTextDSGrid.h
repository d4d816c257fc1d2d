#pragma once

#include "grid/TextDSGrid.h"

#include <memory>

class TDSGridInplaceEdit;
class TEditableTextDSCell;

// The text grid with a borderless in-place editor over its current editable cell. The
// editor exists unless the grid is read-only; a second press on the current cell shows it.
class TDSCustomEditableTextDSGrid : public TTextDSGrid {
  Q_OBJECT
 public:
  explicit TDSCustomEditableTextDSGrid(QWidget* Owner = nullptr);
  // Keeps the last typing: pending text of a modified editor goes into its cell.
  ~TDSCustomEditableTextDSGrid() override;

  virtual void CreateInplaceEditor();
  virtual bool CanFocusEditor() const { return true; }
  // Repaints the grid.
  virtual void EditorApplied(TEditableTextDSCell* Cell);
  virtual bool CanEditCell(TEditableTextDSCell* Cell);

  void EditCell(TEditableTextDSCell* Cell, bool Show);
  void EditCurrentCell();
  void HideEditor();
  void AttachEditor();

  void ReadOnlyChanged() override;
  void CurrentCellChanged() override;
  void LayoutRows(int From, int To, bool LayoutCells) override;
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;

  std::unique_ptr<TDSGridInplaceEdit> InplaceEditor;
  TDSEvent<TEditableTextDSCell*, bool&> OnCanEdit;

 protected:
  void AfterConstruction() override;
};
