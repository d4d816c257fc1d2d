#pragma once

#include <QWidget>

// A plain custom control of the item editor: no state of its own; also a bare child area inside test
// parts. It paints its own background in its palette's window colour.
class TWACControl : public QWidget {
  Q_OBJECT
 public:
  explicit TWACControl(QWidget* parent = nullptr);
  ~TWACControl() override;

  // The control's own colour (its palette's window colour).
  QColor Color() const;
  void SetColor(const QColor& color);
};
