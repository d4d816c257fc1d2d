#pragma once

#include "grid/EditableTextDSCell.h"

#include <QFont>

// A rectangle of Width x Height inside Rect: vertically centred when lower than Rect (the
// difference halved, truncating), horizontally centred when CenterHorz and narrower, else at
// Rect's left; never larger than Rect.
void GetAlignedRect(const TDSRect& Rect, int Width, int Height, bool CenterHorz, TDSRect& Result);

// The font of the lists' texts: "Microsoft Sans Serif" at 8 points.
QFont ListFont(bool Underline = false);

// A text cell with an action rectangle that answers a click and a double click while the
// action is enabled, and a hint over that rectangle.
class TCustomDSActionCell : public TEditableTextDSCell {
 public:
  explicit TCustomDSActionCell(TCommonDSRow* Row);

  // DoClickAction when IsActionEnabled and the point lies in GetActionRect (edges included).
  void ClickAt(int X, int Y);
  virtual void DblClickAt(int X, int Y);
  // Stores the flag, then ActiveChanged.
  virtual void SetActive(bool Value);
  // Empty in the base.
  virtual void GetActionRect(TDSRect& Rect) { Rect = {}; }
  virtual void ActiveChanged() {}
  virtual void GetActionHint(QString& Hint) { Hint.clear(); }
  virtual void DoClickAction() {}
  virtual void DoDblClickAction() {}
  virtual bool CanEdit() { return Active; }
  // The in-place editor's apply event while it edits the cell.
  virtual void EditApplied() {}
  virtual bool IsActionEnabled() { return Active; }
  // The point lies in GetActionRect, right and bottom edges included; never in an empty one.
  virtual bool IsInActionRect(int X, int Y);

  // The row's colour for a list row, the cell's EditApplied as the apply event, and the
  // editor enabled only when CanEdit.
  void SetupEditor(TDSGridInplaceEdit* Editor) override;
  void GetAlignedActionRect(const TDSRect& Rect, int Width, int Height, bool CenterHorz, TDSRect& Result) {
    GetAlignedRect(Rect, Width, Height, CenterHorz, Result);
  }

  bool Active = true;
};
