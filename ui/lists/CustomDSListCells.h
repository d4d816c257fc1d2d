#pragma once

#include "lists/CustomDSActionCell.h"

#include "grid/DSCommonPictureBtnCell.h"
#include "grid/TextDSCell.h"

#include <QImage>

class TCustomRowData;
class TCustomDSListRow;

// The row number (Index + 1): grey, white on a selected row, from GetTextLeft (15 pixels
// from the grid's left edge) to the cell's right. 40 pixels wide.
class TCustomDSListNumberCell : public TTextDSCell {
 public:
  explicit TCustomDSListNumberCell(TCommonDSRow* Row);
  virtual void GetNumberText(QString& Text);
  virtual int GetTextLeft() { return 15; }
  void PrepareFont() override;
  void Paint() override;
};

// The row data's name as a link: underlined in the link colour while active, black when not,
// white on a selected row; shortened to the cell with the full name as the hint.
class TCustomDSListNameCell : public TCustomDSActionCell {
 public:
  TCustomDSListNameCell(TCommonDSRow* Row, TCustomRowData* Data);

  virtual void GetNameRect(TDSRect& Rect) { Rect = Bounds(); }
  // The data's name; empty without data.
  virtual void GetName(QString& Name);
  // Stores the data and takes its name as Text.
  void SetData(TCustomRowData* Value);
  void SetActionEnabled(bool Value) { NameActive = Value; }

  // The name shortened with an ellipsis to the name rectangle; empty when the whole name fits.
  // Measured when first asked for after the name, the width or the link state changed (by
  // painting, the hint, the action rectangle), never while rows are made, laid out or moved:
  // a list of many rows shows only a few.
  const QString& ShortText();

  void PrepareFont() override;
  void Paint() override;
  void GetActionRect(TDSRect& Rect) override;
  void GetActionHint(QString& Hint) override;
  bool IsActionEnabled() override { return NameActive; }
  void DoClickAction() override;
  void DoDblClickAction() override;

  bool NameActive = true;
  TCustomRowData* Data = nullptr;

 protected:
  TCustomDSListRow* ListRow() const;
  // The shortened name for the name rectangle (empty when it fits), from the painter's font.
  virtual void MakeShortText(QString& Result);

 private:
  bool inClick_ = false;
  bool inDblClick_ = false;
  QString shortText_;
  // What shortText_ was made for: rows that only move keep it without measuring again.
  QString laidName_;
  int laidWidth_ = -1;
  bool laidActive_ = false;
};

// The name in black regular type, 4 pixels in.
class TCustomDSListNameCellBlackText : public TCustomDSListNameCell {
 public:
  using TCustomDSListNameCell::TCustomDSListNameCell;
  void PrepareFont() override;
  void GetNameRect(TDSRect& Rect) override;
};

// A check box of 12 x 12 at the cell's left; a click on an active one toggles it and tells
// the list and the row.
class TCustomDSCheckCell : public TCustomDSActionCell {
 public:
  explicit TCustomDSCheckCell(TCommonDSRow* Row);

  // The pictures for the state (active: checked, unchecked; else the inactive pair), made on
  // first use; CurrentBitmap the one for Checked.
  virtual void UpdateCheckImage();
  virtual void CheckedChanged() { UpdateCheckImage(); }
  void SetChecked(bool Value);

  void GetActionRect(TDSRect& Rect) override;
  void Paint() override;
  void ActiveChanged() override { UpdateCheckImage(); }
  void DoClickAction() override;

  bool Checked = false;
  const QImage* CurrentBitmap = nullptr;

 protected:
  void AfterConstruction() override;

 private:
  QImage checkedActive_, uncheckedActive_, checkedInactive_, uncheckedInactive_;
};

// The delete button of a selected row (78 pixels wide, hint "Удалить"). One click on it
// fires the row's OnDeleteRow once: on the release inside the picture, after a press inside
// the picture of the button of a row that was selected and while the cell is the current
// cell. A press on a row that was not selected only selects the row.
class TCustomDSDeleteCell : public TDSCommonPictureBtnCell {
 public:
  explicit TCustomDSDeleteCell(TCommonDSRow* Row);

  // The list's delete picture for the button state.
  const QImage* GetPicture() override;
  // Fires OnDeleteRow when the cell is the current cell; the handler may free this cell.
  void PictureClick() override;
  // Down while pressed with the left button and armed, hot over the picture, else normal.
  void UpdateButtonState() override;
  void Paint() override;
  void GetHint(QString& Hint) override { Hint = QStringLiteral("Удалить"); }
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void SelectedChanged() override;

  bool Armed = false;

 protected:
  void AfterConstruction() override;
  bool InPicture(int X, int Y);

 private:
  bool pressing_ = false;
};
