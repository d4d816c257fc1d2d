#pragma once

#include "grid/DSGridTypes.h"

#include <QLineEdit>

#include <cstdint>

class TDSCustomEditableTextDSGrid;
class TEditableTextDSCell;

// The grid's borderless in-place editor: lies over one editable cell at a time and writes
// its text into the cell when it is applied (Enter, or leaving the cell through the grid).
class TDSGridInplaceEdit : public QLineEdit {
  Q_OBJECT
 public:
  TDSGridInplaceEdit(QWidget* Owner, TDSCustomEditableTextDSGrid* Grid);
  // Fires OnApply when modified and still over a cell; never touches a cell that is gone.
  ~TDSGridInplaceEdit() override;

  // Pending text of the previous cell goes into it; then the editor lies over Cell (hidden
  // unless Show) or, for nil, hides.
  void AttachToCell(TEditableTextDSCell* Cell, bool Show);
  // The editor text into the cell when it differs, then DoApplied.
  virtual void ApplyText();
  virtual void DoApplied(TEditableTextDSCell* Cell);
  virtual void UpdateCaret(bool Focused);
  virtual void CreateCustomCaret();
  // The cell's text back into the editor.
  void RevertText();
  void SetOnApply(TDSEvent<TEditableTextDSCell*> Event) { OnApply = Event; }
  // Alignment 0 left, 1 right, 2 centred.
  void SetAlignment(std::uint8_t Value);
  // The cell is being destroyed: forget it without writing to it.
  void DetachGoneCell();
  // The characters DigitsOnly lets through: digits, comma, full stop, Backspace, NUL.
  static bool DigitsOnlyAccepts(const QKeyEvent* Event);

  TEditableTextDSCell* Cell = nullptr;
  TDSCustomEditableTextDSGrid* Grid = nullptr;
  TDSEvent<TEditableTextDSCell*> OnApply;
  bool DigitsOnly = false;
  bool Modified = false;
  QString PendingText;
  bool SelectAllPending = false;
  bool AutoSelect = false;
  TDSEvent<TDSGridInplaceEdit*> OnCancelMode;
  bool CustomCaret = false;
  std::uint32_t CaretColor = 0x808080;
  std::uint8_t Alignment = 0;

 protected:
  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  bool caretShown_ = false;
  bool caretMade_ = false;
};
