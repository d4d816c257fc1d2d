#include "ZynARMControls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

TStaticAlignRightPanel::TStaticAlignRightPanel(QWidget* Parent) : QWidget(Parent) {}

void TStaticAlignRightPanel::AddControls(std::initializer_list<QWidget*> Controls) {
  for (QWidget* control : Controls) {
    if (!control) continue;
    controls_ << control;
    control->setParent(this);
    control->move(control->x(), 0);
    control->installEventFilter(this);
  }
  AlignControls();
}

void TStaticAlignRightPanel::AlignControls() {
  if (aligning_) return;
  aligning_ = true;
  int edge = width();
  for (const QPointer<QWidget>& control : controls_) {
    if (!control || control->isHidden()) continue;
    control->move(edge - control->width(), control->y());
    edge -= control->width() + Gap;
  }
  aligning_ = false;
}

bool TStaticAlignRightPanel::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Resize:
      AlignControls();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(Watched, Event);
}

void TStaticAlignRightPanel::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  AlignControls();
}

TWorkAreaBorderShape::TWorkAreaBorderShape(QWidget* Parent) : QWidget(Parent) {}

void TWorkAreaBorderShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QColor(0, 113, 188));
  painter.drawRect(0, 0, width() - 1, height() - 1);
  painter.setPen(QColor(229, 238, 248));
  painter.drawLine(1, 1, width() - 1, 1);
  if (!isEnabled()) {
    painter.setPen(QColor(102, 170, 215));
    painter.drawLine(0, 0, width() - 1, 0);
  }
}

void TWorkAreaBorderShape::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(Event);
}

TDotLineSeparator::TDotLineSeparator(QWidget* Parent) : QWidget(Parent) { FixThickness(); }

void TDotLineSeparator::SetVertical(bool Value) {
  if (vertical_ == Value) return;
  vertical_ = Value;
  FixThickness();
  update();
}

void TDotLineSeparator::SetColor(const QColor& Color) {
  color_ = Color;
  update();
}

void TDotLineSeparator::FixThickness() {
  if (!parentWidget()) return;
  if (vertical_) resize(1, height());
  else resize(width(), 1);
}

void TDotLineSeparator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(color_);
  const int length = vertical_ ? height() : width();
  for (int at = 6; at < length - 6; at += Step + 1) {
    if (vertical_) painter.drawPoint(0, at);
    else painter.drawPoint(at, 0);
  }
}

void TDotLineSeparator::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::ParentChange) FixThickness();
}

TZynDotLine::TZynDotLine(QWidget* Parent) : QWidget(Parent) {}

void TZynDotLine::SetLineColor(const QColor& Color) {
  color_ = Color;
  update();
}

void TZynDotLine::SetDashStyle(int Style) {
  dashStyle_ = Style;
  update();
}

void TZynDotLine::SetBounds(int Left, int Top, int Width, int Height) {
  if (vertical_) Width = 1;
  else Height = 1;
  setGeometry(Left, Top, Width, Height);
}

void TZynDotLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(color_, 1, Qt::CustomDashLine, Qt::FlatCap);
  // Style 1: one pixel on, two off; any other style draws solid.
  if (dashStyle_ == 1) pen.setDashPattern({1, 2});
  else pen.setStyle(Qt::SolidLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (vertical_) painter.drawLine(0, 0, 0, height());
  else painter.drawLine(0, 0, width(), 0);
}

TZynClickLabel::TZynClickLabel(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {}

void TZynClickLabel::Click() {
  if (OnClick) OnClick();
}

void TZynClickLabel::mouseReleaseEvent(QMouseEvent* Event) {
  QLabel::mouseReleaseEvent(Event);
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
}
