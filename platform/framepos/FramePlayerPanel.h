#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;
class QToolButton;

// The media player's panel: play, pause and stop buttons and the position track over a
// background picture. Arrange places the controls whenever the panel is resized; the default
// puts them in a row.
class TFramePlayerPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TFramePlayerPanel(QWidget* parent = nullptr);

  QLabel* Background;
  QToolButton* PlayButton;
  QToolButton* PauseButton;
  QToolButton* StopButton;
  QSlider* Track;
  // Lines along the left and right edges, over the background; hidden unless an owner shows them.
  QWidget* LeftLine;
  QWidget* RightLine;
  std::function<void(TFramePlayerPanel&)> Arrange;

  // Places the controls for the panel's size (also before the panel is first shown).
  void ArrangeControls();

  // The height the frame gives the panel.
  int PanelHeight = 24;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
