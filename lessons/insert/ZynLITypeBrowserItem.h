#pragma once

#include "ZynVRLLessonItemType.h"

#include <QAbstractButton>
#include <QImage>
#include <QString>

#include <optional>

// The picture of a type button in the image resource library: "SLIDESMALL_NN" for a slide
// layout, "TESTSMALL_NN" for a test kind (capped at 10), the number in two digits.
QString TypeButtonPictureName(const TZynVRLLessonItemType& Type);

// One button of an item-type browser: the small picture of its type, the type's name as its
// hint and the type's number as its "Tag". Flat: a frame while the mouse is over it, the
// picture pressed in while it is held. Never takes the focus.
class TZynLITypeBrowserItem : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TZynLITypeBrowserItem(QWidget* Parent);

  // Keeps a copy of the type and shows it (RefreshTypeButton).
  void SetItemType(const TZynVRLLessonItemType& Type);
  // Nothing until SetItemType.
  const std::optional<TZynVRLLessonItemType>& ItemType() const { return itemType_; }
  const QImage& Picture() const { return picture_; }
  QString PictureName() const { return pictureName_; }

  QSize sizeHint() const override;

 protected:
  // A type numbered above 0 gives the hint, the tag and the picture; others leave the button as it is.
  void RefreshTypeButton();
  void paintEvent(QPaintEvent* Event) override;

 private:
  std::optional<TZynVRLLessonItemType> itemType_;
  QString pictureName_;
  QImage picture_;
};
