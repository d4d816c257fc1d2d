#include "ZynFormControls.h"

#include "ZynPanel.h"
#include "frmTalForm.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

void SetTextColor(QWidget* Control, std::uint32_t Bgr) {
  if (!Control) return;
  QPalette palette = Control->palette();
  const QColor colour = BgrColor(Bgr);
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  Control->setPalette(palette);
}

void SetPanelColor(QWidget* Panel, std::uint32_t Bgr) {
  if (!Panel) return;
  QPalette palette = Panel->palette();
  palette.setColor(QPalette::Window, BgrColor(Bgr));
  Panel->setPalette(palette);
  Panel->setAutoFillBackground(true);
}

namespace {

// Opaque colours cover every pixel of a shape: nothing under it is painted first.
void MarkShapeOpaque(QWidget* Shape, const QColor& Brush, const QColor& Pen) {
  Shape->setAttribute(Qt::WA_OpaquePaintEvent, Brush.alpha() == 255 && Pen.alpha() == 255);
}

}  // namespace

TZynShape::TZynShape(QWidget* Parent, std::uint32_t BrushBgr, std::uint32_t PenBgr)
    : QWidget(Parent), brush_(BgrColor(BrushBgr)), pen_(BgrColor(PenBgr)) {
  MarkShapeOpaque(this, brush_, pen_);
}

void TZynShape::SetBrushColor(std::uint32_t Bgr) {
  brush_ = BgrColor(Bgr);
  MarkShapeOpaque(this, brush_, pen_);
  update();
}

void TZynShape::SetPenColor(std::uint32_t Bgr) {
  pen_ = BgrColor(Bgr);
  MarkShapeOpaque(this, brush_, pen_);
  update();
}

void TZynShape::paintEvent(QPaintEvent* Event) {
  QPainter painter(this);
  const QRect all = rect();
  const int w = width();
  const int h = height();
  if (w <= 2 || h <= 2 || !brush_.isValid() || brush_.alpha() != 255) {
    // A line, or a brush that shows the pen through it.
    painter.fillRect(all, pen_);
    if (w > 2 && h > 2) painter.fillRect(all.adjusted(1, 1, -1, -1), brush_);
    return;
  }
  // The pen's one-pixel edges and the brush inside, every pixel filled once.
  const QRect parts[] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 1, 1, h - 2}, {w - 1, 1, 1, h - 2}};
  const QRect inside = all.adjusted(1, 1, -1, -1);
  PaintRegionByRectangles(painter, Event->region(), [&](const QRect& part) {
    for (const QRect& edge : parts)
      if (edge.intersects(part)) painter.fillRect(edge & part, pen_);
    if (inside.intersects(part)) painter.fillRect(inside & part, brush_);
  });
}

TZynImage::TZynImage(QWidget* Parent) : QWidget(Parent) {}

void TZynImage::SetPicture(const QImage& Picture) {
  picture_ = Picture;
  update();
}

void TZynImage::paintEvent(QPaintEvent* /*Event*/) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
  } else {
    painter.drawImage(QPoint(0, 0), picture_);
  }
}

TZynSkinButton::TZynSkinButton(const QString& Caption, QWidget* Parent) : QPushButton(Caption, Parent) {
  // In a dialog Qt would press the focused button on Enter by itself.
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, &TZynSkinButton::Click);
}

void TZynSkinButton::Click() {
  if (ModalResult != 0) {
    if (auto* form = qobject_cast<TfrmTalForm*>(window())) form->SetModalResult(ModalResult);
  }
  if (OnClick) OnClick();
}

TZynWindowDragger::TZynWindowDragger(QWidget* Window) : QObject(Window), window_(Window) {}

void TZynWindowDragger::Watch(QWidget* Widget) {
  if (Widget) Widget->installEventFilter(this);
}

bool TZynWindowDragger::HandleMouse(QObject* /*Watched*/, QEvent* Event) {
  if (!window_) return false;
  switch (Event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(Event);
      if (mouse->button() != Qt::LeftButton) return false;
      QWindow* handle = window_->windowHandle();
      // The window manager moves it when it can; without one the window follows the mouse.
      if (handle && handle->startSystemMove()) return true;
      dragging_ = true;
      offset_ = mouse->globalPosition().toPoint() - window_->pos();
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      auto* mouse = static_cast<QMouseEvent*>(Event);
      window_->move(mouse->globalPosition().toPoint() - offset_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!dragging_) return false;
      dragging_ = false;
      return true;
    default:
      return false;
  }
}

bool TZynWindowDragger::eventFilter(QObject* Watched, QEvent* Event) {
  if (HandleMouse(Watched, Event)) return true;
  return QObject::eventFilter(Watched, Event);
}
