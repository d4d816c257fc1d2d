#pragma once

#include "FormPositionOnFullScreen.h"

#include <QTimer>

#include <functional>

// The base of the viewer's full-screen forms: only the minimise button in its border, the
// media-kind caption of its frame, Esc closes it, and a mouse press asks for the screen marker
// to come to the front 200 ms later (message ScreenMarkerMessage).
class TfmCommonZynFPFullScreen : public TFormPositionOnFullScreen {
  Q_OBJECT
 public:
  explicit TfmCommonZynFPFullScreen(QWidget* Owner = nullptr);
  ~TfmCommonZynFPFullScreen() override;

  // Given to the frame as its digest-article click: the viewer that made the form answers it.
  std::function<void(const QString&)> ForwardDigestArticleClick;
  QTimer tmBringToFrontMarker;

 protected:
  std::unique_ptr<TFramePosition> CreateFrame() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
