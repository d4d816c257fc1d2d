#include "grid/DSGridInplaceEdit.h"

#include "grid/DSCustomEditableTextDSGrid.h"
#include "grid/EditableTextDSCell.h"

#include "forms/ZynFormControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>

namespace {

// The style of editors with their own caret: the platform's caret is zero pixels wide.
class TNoCaretStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override {
    if (Metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(Metric, Option, Widget);
  }
};

QStyle* NoCaretStyle() {
  static QPointer<TNoCaretStyle> style;
  if (!style) {
    style = new TNoCaretStyle;
    style->setParent(qApp);
  }
  return style;
}

bool IsEnterKey(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter; }

}  // namespace

TDSGridInplaceEdit::TDSGridInplaceEdit(QWidget* Owner, TDSCustomEditableTextDSGrid* Grid)
    : QLineEdit(Owner), Grid(Grid) {
  setFrame(false);
  hide();
  connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
    Modified = true;
    PendingText = Text;
  });
}

TDSGridInplaceEdit::~TDSGridInplaceEdit() {
  if (Modified && Cell) DoApplied(Cell);
  if (Cell) Cell->Editor = nullptr;
  Cell = nullptr;
}

void TDSGridInplaceEdit::DetachGoneCell() {
  Cell = nullptr;
  Modified = false;
  hide();
}

void TDSGridInplaceEdit::AttachToCell(TEditableTextDSCell* NewCell, bool Show) {
  ApplyText();
  if (Cell) Cell->Editor = nullptr;
  Cell = NewCell;
  if (!NewCell) {
    hide();
    return;
  }
  TDSRect r;
  NewCell->GetEditorRect(font(), r);
  setGeometry(r.ToQRect());
  {
    const QSignalBlocker quiet(this);
    setText(NewCell->Text);
  }
  NewCell->SetupEditor(this);
  setVisible(Show);
  if (Grid && Grid->CanFocusEditor() && isVisible()) setFocus();
  Modified = false;
  SelectAllPending = AutoSelect;
  NewCell->Editor = this;
}

void TDSGridInplaceEdit::ApplyText() {
  if (!Cell || text() == Cell->Text) return;
  TEditableTextDSCell* cell = Cell;
  cell->SetText(text());
  DoApplied(cell);
}

void TDSGridInplaceEdit::DoApplied(TEditableTextDSCell* AppliedCell) {
  if (AppliedCell && OnApply) OnApply(AppliedCell);
}

void TDSGridInplaceEdit::RevertText() {
  if (Cell) setText(Cell->Text);
}

void TDSGridInplaceEdit::SetAlignment(std::uint8_t Value) {
  Alignment = Value;
  setAlignment((Value == 1 ? Qt::AlignRight : Value == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

bool TDSGridInplaceEdit::DigitsOnlyAccepts(const QKeyEvent* Event) {
  if (Event->matches(QKeySequence::Copy) || Event->matches(QKeySequence::Paste) || Event->matches(QKeySequence::Cut)) {
    return true;
  }
  const QString text = Event->text();
  if (text.isEmpty()) return true;  // not a character: arrows, Delete, Home, ...
  if (Event->modifiers() & Qt::ControlModifier) {
    const int key = Event->key();
    return key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
  }
  const QChar c = text.at(0);
  return (c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == QChar(0) || c == QChar(8) ||
         c == QChar(3) || c == QChar(0x16) || c == QChar(0x18);
}

void TDSGridInplaceEdit::keyPressEvent(QKeyEvent* Event) {
  // Enter and Esc act when released; neither goes on to the grid or the window.
  if (IsEnterKey(Event->key()) || Event->key() == Qt::Key_Escape) {
    Event->accept();
    return;
  }
  SelectAllPending = false;
  if (DigitsOnly && !DigitsOnlyAccepts(Event)) {
    Event->accept();
    return;
  }
  QLineEdit::keyPressEvent(Event);
}

void TDSGridInplaceEdit::keyReleaseEvent(QKeyEvent* Event) {
  QLineEdit::keyReleaseEvent(Event);
  if (!Event->isAutoRepeat()) {
    if (IsEnterKey(Event->key())) {
      ApplyText();
      Event->accept();
    } else if (Event->key() == Qt::Key_Escape) {
      RevertText();
      Event->accept();
    }
  }
  if (SelectAllPending && selectedText() != text()) selectAll();
}

bool TDSGridInplaceEdit::event(QEvent* Event) {
  // The editor keeps Tab instead of passing the focus on.
  if (Event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QLineEdit::event(Event);
}

void TDSGridInplaceEdit::CreateCustomCaret() {
  if (caretMade_) return;
  caretMade_ = true;
  setStyle(NoCaretStyle());
}

void TDSGridInplaceEdit::UpdateCaret(bool Focused) {
  if (!CustomCaret) return;
  if (Focused) CreateCustomCaret();
  caretShown_ = Focused;
  update();
}

void TDSGridInplaceEdit::focusInEvent(QFocusEvent* Event) {
  QLineEdit::focusInEvent(Event);
  UpdateCaret(true);
}

void TDSGridInplaceEdit::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  UpdateCaret(false);
  // A popup took the mouse: the nearest thing to another control cancelling the mode.
  if (Event->reason() == Qt::PopupFocusReason) OnCancelMode(this);
}

void TDSGridInplaceEdit::paintEvent(QPaintEvent* Event) {
  QLineEdit::paintEvent(Event);
  if (!CustomCaret || !caretShown_) return;
  // One pixel wide, as high as the letter "T" of the editor's font.
  const QRect at = cursorRect();
  const int h = fontMetrics().boundingRect(QChar(u'T')).height();
  QPainter p(this);
  p.fillRect(QRect(at.center().x(), at.center().y() - h / 2, 1, h), BgrColor(CaretColor));
}
