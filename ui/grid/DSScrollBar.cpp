#include "grid/DSScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

TDSScrollBar::TDSScrollBar(QWidget* Parent, Qt::Orientation Kind)
    : QObject(Parent), bar_(new QScrollBar(Kind, Parent)), kind_(Kind) {
  bar_->hide();
  bar_->setFocusPolicy(Qt::NoFocus);
  Sync();
  connect(bar_, &QScrollBar::valueChanged, this, [this](int Value) { SetPosition(Value); });
}

int TDSScrollBar::Clamp(int Value) const {
  const int top = std::max(min_, max_ - std::max(pageSize_, 1) + 1);
  return std::clamp(Value, min_, top);
}

void TDSScrollBar::Sync() {
  const QSignalBlocker block(bar_);
  bar_->setRange(min_, std::max(min_, max_ - std::max(pageSize_, 1) + 1));
  bar_->setPageStep(std::max(largeChange_, 1));
  bar_->setSingleStep(std::max(smallChange_, 1));
  bar_->setValue(position_);
}

void TDSScrollBar::SetMin(int Value) {
  if (min_ == Value) return;
  min_ = Value;
  Sync();
}

void TDSScrollBar::SetMax(int Value) {
  if (max_ == Value) return;
  max_ = Value;
  Sync();
}

void TDSScrollBar::SetPageSize(int Value) {
  if (pageSize_ == Value) return;
  pageSize_ = Value;
  Sync();
}

void TDSScrollBar::SetSmallChange(int Value) {
  if (smallChange_ == Value) return;
  smallChange_ = Value;
  Sync();
}

void TDSScrollBar::SetLargeChange(int Value) {
  if (largeChange_ == Value) return;
  largeChange_ = Value;
  Sync();
}

void TDSScrollBar::SetPosition(int Value) {
  Value = Clamp(Value);
  if (Value == position_) {
    if (bar_->value() != Value) Sync();
    return;
  }
  position_ = Value;
  Sync();
  OnChange(this);
}

void TDSScrollBar::SetVisible(bool Value) {
  if (visible_ == Value) return;
  visible_ = Value;
  bar_->setVisible(Value);
}

void TDSScrollBar::SetBounds(const TDSRect& Rect) { bar_->setGeometry(Rect.ToQRect()); }

int TDSScrollBar::Thickness() const { return bar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_); }
