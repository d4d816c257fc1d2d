#include "ZynLITypeBrowserItem.h"

#include "ZynFormControls.h"

#include "ZynModules.h"
#include "ZynPictureButton.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int ButtonWidth = 39;
constexpr int ItemButtonHeight = 30;
constexpr int TestPictureCount = 10;

}  // namespace

QString TypeButtonPictureName(const TZynVRLLessonItemType& Type) {
  if (Type.IsSlide) return QStringLiteral("SLIDESMALL_%1").arg(Type.Number, 2, 10, QLatin1Char('0'));
  return QStringLiteral("TESTSMALL_%1").arg(std::min(Type.Number, TestPictureCount), 2, 10, QLatin1Char('0'));
}

TZynLITypeBrowserItem::TZynLITypeBrowserItem(QWidget* Parent) : QAbstractButton(Parent) {
  setObjectName(QStringLiteral("ZynLITypeBrowserItem"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  resize(ButtonWidth, ItemButtonHeight);
}

QSize TZynLITypeBrowserItem::sizeHint() const { return QSize(ButtonWidth, ItemButtonHeight); }

void TZynLITypeBrowserItem::SetItemType(const TZynVRLLessonItemType& Type) {
  itemType_.emplace(Type.IsSlide, Type.Number, Type.Name);
  RefreshTypeButton();
}

void TZynLITypeBrowserItem::RefreshTypeButton() {
  if (!itemType_ || itemType_->Number <= 0) return;
  setToolTip(itemType_->Name);
  setProperty("Tag", itemType_->Number);
  pictureName_ = TypeButtonPictureName(*itemType_);
  picture_ = LoadResourcePicture(pictureName_);
  update();
}

void TZynLITypeBrowserItem::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  PaintPictureButtonFace(painter, *this, picture_);
}
