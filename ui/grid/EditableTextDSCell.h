#pragma once

#include "grid/TextDSCell.h"

class QFont;
class TDSGridInplaceEdit;

// A text cell the grid's in-place editor can edit.
class TEditableTextDSCell : public TTextDSCell {
 public:
  explicit TEditableTextDSCell(TCommonDSRow* Row);
  // Detaches the cell from the editor when the editor holds it.
  ~TEditableTextDSCell() override;

  // The editor's rectangle; the bounds here.
  virtual void GetEditorRect(const QFont& Font, TDSRect& Rect);
  // Font "Arial", black text, auto-select on.
  virtual void SetupEditor(TDSGridInplaceEdit* Editor);

  TDSGridInplaceEdit* Editor = nullptr;
};
