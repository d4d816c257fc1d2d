// Shared pieces of the lists' tests: the resource library, named row data, a shown list.
#pragma once

#include "lists/CustomDSList.h"
#include "lists/CustomDSListRow.h"
#include "lists/DSGAObject.h"

#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"

#include "FormsTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QStringList>

#include <memory>

inline std::unique_ptr<TCustomRowData> Named(const QString& Name) {
  auto data = std::make_unique<TCustomRowData>();
  data->Name = Name;
  return data;
}

// The names of a list's rows, top to bottom.
inline QStringList NamesOf(TCustomDSList& List) {
  QStringList names;
  for (int i = 0; i < List.GetRowCount(); ++i) {
    QString name;
    List.GetRowName(List.GetRow(i), name);
    names << name;
  }
  return names;
}

// A list grid of 400 x 300 holding the names in that order.
template <class TList = TCustomDSList>
std::unique_ptr<TList> ListOf(const QStringList& Names, int Width = 400, int Height = 300) {
  LoadFormResources();
  auto list = MakeGrid<TList>();
  list->SetBounds(0, 0, Width, Height);
  for (const QString& name : Names) list->AddRow(Named(name));
  list->Resize();
  return list;
}

// The grid as it paints itself.
inline QImage Picture(QWidget& Widget) { return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The leftmost column of Rect whose pixel differs from Background; -1 when none.
inline int FirstInkColumn(const QImage& Image, const QRect& Rect, QRgb Background) {
  for (int x = Rect.left(); x <= Rect.right(); ++x) {
    for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
      if (Image.pixel(x, y) != Background) return x;
    }
  }
  return -1;
}
