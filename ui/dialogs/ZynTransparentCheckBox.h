#pragma once

#include <QCheckBox>
#include <QImage>

// A check box with no background of its own, whatever lies under it showing through, and the
// library's check pictures "VCLCUCBChecked" and "VCLCUCBUnchecked" for its box. Without the
// pictures it draws the style's box.
class TZynTransparentCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TZynTransparentCheckBox(QWidget* Owner);

  QImage CheckedBitmap;
  QImage UncheckedBitmap;

 protected:
  // Fills the two pictures; runs once, before the check box is first shown.
  virtual void LoadCheckBitmaps();

  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  bool constructed_ = false;
};
