#include "FramePlayerPanel.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

TFramePlayerPanel::TFramePlayerPanel(QWidget* parent)
    : QWidget(parent),
      Background(new QLabel(this)),
      PlayButton(new QToolButton(this)),
      PauseButton(new QToolButton(this)),
      StopButton(new QToolButton(this)),
      Track(new QSlider(Qt::Horizontal, this)),
      LeftLine(new QWidget(this)),
      RightLine(new QWidget(this)) {
  for (QWidget* line : {LeftLine, RightLine}) {
    line->setAutoFillBackground(true);
    line->hide();
  }
  Background->setScaledContents(true);
  Background->lower();
  PlayButton->setToolTip(QStringLiteral("Воспроизвести"));
  PauseButton->setToolTip(QStringLiteral("Пауза"));
  StopButton->setToolTip(QStringLiteral("Остановить"));
  for (QToolButton* b : {PlayButton, PauseButton, StopButton}) b->setAutoRaise(true);
  PlayButton->setText(QStringLiteral("▶"));
  PauseButton->setText(QStringLiteral("❚❚"));
  StopButton->setText(QStringLiteral("■"));
  Track->setFocusPolicy(Qt::NoFocus);
}

void TFramePlayerPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeControls();
}

void TFramePlayerPanel::ArrangeControls() {
  LeftLine->setGeometry(0, 0, 1, height());
  RightLine->setGeometry(width() - 1, 0, 1, height());
  if (Arrange) {
    Arrange(*this);
    return;
  }
  const int h = height();
  Background->setGeometry(rect());
  int x = 2;
  for (QToolButton* b : {PlayButton, PauseButton, StopButton}) {
    b->setGeometry(x, 2, h - 4, h - 4);
    x += h - 2;
  }
  Track->setGeometry(x + 6, 2, std::max(width() - x - 12, 10), h - 4);
}
