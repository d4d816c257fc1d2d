#include "fmCommonZynFPFullScreen.h"

#include "TalSchoolFramePosition.h"
#include "ZynMediaKinds.h"

#include <QApplication>
#include <QKeyEvent>

TfmCommonZynFPFullScreen::TfmCommonZynFPFullScreen(QWidget* Owner) : TFormPositionOnFullScreen(Owner) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  tmBringToFrontMarker.setSingleShot(true);
  tmBringToFrontMarker.setInterval(200);
  connect(&tmBringToFrontMarker, &QTimer::timeout, this, [this] {
    tmBringToFrontMarker.stop();
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(ScreenMarkerMessage)));
  });
}

TfmCommonZynFPFullScreen::~TfmCommonZynFPFullScreen() { qApp->removeEventFilter(this); }

std::unique_ptr<TFramePosition> TfmCommonZynFPFullScreen::CreateFrame() {
  auto frame = std::make_unique<TTalSchoolFramePosition>();
  frame->TFramePosition::OnDigestArticleClick = [this](const QString& text) {
    if (ForwardDigestArticleClick) ForwardDigestArticleClick(text);
  };
  return frame;
}

void TfmCommonZynFPFullScreen::showEvent(QShowEvent* event) {
  TFormPositionOnFullScreen::showEvent(event);
  if (Frame()) setWindowTitle(GetMediaKindCaption(Frame()->StaticIO.Kind, Frame()->StaticIO.SubKind));
  // Presses on the frame's own controls count as well as those on the form.
  qApp->installEventFilter(this);
}

void TfmCommonZynFPFullScreen::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  TFormPositionOnFullScreen::hideEvent(event);
}

void TfmCommonZynFPFullScreen::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  TFormPositionOnFullScreen::keyReleaseEvent(event);
}

bool TfmCommonZynFPFullScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    tmBringToFrontMarker.start();
  }
  return TFormPositionOnFullScreen::eventFilter(watched, event);
}
