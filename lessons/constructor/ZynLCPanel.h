#pragma once

#include <QRect>
#include <QWidget>

class QPainter;

// The editor's area in a work panel whose client rectangle is Client: 146 in from the left,
// 165 down from the top, 110 in from the right and 4 up from the bottom.
QRect LCDesignerRect(const QRect& Client);
// Paints the constructor's decoration over Canvas for the client rectangle Client: all white,
// and unless Plain the L-shaped navigator band with its outline and rounded corners and the
// frame one pixel around the editor's area.
void PaintLCWorkPanel(QPainter& Canvas, const QRect& Client, bool Plain);

// The constructor window's work panel, the client control that carries all visible controls.
// It paints itself whole every time (no background erase), double-buffered by the platform.
class TZynLCPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TZynLCPanel(QWidget* Owner);

  // Plain white, without the band and the frame (the pickers set it).
  bool PlainBackground() const { return plainBackground_; }
  void SetPlainBackground(bool Value);
  QRect GetDesignerRect() const { return LCDesignerRect(rect()); }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  bool plainBackground_ = false;
};
