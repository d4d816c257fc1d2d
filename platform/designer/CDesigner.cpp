#include "CDesigner.h"

#include "CDCWPChanger.h"
#include "RButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// The surface the rectangle is drawn on: a transparent child over the whole owner, so that the press
// lands here and not on whatever control is under it.
class TCDRectOverlay : public QWidget {
 public:
  TCDRectOverlay(TCDesigner* designer, QWidget* owner) : QWidget(owner), designer_(designer) {
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(owner->rect());
  }
  QRect Drawn;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Drawn.isNull()) return;
    QPainter painter(this);
    QPen pen(Qt::black, 0, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(Drawn.adjusted(0, 0, -1, -1));
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) designer_->RectOverlayPress(event->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* event) override { designer_->RectOverlayMove(event->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) designer_->RectOverlayRelease(event->position().toPoint());
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && designer_->CancelByKey()) return;
    QWidget::keyPressEvent(event);
  }

 private:
  TCDesigner* designer_;
};

namespace {

// Grips and the overlay are the owner's children. They may be dropped from inside their own mouse
// handler (a release ends the action), so they go later; hidden at once, and forgotten.
template <class T>
void DeleteChild(QPointer<T>& child) {
  if (child) {
    child->hide();
    child->deleteLater();
  }
  child.clear();
}

bool TakesText(QWidget* target, QWidget* control) {
  for (QWidget* w = target; w; w = w->parentWidget()) {
    if (w->testAttribute(Qt::WA_InputMethodEnabled)) return true;
    if (w == control) break;
  }
  return false;
}

}  // namespace

TCDesigner::TCDesigner(QWidget* Owner) : owner_(Owner) {
  if (owner_) owner_->installEventFilter(this);
}

TCDesigner::~TCDesigner() {
  DropActive();
  DeleteChild(overlay_);
  if (owner_) owner_->removeEventFilter(this);
}

bool TCDesigner::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_) {
    if (event->type() == QEvent::Resize && overlay_) overlay_->setGeometry(owner_->rect());
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      return CancelByKey();
    }
  }
  return QObject::eventFilter(watched, event);
}

void TCDesigner::SetActionType(int Type) {
  if (Type != datNone) return;
  switch (actionType_) {
    case datMove:
    case datResize:
      if (active_) active_->setGeometry(startGeometry_);
      actionType_ = datNone;
      pressed_ = false;
      gripKind_ = -1;
      AdjustRButtons();
      break;
    case datGetRect:
      EndRect(false);
      break;
    default:
      pressed_ = false;
      break;
  }
}

bool TCDesigner::CancelByKey() {
  if (actionType_ == datNone) return false;
  SetActionType(datNone);
  return true;
}

bool TCDesigner::SetActiveControl(QWidget* Control) {
  if (Control && Control == active_ && changer_) {
    AdjustRButtons();
    return true;
  }
  if (actionType_ == datMove || actionType_ == datResize) SetActionType(datNone);
  DropActive();
  if (!Control) return true;
  if (!owner_ || !owner_->isAncestorOf(Control)) return false;
  std::unique_ptr<TCDCWPChanger> changer = CreateWPChanger(Control);
  if (!changer || !changer->AcceptControl(Control)) return false;
  changer_ = std::move(changer);
  changer_->Hook();
  active_ = Control;
  connect(Control, &QObject::destroyed, this, [this] { DropActive(); });
  for (int kind = 0; kind < int(grips_.size()); ++kind) {
    TRButton* grip = CreateRButton(Control, kind);
    if (!grip) continue;
    grips_[kind] = grip;
    grip->setCursor(grip->GetCursor());
  }
  AdjustRButtons();
  for (const auto& grip : grips_) {
    if (grip) grip->show();
  }
  return true;
}

void TCDesigner::DropActive() {
  if (active_) disconnect(active_, &QObject::destroyed, this, nullptr);
  for (auto& grip : grips_) DeleteChild(grip);
  changer_.reset();
  active_ = nullptr;
  pressed_ = false;
  gripKind_ = -1;
  if (actionType_ == datMove || actionType_ == datResize) actionType_ = datNone;
}

void TCDesigner::AdjustRButtons() {
  for (const auto& grip : grips_) {
    if (!grip) continue;
    grip->UpdateBounds();
    grip->raise();
  }
  if (overlay_) overlay_->raise();
}

TRButton* TCDesigner::RButton(int Kind) const {
  return Kind >= 0 && Kind < int(grips_.size()) ? grips_[Kind].data() : nullptr;
}

bool TCDesigner::ControlMousePress(QWidget* Target, const QPoint& GlobalPos) {
  if (actionType_ != datNone || !active_ || !Target) return false;
  if (Target != active_ && !active_->isAncestorOf(Target)) return false;
  // A press that bubbles up from a child that ignored it arrives again at each parent.
  if (pressed_ && GlobalPos == pressGlobal_) return false;
  if (TakesText(Target, active_)) return false;
  pressed_ = true;
  gripKind_ = -1;
  pressGlobal_ = GlobalPos;
  startGeometry_ = active_->geometry();
  return false;
}

bool TCDesigner::ControlMouseMove(const QPoint& GlobalPos) {
  if (!pressed_ || gripKind_ >= 0 || !active_) return false;
  const QPoint delta = GlobalPos - pressGlobal_;
  if (actionType_ != datMove) {
    if (actionType_ != datNone || delta.manhattanLength() < QApplication::startDragDistance()) return false;
    actionType_ = datMove;
  }
  active_->move(startGeometry_.topLeft() + delta);
  AdjustRButtons();
  return true;
}

bool TCDesigner::ControlMouseRelease(const QPoint& GlobalPos) {
  if (!pressed_ || gripKind_ >= 0) return false;
  pressed_ = false;
  if (actionType_ != datMove) return false;
  if (active_) active_->move(startGeometry_.topLeft() + (GlobalPos - pressGlobal_));
  EndAction();
  return true;
}

void TCDesigner::GripMousePress(int Kind, const QPoint& GlobalPos) {
  if (!active_ || actionType_ != datNone) return;
  pressed_ = true;
  gripKind_ = Kind;
  pressGlobal_ = GlobalPos;
  startGeometry_ = active_->geometry();
  actionType_ = datResize;
}

QSize TCDesigner::MinControlSize() const {
  const QSize own = active_ ? active_->minimumSize() : QSize();
  return own.expandedTo(QSize(10, 10));
}

void TCDesigner::GripMouseMove(const QPoint& GlobalPos) {
  if (actionType_ != datResize || !active_) return;
  active_->setGeometry(ResizedRect(startGeometry_, gripKind_, GlobalPos - pressGlobal_, MinControlSize()));
  AdjustRButtons();
}

void TCDesigner::GripMouseRelease(const QPoint& GlobalPos) {
  if (actionType_ != datResize || !active_) return;
  active_->setGeometry(ResizedRect(startGeometry_, gripKind_, GlobalPos - pressGlobal_, MinControlSize()));
  EndAction();
}

// The end-of-action handler may free the designer: it runs last.
void TCDesigner::EndAction() {
  const bool changed = active_ && active_->geometry() != startGeometry_;
  actionType_ = datNone;
  pressed_ = false;
  gripKind_ = -1;
  AdjustRButtons();
  if (!changed || !onEndDAction_) return;
  const std::function<void()> handler = onEndDAction_;
  handler();
}

void TCDesigner::SetStateGetRect(const QPoint& MinSize, const QPoint& MaxSize) {
  if (!owner_) return;
  if (actionType_ == datMove || actionType_ == datResize) SetActionType(datNone);
  rectMin_ = MinSize;
  rectMax_ = MaxSize;
  if (actionType_ == datGetRect) return;
  actionType_ = datGetRect;
  rectDragging_ = false;
  rect_ = QRect();
  overlay_ = new TCDRectOverlay(this, owner_);
  overlay_->show();
  overlay_->raise();
  overlay_->setFocus(Qt::OtherFocusReason);
}

void TCDesigner::RectOverlayPress(const QPoint& pos) {
  if (actionType_ != datGetRect) return;
  rectDragging_ = true;
  rectFrom_ = pos;
  RectOverlayMove(pos);
}

void TCDesigner::RectOverlayMove(const QPoint& pos) {
  if (actionType_ != datGetRect || !rectDragging_) return;
  rect_ = DrawnRect(rectFrom_, pos, rectMin_, rectMax_);
  if (overlay_) {
    overlay_->Drawn = rect_;
    overlay_->update();
  }
}

void TCDesigner::RectOverlayRelease(const QPoint& pos) {
  if (actionType_ != datGetRect || !rectDragging_) return;
  rect_ = DrawnRect(rectFrom_, pos, rectMin_, rectMax_);
  EndRect(true);
}

// The handler may free the designer (the editor re-creates it around an insertion): it runs last.
void TCDesigner::EndRect(bool accepted) {
  const QRect drawn = rect_;
  actionType_ = datNone;
  rectDragging_ = false;
  rect_ = QRect();
  DeleteChild(overlay_);
  if (!onGetRectEnd_) return;
  const std::function<void(const QRect&, bool)> handler = onGetRectEnd_;
  handler(drawn, accepted);
}

QRect TCDesigner::ResizedRect(const QRect& Start, int Kind, const QPoint& Delta, const QSize& MinSize) {
  int l = Start.left();
  int t = Start.top();
  int r = Start.left() + Start.width();
  int b = Start.top() + Start.height();
  const bool left = Kind == TRButton::rkTopLeft || Kind == TRButton::rkLeft || Kind == TRButton::rkBottomLeft;
  const bool right = Kind == TRButton::rkTopRight || Kind == TRButton::rkRight || Kind == TRButton::rkBottomRight;
  const bool top = Kind == TRButton::rkTopLeft || Kind == TRButton::rkTop || Kind == TRButton::rkTopRight;
  const bool bottom = Kind == TRButton::rkBottomLeft || Kind == TRButton::rkBottom || Kind == TRButton::rkBottomRight;
  if (left) l = std::min(l + Delta.x(), r - MinSize.width());
  if (right) r = std::max(r + Delta.x(), l + MinSize.width());
  if (top) t = std::min(t + Delta.y(), b - MinSize.height());
  if (bottom) b = std::max(b + Delta.y(), t + MinSize.height());
  return QRect(l, t, r - l, b - t);
}

namespace {

// One side of a drawn rectangle: from the start along the drag, at least min, at most max (0: none).
void DrawnSide(int from, int to, int min, int max, int& start, int& length) {
  length = std::max(std::abs(to - from), min);
  if (max > 0) length = std::min(length, max);
  start = to >= from ? from : from - length;
}

}  // namespace

QRect TCDesigner::DrawnRect(const QPoint& From, const QPoint& To, const QPoint& MinSize, const QPoint& MaxSize) {
  int x, w, y, h;
  DrawnSide(From.x(), To.x(), MinSize.x(), MaxSize.x(), x, w);
  DrawnSide(From.y(), To.y(), MinSize.y(), MaxSize.y(), y, h);
  return QRect(x, y, w, h);
}

TRButton* TCDesigner::CreateRButton(QWidget* Control, int Kind) { return new TRButton(this, Control, Kind); }

std::unique_ptr<TCDCWPChanger> TCDesigner::CreateWPChanger(QWidget* Control) {
  return std::make_unique<TCDCWPChanger>(Control, this, nullptr);
}
