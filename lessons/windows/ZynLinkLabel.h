#pragma once

#include <QLabel>

#include <functional>

// A link-style label: underlined, blue, hand cursor; a left click calls OnClick while enabled.
class TZynLinkLabel : public QLabel {
  Q_OBJECT
 public:
  TZynLinkLabel(const QString& Caption, int Tag, QWidget* Parent);

  // What a click does, as the click would (nothing while disabled).
  void Click();

  int Tag = 0;
  std::function<void(TZynLinkLabel* Sender)> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override;
};
