#include "grid/EditableTextDSCell.h"

#include "grid/DSGridInplaceEdit.h"

#include "forms/ZynFormControls.h"
#include "forms/dtmdlZynSkinData.h"

TEditableTextDSCell::TEditableTextDSCell(TCommonDSRow* Row) : TTextDSCell(Row) {}

TEditableTextDSCell::~TEditableTextDSCell() {
  if (Editor && Editor->Cell == this) Editor->DetachGoneCell();
  Editor = nullptr;
}

void TEditableTextDSCell::GetEditorRect(const QFont&, TDSRect& Rect) { Rect = Bounds(); }

void TEditableTextDSCell::SetupEditor(TDSGridInplaceEdit* Editor) {
  if (!Editor) return;
  QFont font = Editor->font();
  font.setFamily(FormFont(QStringLiteral("Arial"), font.pixelSize() > 0 ? font.pixelSize() : 13).family());
  Editor->setFont(font);
  SetTextColor(Editor, 0x000000);
  Editor->AutoSelect = true;
}
