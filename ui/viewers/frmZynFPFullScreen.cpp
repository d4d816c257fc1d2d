#include "frmZynFPFullScreen.h"

#include "FramePosition.h"

#include <QGuiApplication>
#include <QScreen>

TfrmZynFPFullScreen::TfrmZynFPFullScreen(QWidget* Owner) : TfmCommonZynFPFullScreen(Owner) {
  setObjectName(QStringLiteral("frmZynFPFullScreen"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  // Covers the screen by position and size (X11; under Wayland the program runs through XWayland).
  setWindowState(Qt::WindowNoState);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
}

void TfrmZynFPFullScreen::PreparePosition() {
  TFramePosition* frame = Frame();
  if (!frame) return;
  frame->ShowFull = true;
  frame->setGeometry(rect());
  frame->ShowPosition(false, false, false, true);
}
