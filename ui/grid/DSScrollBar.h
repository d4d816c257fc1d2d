#pragma once

#include "grid/DSGridTypes.h"

#include <QObject>

class QScrollBar;
class QWidget;

// A grid's scroll bar: a QScrollBar child behind the values the grid works with (Min, Max,
// PageSize, SmallChange, LargeChange, Position). Positions run from Min to Max - PageSize + 1.
// Setting the position, by code or by the user, raises OnChange when it changes; changing
// the range leaves the position to the grid's own rule.
class TDSScrollBar : public QObject {
  Q_OBJECT
 public:
  TDSScrollBar(QWidget* Parent, Qt::Orientation Kind);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int PageSize() const { return pageSize_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  int Position() const { return position_; }
  bool Visible() const { return visible_; }
  Qt::Orientation Kind() const { return kind_; }

  void SetMin(int Value);
  void SetMax(int Value);
  void SetPageSize(int Value);
  void SetSmallChange(int Value);
  void SetLargeChange(int Value);
  // Clamped to the range; OnChange when the position moved.
  void SetPosition(int Value);
  void SetVisible(bool Value);
  void SetBounds(const TDSRect& Rect);
  // The bar's thickness: its width when vertical, its height when horizontal.
  int Thickness() const;

  QScrollBar* Bar() const { return bar_; }
  TDSEvent<TDSScrollBar*> OnChange;

 private:
  void Sync();
  int Clamp(int Value) const;

  QScrollBar* bar_;
  Qt::Orientation kind_;
  int min_ = 0, max_ = 0, pageSize_ = 0, smallChange_ = 0, largeChange_ = 0, position_ = 0;
  bool visible_ = false;
};
