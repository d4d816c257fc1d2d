#pragma once

#include <QAbstractButton>
#include <QImage>

// The picture button of the explorers' command bars: 26 x 26, hand cursor, never focused; its
// picture is set after construction (by name from the image resource library).
class TRTZMMPictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TRTZMMPictureButton(QWidget* Parent);

  // The picture of that name; a name the library lacks leaves the button blank.
  void LoadPicture(const QString& Name);
  void SetPicture(const QImage& Picture);
  const QImage& Picture() const { return picture_; }
  QSize sizeHint() const override { return QSize(26, 26); }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QImage picture_;
};
