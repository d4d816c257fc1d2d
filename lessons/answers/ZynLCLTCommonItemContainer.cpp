#include "ZynLCLTCommonItemContainer.h"

#include "AnswerGeometry.h"

#include "ZynLCFramePosition.h"
#include "ZynScrollLIIOContainer.h"

#include "ZynLCLICommonLoader.h"

#include <QMouseEvent>

TZynLCLTCommonItemContainer::TZynLCLTCommonItemContainer(QWidget* Parent) : TZynTestDegignContainer(Parent) {}

TZynLCLTCommonItemContainer::~TZynLCLTCommonItemContainer() = default;

void TZynLCLTCommonItemContainer::SetViewType(std::int32_t Value) {
  if (Value == viewType_) return;
  viewType_ = Value;
  ViewTypeChanged();
}

void TZynLCLTCommonItemContainer::SetItemIndex(std::int32_t Value) {
  if (Value == itemIndex_) return;
  itemIndex_ = Value;
  NumberChanged();
}

void TZynLCLTCommonItemContainer::SetupParts() { CreateParts(); }

QMargins TZynLCLTCommonItemContainer::GetContentRect() const {
  const QRect m = GetMainPartRect();
  const QRect client = ClientRect();
  return QMargins(m.left(), m.top(), client.width() - (m.left() + m.width()), client.height() - (m.top() + m.height()));
}

QRect TZynLCLTCommonItemContainer::GetMainPartRect() const { return QRect(0, 0, width(), height()); }

QSize TZynLCLTCommonItemContainer::CalcPreferredSize(int Width, int Height, double X) {
  return ContentPreferredSize(Width, Height, X);
}

QSize TZynLCLTCommonItemContainer::ContentPreferredSize(int Width, int Height, double X) {
  TZynLCFramePosition* frame = GetFramePosition();
  if (!frame) return QSize(Width, Height);
  const QSize c = frame->FittedSize(Width, Height, X);
  const QMargins g = GetContentRect();
  const QSize border = NonClientSize();
  return QSize(border.width() + c.width() + g.left() + g.right(), border.height() + c.height() + g.top() + g.bottom());
}

void TZynLCLTCommonItemContainer::Click() {
  SetSelected(true);
  if (OnClick) OnClick(this);
}

void TZynLCLTCommonItemContainer::ChildClick() { Click(); }

QRect TZynLCLTCommonItemContainer::ClientRect() const { return QRect(QPoint(0, 0), contentsRect().size()); }

QSize TZynLCLTCommonItemContainer::NonClientSize() const {
  const QMargins m = contentsMargins();
  return QSize(m.left() + m.right(), m.top() + m.bottom());
}

TZynScrollLIIOContainer* TZynLCLTCommonItemContainer::MakePart(const TZynVRLLessonItemPtr& Item) {
  TZynScrollLIIOContainer* part = CreateScrollIOContainer(this, SkinData(), Item);
  part->SetColor(Color());
  part->TextColor = Color();
  part->SetSelectionColor(BgrColor(11776808));
  part->SetShowBorder(true);
  part->SetShadow(false);
  part->SetShowEditButtons(true);
  part->SetAnswerItem(true);
  part->OnClick = [this](TZynCommonLIIOContainer*) { ChildClick(); };
  return part;
}

void TZynLCLTCommonItemContainer::SetClientBounds(QWidget* Child, const QRect& Bounds) const {
  if (Child) Child->setGeometry(Bounds.translated(contentsRect().topLeft()));
}

void TZynLCLTCommonItemContainer::NotifySelectedChange() {
  if (OnSelectedChange) OnSelectedChange(this);
}

void TZynLCLTCommonItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  NotifySelectedChange();
}

void TZynLCLTCommonItemContainer::mousePressEvent(QMouseEvent* event) {
  TZynTestDegignContainer::mousePressEvent(event);
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TZynLCLTCommonItemContainer::mouseReleaseEvent(QMouseEvent* event) {
  TZynTestDegignContainer::mouseReleaseEvent(event);
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Click();
  event->accept();
}

void TZynLCLTCommonItemContainer::resizeEvent(QResizeEvent* event) {
  TZynTestDegignContainer::resizeEvent(event);
  LayoutParts();
}

TZynScrollLIIOContainer* CreateScrollIOContainer(QWidget* Container, const TZynSkinData* Skin,
                                                 const TZynVRLLessonItemPtr& Item) {
  auto* part = new TZynScrollLIIOContainer(Container);
  part->SetAnswerItem(false);
  TZynLCLICommonLoader::SetupItemContainer(part, Container, Skin, Item);
  return part;
}
