#include "ZynTestSimpleIOContainer.h"

#include "ZynLCFramePosition.h"
#include "ZynLCLIEditor.h"

#include "WACControl.h"

#include "ZynModules.h"

#include "RichEditTal.h"

#include <QLayout>
#include <QPainter>

namespace {

constexpr int HeaderStripHeight = 15;

void SetWindowColor(QWidget* Widget, const QColor& Color) {
  if (!Widget) return;
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Window, Color);
  Widget->setPalette(palette);
}

}  // namespace

TZynTestSimpleIOContainer::TZynTestSimpleIOContainer(QWidget* Owner, bool WithHeader)
    : TZynCommonLIIOContainer(Owner), editor_(dynamic_cast<TZynLCLIEditor*>(Owner)) {
  if (WithHeader) {
    headerHeight_ = HeaderStripHeight;
    headerControl_ = new TWACControl(this);
    headerControl_->SetColor(Qt::white);
    headerControl_->show();
  }
  SetFocusOnClick(true);
  SetReadOnly(true);
  SetInsertAllowed(false);
  UpdateContentMargins();
}

TZynTestSimpleIOContainer::~TZynTestSimpleIOContainer() = default;

QColor TZynTestSimpleIOContainer::HighlightColor() { return BgrColor(14585420); }

int TZynTestSimpleIOContainer::GetTopMargin() const { return headerControl_ ? headerHeight_ + 4 : 2; }

void TZynTestSimpleIOContainer::SetHeaderState(bool State) {
  highlighted_ = State;
  update();
}

void TZynTestSimpleIOContainer::LayoutHeader() {
  if (headerControl_) headerControl_->setGeometry(1, 1, width() - 2, headerHeight_ + 1);
}

void TZynTestSimpleIOContainer::UpdateContentMargins() {
  if (layout()) layout()->setContentsMargins(2, GetTopMargin(), 2, 2);
}

void TZynTestSimpleIOContainer::Relayout() {
  LayoutHeader();
  UpdateContentMargins();
  TZynCommonLIIOContainer::Relayout();
}

void TZynTestSimpleIOContainer::ApplyItemRect(bool ApplyBounds, bool UseOwnScale) {
  if (Scale() <= 0) return;
  if (ApplyBounds) {
    const double s = UseOwnScale ? Scale() : 1.0;
    if (DesignRect.Right - DesignRect.Left > 0) {
      const int left = int(DesignRect.Left * s);
      const int top = int(DesignRect.Top * s);
      const int right = int(DesignRect.Right * s);
      const int content = ContentPanel() ? ContentPanel()->height() : 0;
      setGeometry(left, top, right - left, content + GetTopMargin() + 2);
    }
  }
  if (FramePosition()) FramePosition()->SetScale(Scale());
}

void TZynTestSimpleIOContainer::CreateFramePosition() {
  TZynCommonLIIOContainer::CreateFramePosition();
  SetWindowColor(ContentPanel(), Color());
  if (TRichEditTal* edit = RichEdit()) edit->HighlightAllLinks();
  SetFocusOnClick(true);
}

void TZynTestSimpleIOContainer::LoadContent() {
  TZynCommonLIIOContainer::LoadContent();
  if (!ContentPanel()) return;
  const QColor color = ContentPanel()->palette().color(QPalette::Window);
  if (TRichEditTal* edit = RichEdit()) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
    // The text may be new: its links are highlighted as well.
    edit->HighlightAllLinks();
  }
  SetWindowColor(FramePosition(), color);
}

void TZynTestSimpleIOContainer::PaintBackground(QPainter& Painter) { Painter.fillRect(contentsRect(), Qt::white); }

void TZynTestSimpleIOContainer::DrawFrame(QPainter& Painter) {
  Painter.setPen(QPen(highlighted_ ? HighlightColor() : QColor(Qt::white), 1));
  Painter.setBrush(Qt::NoBrush);
  const int w = width();
  const int h = height();
  for (int i = 0; i < 2; ++i) {
    const QPoint points[] = {{i, i}, {i, h - i - 1}, {w - i - 1, h - i - 1}, {w - i - 1, i}, {i, i}};
    Painter.drawPolyline(points, 5);
  }
}

void TZynTestSimpleIOContainer::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintBackground(painter);
  DrawFrame(painter);
}

void TZynTestSimpleIOContainer::CreateBitmap() { TZynCommonLIIOContainer::CreateBitmap(); }

TZynTestCommonIOContainer::TZynTestCommonIOContainer(QWidget* Owner, bool WithHeader)
    : TZynTestSimpleIOContainer(Owner, WithHeader) {
  UpdateContentMargins();
}

TZynTestCommonIOContainer::~TZynTestCommonIOContainer() = default;

int TZynTestCommonIOContainer::GetTopMargin() const { return HeaderHeight() + 2; }

void TZynTestCommonIOContainer::CreateBitmap() {
  // A fresh bitmap each time: the one shown before is dropped with the flag.
  TZynTestSimpleIOContainer::CreateBitmap();
  if (QImage* bitmap = MutableBitmap()) *bitmap = QImage();
}

TZynTestAnswerIOContainer::TZynTestAnswerIOContainer(QWidget* Owner, bool WithHeader)
    : TZynTestCommonIOContainer(Owner, WithHeader) {
  // The answer's picture, now that this class is complete.
  if (ShowBitmap()) CreateBitmap();
}

TZynTestAnswerIOContainer::~TZynTestAnswerIOContainer() = default;

QString TZynTestAnswerIOContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

void TZynTestAnswerIOContainer::CreateBitmap() {
  TZynTestCommonIOContainer::CreateBitmap();
  if (QImage* bitmap = MutableBitmap()) *bitmap = LoadResourcePicture(QStringLiteral("TestAnswer"));
}
