#include "ZynLCFramePosition.h"

#include "RichEditTal.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cmath>

namespace {

// The text's inset in its box, in the units of the device it is laid out for.
constexpr double kTextInset = 1;

}  // namespace

TZynLCFramePosition::TZynLCFramePosition(QWidget* Owner) : TTalSchoolFramePosition(Owner) {
  // Connected first, so that the record is settled before the container hears of the change.
  connect(this, &TFramePosition::ObjectChanged, this, [this] { DoIOChange(); });
}

TZynLCFramePosition::~TZynLCFramePosition() = default;

void TZynLCFramePosition::LinkItem(TZynVRLLessonItemPtr Item) { item_ = std::move(Item); }

// The frame reads the object from the server as it is set; a linked item that already holds a
// record wins over that reading, and the record the frame keeps goes back into the item.
void TZynLCFramePosition::DoIOChange() {
  if (!item_) return;
  if (item_->StaticIOValid) {
    StaticIO = item_->StaticIO;
    return;
  }
  item_->StaticIO = StaticIO;
  item_->StaticIOValid = true;
}

void TZynLCFramePosition::SetReadOnly(bool ReadOnly) {
  EditableText = !ReadOnly;
  if (TRichEditTal* edit = RichEdit()) edit->setReadOnly(ReadOnly);
}

void TZynLCFramePosition::UpdatePositionBaseFrame() { ArrangePosition(); }

QSize TZynLCFramePosition::FittedSize(int MaxWidth, int MaxHeight, double Scale) {
  QSize size;
  GetFittedSize(MaxWidth, MaxHeight, size, Scale);
  return size;
}

void TZynLCFramePosition::ApplyTextScale() {
  TRichEditTal* edit = RichEdit();
  if (!edit) return;
  QTextDocument* document = edit->document();
  QAbstractTextDocumentLayout* layout = document ? document->documentLayout() : nullptr;
  if (!layout) return;
  // The container draws the box: the text takes all of it, with the thin inset of a slide's text
  // box rather than an edit's sunken frame and wide margin, which cut a title its box holds.
  if (edit->frameShape() != QFrame::NoFrame) edit->setFrameShape(QFrame::NoFrame);
  if (document->documentMargin() != kTextInset) {
    // Not an edit of the text: neither undoable nor a change to save.
    const bool modified = document->isModified();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(kTextInset);
    document->setUndoRedoEnabled(undo);
    document->setModified(modified);
  }
  const double scale = Scale();
  QPaintDevice* device = nullptr;
  if (scale > 0 && std::abs(scale - 1.0) > 1e-9) {
    const int dotsPerMeter = int(std::lround(edit->logicalDpiY() * scale / 0.0254));
    if (textDevice_.isNull()) textDevice_ = QImage(1, 1, QImage::Format_RGB32);
    if (layout->paintDevice() == &textDevice_ && textDevice_.dotsPerMeterY() == dotsPerMeter) return;
    textDevice_.setDotsPerMeterX(dotsPerMeter);
    textDevice_.setDotsPerMeterY(dotsPerMeter);
    device = &textDevice_;
  } else if (!layout->paintDevice()) {
    return;
  }
  layout->setPaintDevice(device);
  // Laid out again for the new resolution.
  document->markContentsDirty(0, document->characterCount());
  edit->viewport()->update();
}

void TZynLCFramePosition::DoAfterShowPosition() {
  TTalSchoolFramePosition::DoAfterShowPosition();
  ApplyTextScale();
}

void TZynLCFramePosition::GetFittedSize(int MaxWidth, int MaxHeight, QSize& Size, double Scale) {
  // A text is measured as it will be drawn: at the scale asked for.
  if (RichEdit() && Scale > 0 && Scale != this->Scale()) SetScale(Scale);
  ApplyTextScale();
  TTalSchoolFramePosition::GetFittedSize(MaxWidth, MaxHeight, Size, Scale);
}
