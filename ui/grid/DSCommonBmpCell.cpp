#include "grid/DSCommonBmpCell.h"

#include <QImage>
#include <QPainter>

TDSCommonBmpCell::TDSCommonBmpCell(TCommonDSRow* Row) : TCommonDSCell(Row) {}

void TDSCommonBmpCell::AfterConstruction() {
  TCommonDSCell::AfterConstruction();
  SetEnabled(true);
}

void TDSCommonBmpCell::GetPictureRect(const QImage* Picture, TDSRect& Rect) {
  if (!Picture) {
    Rect = {};
    return;
  }
  const TDSRect b = Bounds();
  Rect.Left = b.Left + (Width() - Picture->width()) / 2;
  Rect.Top = b.Top + (Height() - Picture->height()) / 2;
  Rect.Right = Rect.Left + Picture->width();
  Rect.Bottom = Rect.Top + Picture->height();
}

void TDSCommonBmpCell::Paint() {
  const QImage* picture = GetPicture();
  if (!picture || !Canvas || !Canvas->Painter) return;
  TDSRect r;
  GetPictureRect(picture, r);
  Canvas->Painter->drawImage(QPoint(r.Left, r.Top), *picture);
}

void TDSCommonBmpCell::MouseDown(TDSMouseButton, TDSShiftState, int X, int Y) {
  TDSRect r;
  GetPictureRect(GetPicture(), r);
  ++r.Right;
  ++r.Bottom;
  if (r.Contains(X, Y)) PictureClick();
}
