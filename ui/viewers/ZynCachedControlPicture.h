#pragma once

#include <QPixmap>
#include <QString>
#include <QStyle>

class QStyleOptionComplex;
class QWidget;

// A complex control the style draws slowly and that is repainted often unchanged: drawn once for
// each look and then copied.
class TZynCachedControlPicture {
 public:
  // Paints Option's control on Widget from its paint event. Look names what the drawing depends
  // on besides the widget's size, palette, font and pixel ratio, which are taken in here.
  void Paint(QWidget& Widget, QStyle::ComplexControl Control, const QStyleOptionComplex& Option, const QString& Look);

 private:
  QString look_;
  QPixmap picture_;
};
