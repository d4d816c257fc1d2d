#include "grid/CommonSelectedCellList.h"

#include "grid/CommonDSCell.h"

#include <algorithm>

void TCommonSelectedCellList::Add(TCommonDSCell* Cell) {
  if (!Cell || SingleMode) return;
  Items.push_back(Cell);
  if (Cell->Select()) OnChange(Cell);
}

void TCommonSelectedCellList::Remove(TCommonDSCell* Cell) {
  if (!Cell) return;
  Cell->SetSelected(false);
  const auto at = std::find(Items.begin(), Items.end(), Cell);
  if (at == Items.end()) return;
  Items.erase(at);
  OnChange(Cell);
}

void TCommonSelectedCellList::Clear() {
  const std::vector<TCommonDSCell*> cells = std::move(Items);
  Items.clear();
  for (TCommonDSCell* cell : cells) cell->SetSelected(false);
}

void TCommonSelectedCellList::SetSingleMode(bool Value) {
  if (SingleMode == Value) return;
  SingleMode = Value;
  if (Value) Clear();
}

void TCommonSelectedCellList::Forget(TCommonDSCell* Cell) { std::erase(Items, Cell); }
