#pragma once

#include "grid/DSGridTypes.h"

#include <vector>

class TCommonDSCell;

// The selected cells of a grid (not owned). The grid keeps it in single mode, where Add
// refuses and the grid selects its current cell itself.
class TCommonSelectedCellList {
 public:
  void Add(TCommonDSCell* Cell);
  // Deselects the cell; OnChange only when it was listed.
  void Remove(TCommonDSCell* Cell);
  void Clear();
  void Changed(TCommonDSCell* Cell) { OnChange(Cell); }
  void SetSingleMode(bool Value);
  // Drops a cell that is being destroyed, without calling it.
  void Forget(TCommonDSCell* Cell);
  int Count() const { return int(Items.size()); }

  std::vector<TCommonDSCell*> Items;
  bool SingleMode = false;
  TDSEvent<TCommonDSCell*> OnChange;
};
