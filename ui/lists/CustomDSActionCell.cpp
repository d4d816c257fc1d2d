#include "lists/CustomDSActionCell.h"

#include "lists/CustomDSListRow.h"

#include "grid/DSCustomEditableTextDSGrid.h"
#include "grid/DSGridInplaceEdit.h"

#include "forms/dtmdlZynSkinData.h"
#include "forms/ZynFormControls.h"

#include <algorithm>

void GetAlignedRect(const TDSRect& Rect, int Width, int Height, bool CenterHorz, TDSRect& Result) {
  Width = std::min(Width, Rect.Width());
  Height = std::min(Height, Rect.Height());
  Result.Top = Rect.Top + (Height < Rect.Height() ? (Rect.Height() - Height) / 2 : 0);
  Result.Left = Rect.Left + (CenterHorz && Width < Rect.Width() ? (Rect.Width() - Width) / 2 : 0);
  Result.Right = Result.Left + std::max(Width, 0);
  Result.Bottom = Result.Top + std::max(Height, 0);
}

QFont ListFont(bool Underline) {
  QFont font = FormFont(QStringLiteral("Microsoft Sans Serif"), 11);
  font.setUnderline(Underline);
  return font;
}

TCustomDSActionCell::TCustomDSActionCell(TCommonDSRow* Row) : TEditableTextDSCell(Row) {}

void TCustomDSActionCell::ClickAt(int X, int Y) {
  if (IsActionEnabled() && IsInActionRect(X, Y)) DoClickAction();
}

void TCustomDSActionCell::DblClickAt(int X, int Y) {
  if (IsActionEnabled() && IsInActionRect(X, Y)) DoDblClickAction();
}

void TCustomDSActionCell::SetActive(bool Value) {
  Active = Value;
  ActiveChanged();
}

bool TCustomDSActionCell::IsInActionRect(int X, int Y) {
  TDSRect r;
  GetActionRect(r);
  if (r.IsEmpty()) return false;
  return X >= r.Left && X <= r.Right && Y >= r.Top && Y <= r.Bottom;
}

void TCustomDSActionCell::SetupEditor(TDSGridInplaceEdit* Editor) {
  TEditableTextDSCell::SetupEditor(Editor);
  if (!Editor) return;
  if (auto* row = dynamic_cast<TCustomDSListRow*>(Row)) {
    QPalette palette = Editor->palette();
    palette.setColor(QPalette::Base, BgrColor(row->GetRowColor()));
    Editor->setPalette(palette);
  }
  // The cell comes with the call: the editor may outlive this cell. The grid still repaints.
  Editor->SetOnApply([Editor](TEditableTextDSCell* Cell) {
    if (auto* action = dynamic_cast<TCustomDSActionCell*>(Cell)) action->EditApplied();
    if (Editor->Grid) Editor->Grid->EditorApplied(Cell);
  });
  Editor->setEnabled(CanEdit());
}
