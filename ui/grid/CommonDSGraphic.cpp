#include "grid/CommonDSGraphic.h"

#include <QImage>
#include <QPainter>

TCommonDSGraphic::TCommonDSGraphic(TDSCanvas* Canvas) : Canvas(Canvas) {}

TCommonDSGraphic::~TCommonDSGraphic() {
  MarkDestroying();
  // Derived parts are gone by now, so this reaches the base NotifyDestroy; derived classes
  // that need their own version call it from their destructors.
  TCommonDSGraphic::NotifyDestroy();
}

void TCommonDSGraphic::RunAfterConstruction() {
  if (constructed_) return;
  constructed_ = true;
  AfterConstruction();
}

void TCommonDSGraphic::NotifyDestroy() {
  if (OnDestroy) {
    // Fired once: a derived destructor may have fired it already.
    auto handler = OnDestroy;
    OnDestroy = nullptr;
    handler(this);
  }
}

void TCommonDSGraphic::SetSelected(bool Value) {
  Selected = Value;
  SelectedChanged();
}

void TCommonDSGraphic::Draw() {
  if (!Canvas || !Canvas->HandleAllocated() || Destroying()) return;
  Paint();
  if (GetSelected()) PaintSelection();
}

void TCommonDSGraphic::StoreHeight(int Value) {
  const bool changed = height_ != Value;
  height_ = Value;
  if (changed) StoredHeightChanged();
}

void TCommonDSGraphic::SetBoundsRect(const TDSRect& Rect) {
  bounds_ = Rect.Translated(0, VertOffset());
  width_ = Rect.Width();
  StoreHeight(Rect.Height());
  BoundsChanged();
}

void TCommonDSGraphic::SetHeight(int Value) {
  if (Value == height_) return;
  StoreHeight(Value);
  bounds_.Bottom = bounds_.Top + Value;
  BoundsChanged();
  HeightChanged();
}

void TCommonDSGraphic::SetWidth(int Value) {
  if (Value == width_) return;
  width_ = Value;
  bounds_.Right = bounds_.Left + Value;
  BoundsChanged();
  WidthChanged();
}

void TCommonDSGraphic::UpdateSize(bool FromBounds, bool Notify) {
  if (FromBounds) {
    width_ = bounds_.Width();
    StoreHeight(bounds_.Height());
  } else {
    bounds_.Right = bounds_.Left + width_;
    bounds_.Bottom = bounds_.Top + height_;
  }
  if (Notify) BoundsChanged();
}

void TCommonDSGraphic::PaintToBitmap(QImage* Target, int SourceX, int SourceY, int Width, int Height) {
  if (!Target) return;
  if (Width == 0) Width = width_;
  if (Width < 1) Width = Target->width();
  if (Height == 0) Height = height_;
  if (Height < 1) Height = Target->height();
  if (Width < 1 || Height < 1) return;

  QImage temp(Width, Height, QImage::Format_ARGB32_Premultiplied);
  temp.fill(Qt::white);
  const TDSRect oldBounds = bounds_;
  const int oldWidth = width_, oldHeight = height_;
  TDSCanvas* oldCanvas = Canvas;
  {
    QPainter painter(&temp);
    TDSCanvas canvas;
    canvas.Painter = &painter;
    canvas.ClipRect = {0, 0, Width, Height};
    Canvas = &canvas;
    bounds_ = canvas.ClipRect.Translated(0, VertOffset());
    width_ = Width;
    height_ = Height;
    PaintingToBitmap = true;
    struct TRestore {
      TCommonDSGraphic* self;
      TDSCanvas* canvas;
      TDSRect bounds;
      int w, h;
      ~TRestore() {
        self->PaintingToBitmap = false;
        self->Canvas = canvas;
        self->bounds_ = bounds;
        self->width_ = w;
        self->height_ = h;
      }
    } restore{this, oldCanvas, oldBounds, oldWidth, oldHeight};
    Paint();
  }
  QPainter target(Target);
  target.drawImage(QRect(0, 0, Target->width(), Target->height()), temp,
                   QRect(SourceX, SourceY, Target->width(), Target->height()));
}
