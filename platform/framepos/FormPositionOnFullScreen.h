#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class TFramePosition;

// The frame library's full-screen form: a window with a frame of its own (made by CreateFrame
// in MakeFrame, the step after construction) that shows the position of the frame that made
// it. It answers message ScreenMarkerMessage, the request to bring the screen marker to the
// front, with a queued call of BringScreenMarkerForward (the program sets it; the frame
// library knows no marker).
class TFormPositionOnFullScreen : public QDialog {
  Q_OBJECT
 public:
  static constexpr int ScreenMarkerMessage = 13365;
  static std::function<void()>& BringScreenMarkerForward();

  explicit TFormPositionOnFullScreen(QWidget* parent = nullptr);
  ~TFormPositionOnFullScreen() override;

  // Makes the form's frame; the frame that shows the form calls it once.
  void MakeFrame();
  TFramePosition* Frame() const { return frame_.get(); }
  // Shows the frame's position; the default fits it into the form.
  virtual void PreparePosition();

 protected:
  virtual std::unique_ptr<TFramePosition> CreateFrame();
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::unique_ptr<TFramePosition> frame_;
};
