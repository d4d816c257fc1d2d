#include "ZynLCContinueSequenceItemContainer.h"

#include "AnswerGeometry.h"

#include "ZynScrollLIIOContainer.h"

#include "WACControl.h"

#include "ZynModules.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int ContinueDesignHeight = 84;

}  // namespace

TZynLCContinueSequenceItemContainer::TZynLCContinueSequenceItemContainer(QWidget* Parent)
    : TZynLCLTCommonItemContainer(Parent),
      eye1_(LoadResourcePicture(QStringLiteral("Eye1"))),
      eye2_(LoadResourcePicture(QStringLiteral("Eye2"))) {}

TZynLCContinueSequenceItemContainer::~TZynLCContinueSequenceItemContainer() = default;

void TZynLCContinueSequenceItemContainer::SetHidden(bool Value) {
  if (Value == hidden_) return;
  hidden_ = Value;
  if (!IsPlayerMode() && eyeImage_) {
    eyeImage_->setPixmap(QPixmap::fromImage(hidden_ ? eye2_ : eye1_));
    eyeImage_->adjustSize();
  }
  if (OnHiddenChange) OnHiddenChange(this);
}

QRect TZynLCContinueSequenceItemContainer::GetNumberStrip() const {
  const QRect client = ClientRect();
  const int strip = SequenceNumberStripHeight(ViewType(), Scale());
  if (strip == 0) return QRect();
  return RectFromEdges(0, client.height() - strip, client.width(), client.height());
}

TZynLCFramePosition* TZynLCContinueSequenceItemContainer::GetFramePosition() const {
  return itemPart_ ? itemPart_->FramePosition() : nullptr;
}

QRect TZynLCContinueSequenceItemContainer::GetMainPartRect() const {
  return itemPart_ ? itemPart_->geometry().translated(-contentsRect().topLeft())
                   : TZynLCLTCommonItemContainer::GetMainPartRect();
}

QSize TZynLCContinueSequenceItemContainer::CalcPreferredSize(int Width, int /*Height*/, double X) {
  const int height = RoundHalfEven(ContinueDesignHeight * X);
  if (IsPlayerMode()) return ContentPreferredSize(Width, height, X);
  return QSize(Width, height);
}

void TZynLCContinueSequenceItemContainer::CreateParts() {
  TZynLCLTCommonItemContainer::CreateParts();
  CreateMarkArea();
  CreateItemPart();
  CreateMarkImage();
}

void TZynLCContinueSequenceItemContainer::CreateMarkArea() {
  if (!markArea_) {
    markArea_ = new TWACControl(this);
    markArea_->SetColor(Color());
    markArea_->installEventFilter(this);
    markArea_->show();
  }
  const QRect client = ClientRect();
  SetClientBounds(markArea_, SequenceMarkAreaRect(client.width(), client.height(), eye1_.width(), ViewType(), Scale()));
}

void TZynLCContinueSequenceItemContainer::CreateItemPart() {
  if (!itemPart_) {
    itemPart_ = MakePart(item_);
    itemPart_->SetBorderColor(BgrColor(11639732));
    itemPart_->SetShadowColor(BgrColor(13550547));
    itemPart_->SetShowInsertIOButton(false);
  }
  itemPart_->SetShowBorder(ShowsBorder());
  const QRect client = ClientRect();
  SetClientBounds(itemPart_, SequenceItemPartRect(client.width(), client.height(), markArea_ ? markArea_->width() : 0,
                                                  ViewType(), Scale()));
}

void TZynLCContinueSequenceItemContainer::CreateMarkImage() {
  if (!markArea_) return;
  if (!eyeImage_) {
    eyeImage_ = new QLabel(markArea_);
    eyeImage_->setPixmap(QPixmap::fromImage(hidden_ && !IsPlayerMode() ? eye2_ : eye1_));
    eyeImage_->adjustSize();
    eyeImage_->setCursor(Qt::PointingHandCursor);
    eyeImage_->installEventFilter(this);
    eyeImage_->show();
  }
  eyeImage_->move((markArea_->width() - eyeImage_->width()) / 2, (markArea_->height() - eyeImage_->height()) / 2);
}

void TZynLCContinueSequenceItemContainer::NumberChanged() {
  if (ViewType() == 2) update();
}

void TZynLCContinueSequenceItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  NotifySelectedChange();
  if (Selected() && itemPart_) itemPart_->SetSelected(true);
  NotifySelectedChange();
}

bool TZynLCContinueSequenceItemContainer::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    if (eyeImage_ && Watched == eyeImage_) {
      SetHidden(!hidden_);
      ChildClick();
      return true;
    }
    if (markArea_ && Watched == markArea_) {
      ChildClick();
      return true;
    }
  }
  return TZynLCLTCommonItemContainer::eventFilter(Watched, Event);
}

void TZynLCContinueSequenceItemContainer::paintEvent(QPaintEvent* event) {
  TZynLCLTCommonItemContainer::paintEvent(event);
  if (ViewType() != 2) return;
  const QRect strip = GetNumberStrip().translated(contentsRect().topLeft());
  if (strip.isEmpty()) return;
  QPainter painter(this);
  QFont font = painter.font();
  font.setBold(true);
  font.setPointSize(std::max(1, RoundHalfEven(10 * Scale())));
  painter.setFont(font);
  painter.setPen(GetNumberColor());
  painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine, QString::number(ItemIndex() + 1));
}
