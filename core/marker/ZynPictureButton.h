#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QString>

class QPainter;

// Paints a picture button's face: the picture centred, pressed in while held, faded while
// disabled, and the hot frame while the mouse is over it or it is held.
void PaintPictureButtonFace(QPainter& Painter, const QAbstractButton& Button, const QImage& Picture);

// A flat button that shows a picture of the image resource library by name: a frame while
// the mouse is over it, the picture pressed in while it is held, faded while disabled. It
// never takes the keyboard focus, so the keys stay with its window.
class TZynPictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  // The side of every button of the marker's toolbar.
  static constexpr int Size = 25;

  TZynPictureButton(const QString& PictureName, QWidget* Parent);

  QString PictureName() const { return pictureName_; }
  const QImage& Picture() const { return picture_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString pictureName_;
  QImage picture_;
};
