#pragma once

#include <QCursor>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TCDesigner;

// One sizing grip of the designer's active control. The eight kinds go round the control
// clockwise from its top-left corner: 0 top-left, 1 top edge, 2 top-right, 3 right edge,
// 4 bottom-right, 5 bottom edge, 6 bottom-left, 7 left edge. Kinds 1 and 5 are horizontal edge
// grips, 3 and 7 vertical ones, the others corner grips. A grip is a child of the designer's owner,
// placed over the control's edge, and hands its mouse to the designer, which resizes the control.
class TRButton : public QWidget {
  Q_OBJECT
 public:
  enum TKind { rkTopLeft, rkTop, rkTopRight, rkRight, rkBottomRight, rkBottom, rkBottomLeft, rkLeft };

  TRButton(TCDesigner* Designer, QWidget* Control, int Kind);
  ~TRButton() override;

  int Kind() const { return kind_; }
  QWidget* Control() const { return control_; }
  TCDesigner* Designer() const;
  static bool IsHorizontalEdge(int Kind) { return Kind == rkTop || Kind == rkBottom; }
  static bool IsVerticalEdge(int Kind) { return Kind == rkRight || Kind == rkLeft; }
  static bool IsCorner(int Kind) { return !IsHorizontalEdge(Kind) && !IsVerticalEdge(Kind); }

  // The size cursor of the kind: diagonal for corners, vertical for 1 and 5, horizontal for 3 and 7.
  virtual QCursor GetCursor() const;
  // Bounds, in the designer's owner, of a grip of that width and height centred on the control's
  // corner or edge of this kind.
  QRect GetBoundsRect(int Width, int Height) const;
  // Half the side of the grip's centre square (the integer the designer asks after the bounds): the
  // centre square is 2 r + 1 pixels, a corner grip and an edge grip's thickness 2 r + 3.
  virtual int GetCenterRadius() const;
  // The centre square in the grip's own coordinates.
  QRect GetRectForCenter() const;
  // The grip's thickness: 2 GetCenterRadius() + 3.
  int Thickness() const;

  // Re-places the grip after the control moved or changed size.
  virtual void UpdateBounds();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<TCDesigner> designer_;
  QPointer<QWidget> control_;
  int kind_;
};
