#include "TalExpandedPanel.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

TTalExpandedPanel::TTalExpandedPanel(QWidget* Owner, std::uint8_t Alpha, bool TakesFocus)
    : TCommonExpPanel(Owner, Alpha, TakesFocus) {
  setObjectName(QStringLiteral("TalExpandedPanel"));
  SetCaptionWidth(23);
  SetContentWidth(340);
  SetCloseWidth(15);
  BorderColour = 0xE7CFB9;
}

void TTalExpandedPanel::AfterConstruction() {
  TCommonExpPanel::AfterConstruction();
  LoadCloseBitmap();
  if (CloseBitmap.isNull()) return;
  // White is the picture's transparent colour.
  CloseBitmap = CloseBitmap.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < CloseBitmap.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(CloseBitmap.scanLine(y));
    for (int x = 0; x < CloseBitmap.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
  }
}

void TTalExpandedPanel::InitFont() {
  MapFormFonts();
  QFont captionFont(QStringLiteral("Arial"), 8);
  captionFont.setBold(true);
  setFont(captionFont);
}

void TTalExpandedPanel::DrawCaptionStrip(QPainter& Canvas) {
  DrawVerticalPage(PageBitmap, BgrColor(LineColour), GetCaptionRect(), BgrColor(CaptionColour1),
                   BgrColor(CaptionColour2), Caption(), font(), palette().color(QPalette::WindowText), Canvas, true);
}

void TTalExpandedPanel::DrawContentArea(QPainter& Canvas) {
  const QRect area = GetContentAreaRect();
  Canvas.fillRect(area, BgrColor(FillColour));
  // Along the top and the bottom edge, one pixel past the right one.
  const QColor line = BgrColor(LineColour);
  Canvas.fillRect(QRect(area.x(), area.y(), area.width() + 1, 1), line);
  Canvas.fillRect(QRect(area.x(), area.y() + area.height(), area.width() + 1, 1), line);
}

void TTalExpandedPanel::DrawCloseStrip(QPainter& Canvas) {
  const QRect edges = GetCloseRect();
  const int l = edges.x(), t = edges.y(), r = edges.x() + edges.width(), b = edges.y() + edges.height();
  const QRect strip = EdgeRect(l, t + 1, r, b);
  if (!strip.isEmpty()) {
    Canvas.fillRect(strip, BgrColor(FillColour));
    Canvas.fillRect(strip.adjusted(1, 1, -1, -1), BgrColor(CloseFillColour));
  }
  // Along the top, down the right edge and back along the bottom.
  const QColor line = BgrColor(LineColour);
  Canvas.fillRect(EdgeRect(l, t, r, t + 1), line);
  Canvas.fillRect(EdgeRect(r, t, r + 1, b), line);
  Canvas.fillRect(EdgeRect(l + 1, b, r + 1, b + 1), line);
  if (!CloseBitmap.isNull())
    Canvas.drawImage(QPoint(strip.x() + (strip.width() - CloseBitmap.width()) / 2,
                            strip.y() + (strip.height() - CloseBitmap.height()) / 2),
                     CloseBitmap);
}

void DrawVerticalPage(QImage& Page, const QColor& LineColour, const QRect& Rect, const QColor& Colour1,
                      const QColor& Colour2, const QString& Caption, const QFont& Font, const QColor& TextColour,
                      QPainter& Canvas, bool Framed) {
  if (Rect.isEmpty()) return;
  if (Page.size() != Rect.size()) Page = QImage(Rect.size(), QImage::Format_RGB32);
  const int w = Rect.width(), h = Rect.height();
  QPainter painter(&Page);
  QLinearGradient gradient(0, 0, w, 0);
  gradient.setColorAt(0, Colour1);
  gradient.setColorAt(1, Colour2);
  painter.fillRect(Page.rect(), gradient);
  if (Framed) {
    painter.setPen(LineColour);
    painter.drawRect(0, 0, w - 1, h - 1);
  }
  if (!Caption.isEmpty()) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(Font);
    painter.setPen(TextColour);
    painter.translate(w / 2.0, h / 2.0);
    painter.rotate(-90);
    const QRect along(-h / 2, -w / 2, h, w);
    const QString shown = painter.fontMetrics().elidedText(Caption, Qt::ElideRight, std::max(0, h - 8));
    painter.drawText(along, Qt::AlignCenter, shown);
  }
  painter.end();
  Canvas.drawImage(Rect.topLeft(), Page);
}
