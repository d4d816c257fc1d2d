#include "ZynGraphicTabs.h"

#include "dtmdlZynSkinData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TZynGraphicTabs::TZynGraphicTabs(QWidget* Parent, bool Angled) : QWidget(Parent), angled_(Angled) {
  setMouseTracking(true);
  setFont(FormFont(QStringLiteral("Arial"), 14));
}

void TZynGraphicTabs::SetBackgrounds(const QImage& Normal, const QImage& Selected) {
  background_ = Normal;
  selectedBackground_ = Selected;
  if (!background_.isNull()) resize(background_.size());
  update();
}

void TZynGraphicTabs::SetTab(int Index, const QImage& Picture, int X, const QString& Text) {
  if (Index < 0) return;
  if (Index >= int(tabs_.size())) tabs_.resize(std::size_t(Index) + 1);
  TZynGraphicTab& tab = tabs_[std::size_t(Index)];
  tab.Picture = Picture;
  tab.SelectedPicture = QImage();
  tab.Position = QPoint(X, 0);
  tab.HitRect = QRect(QPoint(X, 0), QPoint(X + Picture.width(), height()));
  tab.Text = Text;
  update();
}

int TZynGraphicTabs::TabAt(const QPoint& Point) const {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const QRect& hit = tabs_[i].HitRect;
    // The rectangle's right and bottom edges lie outside it.
    if (Point.x() >= hit.left() && Point.x() < hit.right() && Point.y() >= hit.top() && Point.y() < hit.bottom())
      return int(i);
  }
  return -1;
}

void TZynGraphicTabs::SetTabIndex(int Index) {
  if (Index < -1 || Index >= int(tabs_.size())) Index = -1;
  if (index_ == Index) return;
  index_ = Index;
  update();
}

void TZynGraphicTabs::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!background_.isNull()) painter.drawImage(0, 0, background_);
  painter.setRenderHint(QPainter::Antialiasing, angled_);
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const TZynGraphicTab& tab = tabs_[i];
    const bool selected = int(i) == index_;
    const QRect area(tab.Position, tab.Picture.size());
    if (selected && !tab.SelectedPicture.isNull()) {
      painter.drawImage(tab.Position, tab.SelectedPicture);
    } else if (!tab.Picture.isNull()) {
      painter.drawImage(tab.Position, tab.Picture);
      if (selected) {
        // The selected tab joins the work box below it: white, with a blue top edge.
        QPainterPath shape;
        const int slant = angled_ ? area.height() : 4;
        shape.moveTo(area.left(), area.bottom() + 1);
        shape.lineTo(area.left() + slant, area.top());
        shape.lineTo(area.right() - slant, area.top());
        shape.lineTo(area.right() + 1, area.bottom() + 1);
        painter.fillPath(shape, Qt::white);
        painter.setPen(QColor(0, 113, 188));
        painter.drawLine(area.left() + slant, area.top(), area.right() - slant, area.top());
      }
    }
    QFont font = this->font();
    font.setBold(selected);
    painter.setFont(font);
    painter.setPen(selected ? QColor(0, 60, 120) : QColor(42, 99, 158));
    painter.drawText(area, Qt::AlignCenter, tab.Text);
  }
}

void TZynGraphicTabs::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  const int hit = TabAt(Event->position().toPoint());
  if (hit < 0 || hit == index_) return;
  SetTabIndex(hit);
  if (OnChange) OnChange(hit);
}

void TZynGraphicTabs::mouseMoveEvent(QMouseEvent* Event) {
  setCursor(TabAt(Event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
