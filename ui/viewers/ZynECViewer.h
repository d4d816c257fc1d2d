#pragma once

#include <QColor>
#include <QWidget>
#include <Varnel.hh>
#include <cstdint>
#include <functional>

class QLabel;
class TRTZMMPictureButton;
class TTalSchoolFramePosition;

// The strip that holds one information object in the explorers: a small frame viewer, the
// object's name and caption, a full-screen button and a toggle that collapses the strip.
// States: 0 hidden, 1 expanded (120 high), 2 collapsed (14 high, only the toggle).
class TZynECViewer : public QWidget {
  Q_OBJECT
 public:
  explicit TZynECViewer(QWidget* Owner = nullptr);
  ~TZynECViewer() override;

  static constexpr int ExpandedHeight = 120;
  static constexpr int CollapsedHeight = 14;

  // Nothing when unchanged; the event fires after every change.
  void SetState(std::uint8_t Value);
  std::uint8_t State() const { return state_; }
  // Nothing for nil or for the object already held (same object key); else shows it.
  void SetInfoObject(IInfoObject_ptr Value);
  IInfoObject_ptr InfoObject() const { return infoObject_.in(); }
  // The object full screen; ShowingFullScreen while it runs.
  void ShowFullScreen();
  bool ShowingFullScreen() const { return showingFullScreen_; }
  // The toggle's click: 2 becomes 1 and 1 becomes 2, with the parent's drawing suspended.
  void Toggle();

  TTalSchoolFramePosition* FrameViewer() const { return frame_; }
  QLabel* NameLabel() const { return name_; }
  QLabel* CaptionTitleLabel() const { return captionTitle_; }
  QLabel* CaptionLabel() const { return caption_; }
  TRTZMMPictureButton* FullScreenButton() const { return button_; }
  QLabel* ToggleImage() const { return toggle_; }

  QColor FrameColor{42, 99, 158};
  std::function<void(TZynECViewer* Sender)> OnStateChanged;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void Layout();

  TTalSchoolFramePosition* frame_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* captionTitle_ = nullptr;
  QLabel* caption_ = nullptr;
  TRTZMMPictureButton* button_ = nullptr;
  QLabel* toggle_ = nullptr;
  IInfoObject_var infoObject_;
  std::uint8_t state_ = 0;
  bool showingFullScreen_ = false;
};
