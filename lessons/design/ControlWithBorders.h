#pragma once

#include "ZynBgrColor.h"
#include "BorderRects.h"
#include "ScaleControl.h"

#include <QColor>
#include <QImage>

#include <memory>

// A control with a painted border, an optional bitmap strip on one side and a selectable/selected
// state shown as a coloured frame. The border area is the control's contents margins (children and
// the contents rectangle get the client rectangle); the control paints the border area itself.
// Changes of the border's look recompute the margins at once, or when the control is first shown
// when they arrive before that.
class TControlWithBorders : public TScaleControl {
  Q_OBJECT
 public:
  explicit TControlWithBorders(QWidget* parent = nullptr);
  ~TControlWithBorders() override;

  int BorderInset() const { return geometry_.BorderInset; }
  void SetBorderInset(int value);
  bool Shadow() const { return geometry_.Shadow; }
  void SetShadow(bool value);
  bool ShowBitmap() const { return showBitmap_; }
  // On creates the bitmap (CreateBitmap), off frees it.
  virtual void SetShowBitmap(bool value);
  bool ShowBorder() const { return geometry_.ShowBorder; }
  void SetShowBorder(bool value);
  bool Selectable() const { return geometry_.Selectable; }
  // Turning it off also clears Selected, without SelectedChanged.
  virtual void SetSelectable(bool value);
  int BitmapSide() const { return geometry_.BitmapSide; }
  void SetBitmapSide(int value);
  int SelectionStyle() const { return geometry_.SelectionStyle; }
  void SetSelectionStyle(int value);
  bool Selected() const { return selected_; }
  // Only a selectable control changes; a change runs SelectedChanged.
  virtual void SetSelected(bool value);

  QColor SelectionColor() const { return selectionColor_; }
  void SetSelectionColor(const QColor& value) { selectionColor_ = value; }
  QColor BorderColor() const { return borderColor_; }
  void SetBorderColor(const QColor& value);
  QColor CornerColor() const { return cornerColor_; }
  void SetCornerColor(const QColor& value);
  QColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(const QColor& value);

  // The side bitmap: exists only while ShowBitmap is on.
  const QImage* Bitmap() const { return bitmap_.get(); }
  // The pen style of the border line, numbered 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
  virtual int GetBorderStyle() const { return 0; }

  // The geometry the rectangles follow, and the client rectangle for a window of the given size.
  TBorderGeometry Geometry() const;
  QRect CalcClientRect(const QRect& windowRect) const;
  void RedrawBorder();

 protected:
  // Creates the strip bitmap when shown and missing; descendants then load their picture into it.
  virtual void CreateBitmap();
  QImage* MutableBitmap() { return bitmap_.get(); }
  // The selection changed (empty here).
  virtual void SelectedChanged() {}
  // The border's look changed: recompute the margins and repaint.
  void BorderChanged();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Paints the border area (everything outside the client rectangle).
  void PaintControlBorder(QPainter& painter);

 private:
  void ApplyMargins();

  TBorderGeometry geometry_;  // BitmapSize is taken from the bitmap when asked
  bool showBitmap_ = false;
  bool borderChangePending_ = false;
  QColor selectionColor_;
  QColor borderColor_;
  QColor cornerColor_;
  QColor shadowColor_;
  std::unique_ptr<QImage> bitmap_;
  bool selected_ = false;
};
