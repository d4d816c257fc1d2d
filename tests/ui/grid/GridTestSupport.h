// Small grids for the tests: rows of fixed height with cells of fixed widths, each row
// painting a recognisable colour.
#pragma once

#include "grid/CommonDSCell.h"
#include "grid/CommonDSGrid.h"
#include "grid/CommonDSRow.h"
#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"

#include <QPainter>

#include <functional>
#include <vector>

// A cell that counts its mouse calls and may run an action on a press.
class TProbeCell : public TCommonDSCell {
 public:
  using TCommonDSCell::TCommonDSCell;
  void MouseDown(TDSMouseButton, TDSShiftState, int, int) override {
    ++downs;
    // A copy: the action may free this cell, and its own closure with it.
    if (auto action = onDown) action();
  }
  void MouseEnter() override { ++enters; }
  void MouseLeave() override { ++leaves; }
  void GetHint(QString& Hint) override { Hint = hint; }

  int downs = 0, enters = 0, leaves = 0;
  QString hint;
  std::function<void()> onDown;
};

// A row that fills itself with its colour and records the order rows were painted in.
class TProbeRow : public TCommonDSRow {
 public:
  TProbeRow(TCommonDSGrid* Grid, int Height, QRgb Color, std::vector<int>* PaintLog = nullptr)
      : TCommonDSRow(Grid), color(Color), log(PaintLog) {
    SetHeight(Height);
  }
  void Paint() override {
    if (log) log->push_back(Index);
    if (Canvas && Canvas->Painter) Canvas->Painter->fillRect(Bounds().ToQRect(), QColor(color));
  }
  QRgb color;
  std::vector<int>* log;
};

// Adds Count rows of Height pixels, each with cells of the given widths, in one bracket.
inline void AddRows(TCommonDSGrid& Grid, int Count, int Height, const std::vector<int>& CellWidths,
                    std::vector<int>* PaintLog = nullptr) {
  Grid.Rows->BeginUpdate();
  for (int i = 0; i < Count; ++i) {
    auto row = MakeElement<TProbeRow>(&Grid, Height, qRgb((i * 37) % 256, (i * 91) % 256, 200), PaintLog);
    for (int w : CellWidths) {
      auto cell = MakeElement<TProbeCell>(row.get());
      cell->SetWidth(w);
      row->Cells->Add(std::move(cell));
    }
    Grid.Rows->Add(std::move(row));
  }
  Grid.SetFirstFixedBottomRow(Grid.Rows->GetCount());
  Grid.Rows->EndUpdate();
}

inline TProbeCell* CellOf(TCommonDSGrid& Grid, int Row, int Cell) {
  return static_cast<TProbeCell*>(Grid.Rows->GetRow(Row)->Cells->GetCell(Cell));
}
