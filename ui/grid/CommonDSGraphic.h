#pragma once

#include "grid/DSGridTypes.h"

#include <cstdint>

class QImage;

// The base of every row and cell of a grid: a bounds rectangle in the grid's client
// coordinates (Right and Bottom exclusive) and the canvas it paints on.
//
// Elements of scrolling rows keep their bounds relative to the grid's vertical scroll
// position and apply it when read (VertOffset), so one scroll step moves every element
// without touching it; Bounds() always reads as if the grid had laid it out again.
class TCommonDSGraphic {
 public:
  // Bit of State: the element is being destroyed.
  static constexpr std::uint16_t csDestroying = 8;

  explicit TCommonDSGraphic(TDSCanvas* Canvas);
  // Marks the element as being destroyed, then NotifyDestroy.
  virtual ~TCommonDSGraphic();
  TCommonDSGraphic(const TCommonDSGraphic&) = delete;
  TCommonDSGraphic& operator=(const TCommonDSGraphic&) = delete;

  // The second construction phase (MakeElement): overridable calls belong here.
  void RunAfterConstruction();
  bool Constructed() const { return constructed_; }

  TDSRect Bounds() const { return bounds_.Translated(0, -VertOffset()); }
  int Height() const { return height_; }
  int Width() const { return width_; }

  // Nothing without a canvas handle or while being destroyed; else Paint, then PaintSelection
  // when selected.
  void Draw();
  // Stores the rectangle, takes Width and Height from it, then BoundsChanged.
  void SetBoundsRect(const TDSRect& Rect);
  void SetHeight(int Value);
  void SetWidth(int Value);
  // FromBounds: Width and Height from Bounds; else Right and Bottom from Width and Height.
  void UpdateSize(bool FromBounds, bool Notify);
  // Moves the stored bounds up or down without any notification: for a row moved whole with
  // its cells, whose layout depends on their widths and texts, not on where they stand.
  void OffsetVert(int Dy) { bounds_ = bounds_.Translated(0, Dy); }
  void MarkDestroying() { State |= csDestroying; }
  bool Destroying() const { return State & csDestroying; }

  virtual void PaintToBitmap(QImage* Target, int SourceX, int SourceY, int Width, int Height);
  virtual void SelectedChanged() {}
  virtual void NotifyDestroy();
  virtual bool GetSelected() const { return Selected; }
  virtual void SetSelected(bool Value);
  virtual void HeightChanged() {}
  virtual void WidthChanged() {}
  virtual void Paint() {}
  virtual void PaintSelection() {}
  virtual void BoundsChanged() {}

  // Position in the owner list; written by the list only.
  int Index = -1;
  bool Selected = false;
  bool PaintingToBitmap = false;
  std::uint16_t State = 0;
  TDSEvent<TCommonDSGraphic*> OnDestroy;
  TDSCanvas* Canvas = nullptr;

 protected:
  virtual void AfterConstruction() {}
  // The vertical scroll position that applies to the element when its bounds are read.
  virtual int VertOffset() const { return 0; }
  // Called after the stored height changed (rows keep the grid's row tops in step).
  virtual void StoredHeightChanged() {}
  // Puts bounds back without any notification (PaintToBitmap, DrawToGraphic).
  TDSRect StoredBounds() const { return bounds_; }
  void RestoreStoredBounds(const TDSRect& Stored) { bounds_ = Stored; }

 private:
  void StoreHeight(int Value);

  TDSRect bounds_;
  int height_ = 0;
  int width_ = 0;
  bool constructed_ = false;
};
