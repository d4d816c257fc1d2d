#include "ControlWithBorders.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

TControlWithBorders::TControlWithBorders(QWidget* parent)
    : TScaleControl(parent),
      selectionColor_(BgrColor(0x0E81FB)),
      borderColor_(BgrColor(0x808080)),
      cornerColor_(BgrColor(0x808080)),
      shadowColor_(BgrColor(0x808080)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  ApplyMargins();
}

TControlWithBorders::~TControlWithBorders() = default;

void TControlWithBorders::SetBorderInset(int value) {
  if (value == geometry_.BorderInset) return;
  geometry_.BorderInset = value;
  BorderChanged();
}

void TControlWithBorders::SetShadow(bool value) {
  if (value == geometry_.Shadow) return;
  geometry_.Shadow = value;
  BorderChanged();
}

void TControlWithBorders::SetShowBitmap(bool value) {
  if (value == showBitmap_) return;
  showBitmap_ = value;
  if (value) {
    CreateBitmap();
  } else {
    bitmap_.reset();
  }
  BorderChanged();
}

void TControlWithBorders::SetShowBorder(bool value) {
  if (value == geometry_.ShowBorder) return;
  geometry_.ShowBorder = value;
  BorderChanged();
}

void TControlWithBorders::SetSelectable(bool value) {
  if (value == geometry_.Selectable) return;
  geometry_.Selectable = value;
  if (!value) selected_ = false;
  BorderChanged();
}

void TControlWithBorders::SetBitmapSide(int value) {
  if (value == geometry_.BitmapSide) return;
  geometry_.BitmapSide = value;
  BorderChanged();
}

void TControlWithBorders::SetSelectionStyle(int value) {
  if (value == geometry_.SelectionStyle) return;
  geometry_.SelectionStyle = value;
  BorderChanged();
}

void TControlWithBorders::SetSelected(bool value) {
  if (value == selected_ || !geometry_.Selectable) return;
  selected_ = value;
  SelectedChanged();
  RedrawBorder();
}

void TControlWithBorders::SetBorderColor(const QColor& value) {
  borderColor_ = value;
  RedrawBorder();
}

void TControlWithBorders::SetCornerColor(const QColor& value) {
  cornerColor_ = value;
  RedrawBorder();
}

void TControlWithBorders::SetShadowColor(const QColor& value) {
  shadowColor_ = value;
  RedrawBorder();
}

TBorderGeometry TControlWithBorders::Geometry() const {
  TBorderGeometry g = geometry_;
  g.BitmapSize = showBitmap_ && bitmap_ ? bitmap_->size() : QSize();
  return g;
}

QRect TControlWithBorders::CalcClientRect(const QRect& windowRect) const {
  return ::CalcClientRect(Geometry(), windowRect.width(), windowRect.height());
}

void TControlWithBorders::RedrawBorder() { update(); }

void TControlWithBorders::CreateBitmap() {
  if (showBitmap_ && !bitmap_) bitmap_ = std::make_unique<QImage>();
}

void TControlWithBorders::BorderChanged() {
  borderChangePending_ = !testAttribute(Qt::WA_WState_Created);
  ApplyMargins();
  update();
}

// The border's edges keep their distances to the window's sides, so the margins are those of a
// window large enough to have a client area, whatever the present size.
void TControlWithBorders::ApplyMargins() {
  const TBorderGeometry g = Geometry();
  const int w = std::max(width(), 2 * g.BitmapSize.width() + 100);
  const int h = std::max(height(), 2 * g.BitmapSize.height() + 100);
  const QRect client = ::CalcClientRect(g, w, h);
  setContentsMargins(client.left(), client.top(), w - client.left() - client.width(),
                     h - client.top() - client.height());
}

void TControlWithBorders::resizeEvent(QResizeEvent* event) {
  TScaleControl::resizeEvent(event);
  RedrawBorder();
}

void TControlWithBorders::showEvent(QShowEvent* event) {
  TScaleControl::showEvent(event);
  if (borderChangePending_) BorderChanged();
}

void TControlWithBorders::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Color());
  PaintControlBorder(painter);
}

namespace {

// A frame of the given thickness along the inside of r.
void FillFrame(QPainter& painter, const QRect& r, int thickness, const QColor& color) {
  if (r.isEmpty()) return;
  const int t = std::min({thickness, r.width(), r.height()});
  painter.fillRect(QRect(r.left(), r.top(), r.width(), t), color);
  painter.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), color);
  painter.fillRect(QRect(r.left(), r.top(), t, r.height()), color);
  painter.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), color);
}

Qt::PenStyle PenStyle(int borderStyle) {
  switch (borderStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

}  // namespace

void TControlWithBorders::PaintControlBorder(QPainter& painter) {
  const TBorderGeometry g = Geometry();
  const TBorderRects rects = CalcBorderRects(g, width(), height());
  const QColor own = Color();
  const QColor parentColor = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole()) : own;

  painter.save();
  QRegion clip(rect());
  clip -= ::CalcClientRect(g, width(), height());
  painter.setClipRegion(clip);
  painter.fillRect(rect(), own);

  const QRect& b = rects.Border;
  if (g.ShowBorder && !b.isEmpty()) {
    QPen pen(borderColor_, 0, PenStyle(GetBorderStyle()));
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(b.adjusted(0, 0, -1, -1));
    painter.setPen(cornerColor_);
    painter.drawPoint(b.topLeft());
    painter.drawPoint(b.topRight());
    painter.drawPoint(b.bottomLeft());
    painter.drawPoint(b.bottomRight());
    if (g.Shadow && (!g.Selectable || !selected_)) {
      // One pixel right of and below the border, its ends rounded off in the parent's colour.
      const int r = b.right() + 1;
      const int bottom = b.bottom() + 1;
      painter.setPen(shadowColor_);
      painter.drawLine(r, b.top() + 1, r, bottom - 1);
      painter.drawLine(b.left() + 1, bottom, r, bottom);
      painter.setPen(parentColor);
      painter.drawPoint(r, b.top());
      painter.drawPoint(r, bottom);
      painter.drawPoint(b.left(), bottom);
    }
  }

  if (bitmap_ && showBitmap_ && !rects.Bitmap.isNull()) {
    painter.drawImage(rects.Bitmap.topLeft(), *bitmap_);
    if (g.Selectable && !selected_) {
      clip -= rects.Bitmap;
      painter.setClipRegion(clip);
    }
  }

  if (g.Selectable) {
    const QRect& s = rects.Selection;
    if (selected_) {
      FillFrame(painter, s, 2, selectionColor_);
    } else if (g.SelectionStyle == 0 || !g.ShowBorder) {
      FillFrame(painter, s, 2, own);
    } else if (g.SelectionStyle == 1) {
      const QRect in = b.adjusted(1, 1, -1, -1);
      if (!in.isEmpty()) {
        painter.fillRect(QRect(in.left(), in.top(), in.width(), 1), own);
        painter.fillRect(QRect(in.left(), in.top(), 1, in.height()), own);
        if (!g.Shadow) {
          painter.fillRect(QRect(in.left(), in.bottom(), in.width(), 1), own);
          painter.fillRect(QRect(in.right(), in.top(), 1, in.height()), own);
        }
      }
    } else {
      const int shadow = g.Shadow ? 1 : 0;
      FillFrame(painter, s.adjusted(0, 0, shadow, shadow), 2, parentColor);
    }
  }
  painter.restore();
}
