#include "ZynCommonLIIOContainer.h"

#include "ZynLCFramePosition.h"

#include "ZynLCUtils.h"
#include "frmZynLCLIIOContainerControl.h"

#include "ZynPictureButton.h"
#include "ZynServerFiles.h"

#include "FrameDisplay.h"
#include "RichEditTal.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int InsertButtonSize = 24;

// Rounds halves to the even neighbour, as the layout's rule is written.
int RoundEven(double Value) { return int(std::nearbyint(Value)); }

// Runs at the end of a scope, also when it is left by an exception.
template <class F>
struct TAtExit {
  F f;
  ~TAtExit() { f(); }
};
template <class F>
TAtExit(F) -> TAtExit<F>;

}  // namespace

TZynCommonLIIOContainer::TZynCommonLIIOContainer(QWidget* Parent) : TZynTestDegignContainer(Parent) {
  hide();
  SetColor(Qt::white);
  SetShadow(false);
  // The base's own button maker: construction calls nothing a descendant overrides.
  insertIOButton_ =
      TZynCommonLIIOContainer::CreatePictureButton(QStringLiteral("Вставить медиаобъект"), QStringLiteral("INSERT_IOBJECT"));
  insertTextButton_ =
      TZynCommonLIIOContainer::CreatePictureButton(QStringLiteral("Вставить текст"), QStringLiteral("INSERT_TOBJECT"));
  // The content panel is client-aligned: a layout follows the border's margins.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  UpdateInsertButtons();
}

TZynCommonLIIOContainer::~TZynCommonLIIOContainer() = default;

TZynPictureButton* TZynCommonLIIOContainer::CreatePictureButton(const QString& Hint, const QString& BitmapName) {
  auto* button = new TZynPictureButton(BitmapName, this);
  button->resize(InsertButtonSize, InsertButtonSize);
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(Hint);
  connect(button, &QAbstractButton::clicked, this, [this, button] { InsertButtonClicked(button); });
  return button;
}

TRichEditTal* TZynCommonLIIOContainer::RichEdit() const {
  return framePosition_ ? framePosition_->RichEdit() : nullptr;
}

void TZynCommonLIIOContainer::SetIOObject(IInfoObject_ptr Object) {
  ioObject_ = IInfoObject::_duplicate(Object);
  objectTagRead_ = false;
  objectTag_ = 0;
  DoIOObjectChanged();
}

std::int32_t TZynCommonLIIOContainer::GetObjectTag() {
  if (CORBA::is_nil(ioObject_)) return 0;
  if (!objectTagRead_) {
    objectTag_ = ioObject_->GetObjectKey();
    objectTagRead_ = true;
  }
  return objectTag_;
}

void TZynCommonLIIOContainer::SetItem(TZynVRLLessonItemPtr Item) {
  item_ = std::move(Item);
  if (framePosition_) framePosition_->LinkItem(item_);
}

void TZynCommonLIIOContainer::DoIOObjectChanged() {
  if (OnIOObjectChanged) OnIOObjectChanged(this);
}

void TZynCommonLIIOContainer::SetInsertAllowed(bool Value) {
  insertAllowed_ = Value;
  UpdateInsertButtons();
}

void TZynCommonLIIOContainer::SetShowEditButtons(bool Value) {
  showEditButtons_ = Value;
  UpdateInsertButtons();
}

void TZynCommonLIIOContainer::SetShowInsertIOButton(bool Value) {
  showInsertIOButton_ = Value;
  UpdateInsertButtons();
}

void TZynCommonLIIOContainer::SetReadOnly(bool Value) {
  if (readOnly_ == Value) return;
  readOnly_ = Value;
  if (framePosition_) framePosition_->SetReadOnly(Value);
}

void TZynCommonLIIOContainer::SetFocusOnClick(bool Value) {
  focusOnClick_ = Value;
  if (RichEdit()) PrepareRichEdit();
}

void TZynCommonLIIOContainer::UpdateInsertButtons() {
  const bool empty = !contentPanel_ || contentPanel_->isHidden();
  insertIOButton_->setVisible(showInsertIOButton_ && insertAllowed_ && empty);
  insertTextButton_->setVisible(showEditButtons_ && insertAllowed_ && empty);
}

void TZynCommonLIIOContainer::InsertButtonClicked(QObject* Sender) {
  Click();
  if (Sender == insertIOButton_) {
    if (OnInsertIOClick) OnInsertIOClick(this);
  } else if (Sender == insertTextButton_) {
    if (OnInsertTextClick) OnInsertTextClick(this);
  }
}

void TZynCommonLIIOContainer::Click() {
  SetSelected(true);
  if (OnClick) OnClick(this);
}

void TZynCommonLIIOContainer::FocusContainer() { setFocus(Qt::MouseFocusReason); }

bool TZynCommonLIIOContainer::OwnEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

bool TZynCommonLIIOContainer::SaveRichText() {
  TRichEditTal* edit = RichEdit();
  if (!edit || CORBA::is_nil(ioObject_)) return false;
  const TIOFilesInfo_var files = ioObject_->GetFilesInfo();
  const QString name = QString::fromUtf8(files->MediaFile.in());
  if (name.trimmed().isEmpty()) return false;
  const QString cached = GetCacheFileName(name);
  if (cached.isEmpty()) return false;
  // The edit shows the server's text only when its cached copy was there and whole: a missing,
  // not-found or cut-short copy showed nothing of it, and writing that back would destroy it.
  {
    const TClientFileLock lock(cached);
    QFile copy(cached);
    if (!copy.open(QIODevice::ReadOnly)) return false;
    const QByteArray rtf = copy.readAll();
    copy.close();
    if (IsNotFoundStubFile(cached) || !IsWholeRtf(rtf)) return false;
  }
  // Someone else stored the text since this copy was read: the user decides whose text stays.
  TServerFileVersion read, now;
  if (CachedCopyVersion(cached, read) && GetServerFileVersion(MediaFilePath(name), now) && now != read &&
      !AskKeepMyText()) {
    {
      const TClientFileLock lock(cached);
      QFile::remove(cached);
    }
    RecordCachedCopyVersion(cached, TServerFileVersion());
    // Shown anew, the frame fetches the server's file into the cache again.
    if (framePosition_) framePosition_->ShownTag = 0;
    LoadContent();
    return true;
  }
  SaveRichTextObject(name, *edit, ioObject_.in(), true);
  return true;
}

void TZynCommonLIIOContainer::ChildClick() { Click(); }

void TZynCommonLIIOContainer::ChildMouseDown() { SetSelected(true); }

void TZynCommonLIIOContainer::IOChanged() {
  if (contentPanel_) contentPanel_->setVisible(framePosition_ && !CORBA::is_nil(framePosition_->InfoObj()));
  UpdateInsertButtons();
  update();
}

void TZynCommonLIIOContainer::LayoutInsertButtons() {
  // The border's margins change during construction, before the buttons exist.
  if (!insertIOButton_ || !insertTextButton_) return;
  const QRect client = contentsRect();
  const int cw = client.width() - 1;
  const int ch = client.height() - 1;
  QRect io = insertIOButton_->geometry();
  QRect text = insertTextButton_->geometry();
  if (io.height() + text.height() < ch) {
    const int b = (ch - io.height() - text.height()) / 2;
    const int g = b / 7;
    io.moveTo((cw - io.width()) / 2, b - g);
    text.moveTo((cw - text.width()) / 2, b + io.height() + g);
  } else {
    const int c = (cw - io.width() - text.width()) / 2;
    const int g = c / 7;
    io.moveTo(c - g, (ch - io.height()) / 2);
    text.moveTo(io.width() + c + g, (ch - text.height()) / 2);
  }
  const QPoint shift = client.topLeft() + QPoint(1, 1);
  io.translate(shift);
  text.translate(shift);
  if (!showInsertIOButton_) text.moveLeft(client.left() + RoundEven((cw - text.width()) / 2.0));
  insertIOButton_->setGeometry(io);
  insertTextButton_->setGeometry(text);
}

void TZynCommonLIIOContainer::Relayout() { LayoutInsertButtons(); }

void TZynCommonLIIOContainer::UpdateDesignOptions() {
  using Palette = TfrmZynLCLIIOContainerControl;
  designOptions_ = answerItem_ ? Palette::pbDeleteIO | Palette::pbAddAnswerVariant | Palette::pbDeleteAnswerVariant
                               : Palette::pbDeleteIO;
  if (RichEdit()) designOptions_ |= Palette::pbInsertEText;
}

void TZynCommonLIIOContainer::CreateContentPanel() {
  if (contentPanel_) return;
  contentPanel_ = new QWidget(this);
  contentPanel_->hide();
  contentPanel_->setAutoFillBackground(true);
  QPalette palette = contentPanel_->palette();
  palette.setColor(QPalette::Window, Color());
  contentPanel_->setPalette(palette);
  auto* inner = new QHBoxLayout(contentPanel_);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->setSpacing(0);
  layout()->addWidget(contentPanel_);
}

void TZynCommonLIIOContainer::CreateFramePosition() {
  if (!framePosition_) {
    CreateContentPanel();
    framePosition_ = new TZynLCFramePosition(contentPanel_);
    framePosition_->SkinData = skinData_;
    framePosition_->LinkItem(item_);
    framePosition_->SetReadOnly(readOnly_);
    contentPanel_->layout()->addWidget(framePosition_);
    connect(framePosition_, &TFramePosition::ObjectChanged, this, [this] { IOChanged(); });
    framePosition_->setAutoFillBackground(true);
    QPalette palette = framePosition_->palette();
    palette.setColor(QPalette::Window, Color());
    framePosition_->setPalette(palette);
  }
  UpdateInsertButtons();
}

void TZynCommonLIIOContainer::DecodePictureAhead() {
  if (!item_ || CORBA::is_nil(ioObject_)) return;
  const QString name = item_->StaticIO.MediaPath;
  // Animated pictures are played, not read once.
  if (FrameDisplayOf(name, 0) != TFrameDisplay::Picture || FrameFileExtension(name) == QLatin1String("gif")) return;
  // A frame that shows an object already may keep it (LoadContent); no remote call here decides.
  if (framePosition_ && framePosition_->ShownTag != 0) return;
  CreateFramePosition();
  framePosition_->DecodePictureAhead(GetCacheFileName(FileNamePart(name)));
}

void TZynCommonLIIOContainer::LoadContent() {
  CreateFramePosition();
  const TAtExit showAnyway{[this] {
    show();
    raise();
  }};
  if (CORBA::is_nil(ioObject_)) {
    framePosition_->SetInfoObj(IInfoObject::_nil());
    framePosition_->ShownTag = 0;
    framePosition_->ShowEmptyPosition(false, false);
    return;
  }
  const std::int32_t tag = GetObjectTag();
  if (framePosition_->ShownTag == tag) return;
  if (item_) framePosition_->StaticIO = item_->StaticIO;
  try {
    framePosition_->SetInfoObj(ioObject_.in());
    framePosition_->ShownTag = tag;
    framePosition_->SetReadOnly(readOnly_);
    framePosition_->SkinData = skinData_;
    framePosition_->SetScale(Scale());
    framePosition_->ShowPosition(true, false, false, true);
  } catch (...) {
    // Shown empty, and tried again by the next LoadContent.
    framePosition_->ShownTag = 0;
    framePosition_->ShowEmptyPosition(false, false);
    IOChanged();
    throw;
  }
  framePosition_->UpdatePositionBaseFrame();
  if (RichEdit()) PrepareRichEdit();
}

void TZynCommonLIIOContainer::PrepareRichEdit() {
  TRichEditTal* edit = RichEdit();
  if (!edit) return;
  edit->setVerticalScrollBarPolicy(NoDScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, TextColor);
  edit->setPalette(palette);
  if (hookedEdit_ != edit) {
    hookedEdit_ = edit;
    edit->viewport()->installEventFilter(this);
  }
}

void TZynCommonLIIOContainer::ApplyItemRect(bool ApplyBounds, bool UseOwnScale) {
  if (ApplyBounds) {
    const double f = UseOwnScale ? Scale() : 1.0;
    const int left = int(DesignRect.Left * f);
    const int top = int(DesignRect.Top * f);
    const int right = int(DesignRect.Right * f);
    const int bottom = int(DesignRect.Bottom * f);
    setGeometry(left, top, right - left, bottom - top);
  }
  if (framePosition_) {
    framePosition_->SetScale(Scale());
    // The text shrinks or grows with its box.
    framePosition_->ApplyTextScale();
  }
}

void TZynCommonLIIOContainer::ScaleChanged() { ApplyItemRect(true, true); }

void TZynCommonLIIOContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  // The rich edit has no formula editing of its own, so deselection has nothing to close.
  if (OnSelectedChange) OnSelectedChange(this);
  RedrawBorder();
}

bool TZynCommonLIIOContainer::event(QEvent* event) {
  if (event->type() == TZynScaleEvent::EventType) {
    if (FollowsScaleBroadcast()) SetScale(static_cast<TZynScaleEvent*>(event)->Scale);
    return true;
  }
  if (event->type() == QEvent::ContentsRectChange) Relayout();
  return TZynTestDegignContainer::event(event);
}

// The rich edit takes its mouse presses itself: they select the container, and with
// FocusOnClick the focus goes on to the container.
bool TZynCommonLIIOContainer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && hookedEdit_ && watched == hookedEdit_->viewport()) {
    ChildMouseDown();
    if (focusOnClick_) FocusContainer();
  }
  return TZynTestDegignContainer::eventFilter(watched, event);
}

// Presses that the frame's own controls leave alone come up here.
void TZynCommonLIIOContainer::mousePressEvent(QMouseEvent* event) {
  TZynTestDegignContainer::mousePressEvent(event);
  pressed_ = event->button() == Qt::LeftButton;
  ChildMouseDown();
  event->accept();
}

void TZynCommonLIIOContainer::mouseReleaseEvent(QMouseEvent* event) {
  TZynTestDegignContainer::mouseReleaseEvent(event);
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Click();
  event->accept();
}

void TZynCommonLIIOContainer::resizeEvent(QResizeEvent* event) {
  TZynTestDegignContainer::resizeEvent(event);
  Relayout();
}

void CopyItemStaticIO(const TZynCommonLIIOContainer* Container, TStaticIO& Record) {
  if (Container && Container->Item()) Record = Container->Item()->StaticIO;
}
