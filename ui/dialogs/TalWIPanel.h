#pragma once

#include <QImage>
#include <QWidget>

// The decorative picture strip at the left of a dialog's container: draws its picture at the
// top left and takes the picture's width.
class TTalWIPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TTalWIPanel(QWidget* Parent);

  // The panel's own copy of its picture; null while it has none.
  QImage Bitmap;

  // When there is a picture, the panel's width becomes the picture's.
  virtual void AdjustWidth();
  // Replaces the picture with a copy of Bitmap (none when null). An Overlay is drawn over the
  // copy at the top left; a copy narrower than the overlay is first widened to its width, the
  // new part transparent.
  virtual void SetImage(const QImage& Bitmap, const QImage& Overlay);

 protected:
  void paintEvent(QPaintEvent* Event) override;
};
