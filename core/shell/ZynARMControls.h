#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

// A panel that lays out its registered controls from the right edge leftwards, 20 pixels
// apart; hidden controls take no room.
class TStaticAlignRightPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TStaticAlignRightPanel(QWidget* Parent);
  // Appends the controls in this order, makes the panel their parent and puts them at top 0.
  void AddControls(std::initializer_list<QWidget*> Controls);
  void AlignControls();

  static constexpr int Gap = 20;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QList<QPointer<QWidget>> controls_;
  bool aligning_ = false;
};

// The frame around the work box.
class TWorkAreaBorderShape : public QWidget {
  Q_OBJECT
 public:
  explicit TWorkAreaBorderShape(QWidget* Parent);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void changeEvent(QEvent* Event) override;
};

// A dotted line: one pixel in the control's colour every Step + 1 pixels, 6 pixels in from
// both ends.
class TDotLineSeparator : public QWidget {
  Q_OBJECT
 public:
  explicit TDotLineSeparator(QWidget* Parent);
  void SetVertical(bool Value);
  bool Vertical() const { return vertical_; }
  void SetColor(const QColor& Color);
  QColor Color() const { return color_; }
  int Step = 1;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  void FixThickness();
  bool vertical_ = false;
  QColor color_ = Qt::black;
};

// A dashed one-pixel line (dash style 1: one pixel on, two off).
class TZynDotLine : public QWidget {
  Q_OBJECT
 public:
  explicit TZynDotLine(QWidget* Parent);
  void SetLineColor(const QColor& Color);
  QColor LineColor() const { return color_; }
  void SetDashStyle(int Style);
  // Only records the orientation; the next bounds give the thickness.
  void SetVertical(bool Value) { vertical_ = Value; }
  bool Vertical() const { return vertical_; }
  // The bounds, with the thickness forced to 1.
  void SetBounds(int Left, int Top, int Width, int Height);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QColor color_ = QColor(112, 112, 112);
  int dashStyle_ = 1;
  bool vertical_ = false;
};

// A label that runs OnClick when the left button is released over it (the link labels).
class TZynClickLabel : public QLabel {
  Q_OBJECT
 public:
  TZynClickLabel(const QString& Text, QWidget* Parent);
  std::function<void()> OnClick;
  // What a mouse click does.
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override;
};
