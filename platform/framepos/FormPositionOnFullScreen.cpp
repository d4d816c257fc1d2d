#include "FormPositionOnFullScreen.h"

#include "FramePosition.h"

#include <QEvent>
#include <QTimer>

std::function<void()>& TFormPositionOnFullScreen::BringScreenMarkerForward() {
  static std::function<void()> hook;
  return hook;
}

TFormPositionOnFullScreen::TFormPositionOnFullScreen(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowState(Qt::WindowFullScreen);
  setStyleSheet(QStringLiteral("TFormPositionOnFullScreen { background: black; }"));
}

TFormPositionOnFullScreen::~TFormPositionOnFullScreen() = default;

void TFormPositionOnFullScreen::MakeFrame() {
  if (frame_) return;
  frame_ = CreateFrame();
  if (!frame_) return;
  frame_->setParent(this);
  frame_->setGeometry(rect());
  frame_->show();
}

std::unique_ptr<TFramePosition> TFormPositionOnFullScreen::CreateFrame() { return std::make_unique<TFramePosition>(); }

void TFormPositionOnFullScreen::PreparePosition() {
  if (!frame_) return;
  frame_->setGeometry(rect());
  frame_->ShowPosition(false, false, false, true);
}

bool TFormPositionOnFullScreen::event(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(ScreenMarkerMessage)) {
    // Queued: the marker's windows may be shown or raised only once this event is done.
    QTimer::singleShot(0, this, [] {
      if (BringScreenMarkerForward()) BringScreenMarkerForward()();
    });
    return true;
  }
  return QDialog::event(event);
}

void TFormPositionOnFullScreen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (frame_) frame_->setGeometry(rect());
}
