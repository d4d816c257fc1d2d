#include "TalWIPanel.h"

#include <QPainter>

#include <algorithm>

TTalWIPanel::TTalWIPanel(QWidget* Parent) : QWidget(Parent) { setObjectName(QStringLiteral("TalWIPanel")); }

void TTalWIPanel::AdjustWidth() {
  if (!Bitmap.isNull()) resize(Bitmap.width(), height());
}

void TTalWIPanel::SetImage(const QImage& NewBitmap, const QImage& Overlay) {
  Bitmap = QImage();
  if (!NewBitmap.isNull()) {
    if (Overlay.isNull()) {
      Bitmap = NewBitmap.copy();
    } else {
      Bitmap = QImage(std::max(NewBitmap.width(), Overlay.width()), NewBitmap.height(),
                      QImage::Format_ARGB32_Premultiplied);
      Bitmap.fill(Qt::transparent);
      QPainter painter(&Bitmap);
      painter.drawImage(QPoint(0, 0), NewBitmap);
      painter.drawImage(QPoint(0, 0), Overlay);
    }
  }
  AdjustWidth();
  update();
}

void TTalWIPanel::paintEvent(QPaintEvent* /*Event*/) {
  if (Bitmap.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Bitmap);
}
