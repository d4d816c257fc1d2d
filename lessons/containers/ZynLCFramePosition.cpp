#include "ZynLCFramePosition.h"

#include "RichEditTal.h"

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
