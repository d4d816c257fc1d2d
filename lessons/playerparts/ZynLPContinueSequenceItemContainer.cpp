#include "ZynLPContinueSequenceItemContainer.h"

#include "ZynShownAnswerLook.h"

#include "ZynScrollLIIOContainer.h"

#include "ZynLCUtils.h"

#include "ControlWithBorders.h"

#include "dtmdlZynSkinData.h"

#include "RichEditTal.h"
#include "ZynModules.h"

#include <QEvent>
#include <QLineEdit>

#include <cmath>

TZynLPContinueSequenceItemContainer::TZynLPContinueSequenceItemContainer(QWidget* Parent)
    : TZynLCContinueSequenceItemContainer(Parent) {
  setFocusPolicy(Qt::ClickFocus);
}

TZynLPContinueSequenceItemContainer::~TZynLPContinueSequenceItemContainer() = default;

QString TZynLPContinueSequenceItemContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

QString TZynLPContinueSequenceItemContainer::GetTypedText() const {
  return answerEdit_ ? answerEdit_->text() : QString();
}

QRect TZynLPContinueSequenceItemContainer::GetMainPartRect() const {
  if (answerArea_) return answerArea_->geometry().translated(-contentsRect().topLeft());
  return TZynLCContinueSequenceItemContainer::GetMainPartRect();
}

QColor TZynLPContinueSequenceItemContainer::GetNumberColor() const {
  if (ViewType() == 2) return QColor(160, 130, 155);
  return TZynLCContinueSequenceItemContainer::GetNumberColor();
}

void TZynLPContinueSequenceItemContainer::CreateBitmap() {
  TZynLCContinueSequenceItemContainer::CreateBitmap();
  if (QImage* bitmap = MutableBitmap()) *bitmap = LoadResourcePicture(QStringLiteral("TestAnswer"));
}

void TZynLPContinueSequenceItemContainer::CreateParts() {
  TZynLCContinueSequenceItemContainer::CreateParts();
  // A click into the shown item's text focuses the row, so a pending edit elsewhere commits.
  TRichEditTal* edit = ItemPart() ? ItemPart()->RichEdit() : nullptr;
  QWidget* viewport = edit ? edit->viewport() : nullptr;
  if (viewport && hookedEdit_ != viewport) {
    hookedEdit_ = viewport;
    viewport->installEventFilter(this);
  }
}

void TZynLPContinueSequenceItemContainer::CreateItemPart() {
  if (Hidden()) {
    if (ItemPart()) ItemPart()->hide();
    CreateAnswerEdit();
    return;
  }
  TZynLCContinueSequenceItemContainer::CreateItemPart();
  if (ItemPart()) {
    ItemPart()->SetFocusOnClick(true);
    ItemPart()->SetInsertAllowed(false);
  }
}

void TZynLPContinueSequenceItemContainer::CreateAnswerEdit() {
  if (!answerArea_) {
    answerArea_ = new TControlWithBorders(this);
    answerArea_->SetBorderColor(BgrColor(11639732));
    answerArea_->SetShadowColor(BgrColor(14929592));
    answerArea_->SetCornerColor(BgrColor(13550547));
    answerArea_->SetShowBorder(true);
    answerArea_->SetShadow(false);
    answerArea_->SetSelectable(false);
    answerArea_->SetColor(Color());
    answerEdit_ = new QLineEdit(answerArea_);
    answerEdit_->setObjectName(QStringLiteral("AnswerEdit"));
    if (SkinData()) answerEdit_->setStyleSheet(SkinData()->StyleSheet);
    answerEdit_->resize(answerEdit_->width(), answerEdit_->sizeHint().height());
    IInfoObject_var info;
    if (ItemPtr() && !CORBA::is_nil(ItemPtr()->LIObject)) info = ItemPtr()->LIObject->GetInfoObject();
    if (!GetInfoObjectPlainText(info.in(), ExpectedText)) ExpectedText.clear();
    // The student types into an empty edit; the expected text is shown only outside mode 1.
    if (Mode() != 1) {
      answerEdit_->setText(ExpectedText);
      ShowAsReadOnlyAnswer(answerEdit_);
    }
    answerArea_->show();
    answerEdit_->show();
  }
  const QRect client = ClientRect();
  const QRect strip = GetNumberStrip();
  SetClientBounds(answerArea_, QRect(0, 0, client.width(), client.height() - strip.height()));
  const QRect inner = answerArea_->contentsRect();
  const int lo = int(std::lround(inner.width() * 0.1));
  const int h = answerEdit_->height();
  answerEdit_->setGeometry(inner.left() + lo / 2, inner.top() + (inner.height() - h) / 2,
                           std::max(1, inner.width() - lo), h);
}

bool TZynLPContinueSequenceItemContainer::eventFilter(QObject* Watched, QEvent* Event) {
  if (hookedEdit_ && Watched == hookedEdit_ && Event->type() == QEvent::MouseButtonPress)
    setFocus(Qt::MouseFocusReason);
  return TZynLCContinueSequenceItemContainer::eventFilter(Watched, Event);
}
