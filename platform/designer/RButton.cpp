#include "RButton.h"

#include "CDesigner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TRButton::TRButton(TCDesigner* Designer, QWidget* Control, int Kind)
    : QWidget(Designer ? Designer->Owner() : nullptr), designer_(Designer), control_(Control), kind_(Kind) {
  setFocusPolicy(Qt::NoFocus);
}

TRButton::~TRButton() = default;

TCDesigner* TRButton::Designer() const { return designer_; }

QCursor TRButton::GetCursor() const {
  switch (kind_) {
    case rkTopLeft:
    case rkBottomRight: return Qt::SizeFDiagCursor;
    case rkTopRight:
    case rkBottomLeft: return Qt::SizeBDiagCursor;
    case rkTop:
    case rkBottom: return Qt::SizeVerCursor;
    default: return Qt::SizeHorCursor;
  }
}

QRect TRButton::GetBoundsRect(int Width, int Height) const {
  if (!control_ || !designer_ || !designer_->Owner()) return QRect();
  const QPoint origin = control_->mapTo(designer_->Owner(), QPoint(0, 0));
  const QRect c(origin, control_->size());
  // The point the grip is centred on: a corner, or the middle of an edge.
  int x = c.left() + c.width() / 2;
  int y = c.top() + c.height() / 2;
  if (kind_ == rkTopLeft || kind_ == rkLeft || kind_ == rkBottomLeft) x = c.left();
  if (kind_ == rkTopRight || kind_ == rkRight || kind_ == rkBottomRight) x = c.left() + c.width();
  if (kind_ == rkTopLeft || kind_ == rkTop || kind_ == rkTopRight) y = c.top();
  if (kind_ == rkBottomLeft || kind_ == rkBottom || kind_ == rkBottomRight) y = c.top() + c.height();
  return QRect(x - Width / 2, y - Height / 2, Width, Height);
}

int TRButton::GetCenterRadius() const { return 2; }

int TRButton::Thickness() const { return 2 * GetCenterRadius() + 3; }

QRect TRButton::GetRectForCenter() const {
  const int r = GetCenterRadius();
  return QRect(width() / 2 - r, height() / 2 - r, 2 * r + 1, 2 * r + 1);
}

void TRButton::UpdateBounds() { setGeometry(GetBoundsRect(Thickness(), Thickness())); }

void TRButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(GetRectForCenter(), Qt::black);
}

void TRButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && designer_) {
    designer_->GripMousePress(kind_, event->globalPosition().toPoint());
  }
  event->accept();
}

void TRButton::mouseMoveEvent(QMouseEvent* event) {
  if (designer_) designer_->GripMouseMove(event->globalPosition().toPoint());
  event->accept();
}

void TRButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && designer_) {
    designer_->GripMouseRelease(event->globalPosition().toPoint());
  }
  event->accept();
}

void TRButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && designer_ && designer_->CancelByKey()) return;
  QWidget::keyPressEvent(event);
}
