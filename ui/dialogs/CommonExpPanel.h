#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

// A side panel, either collapsed to a narrow strip that shows its caption, or expanded to the
// right into a content area that shows one hooked control, with a close strip at its right
// edge. Expanding a panel collapses the other panels of its parent; a panel that takes the
// focus collapses again when the focus goes to a control outside it. The panel's width is
// always CaptionWidth, plus ContentWidth + CloseWidth while expanded: other widths asked for
// are not taken. Descendants paint the strips.
class TCommonExpPanel : public QWidget {
  Q_OBJECT
 public:
  // Every panel is made with Alpha 255 and is an ordinary opaque child control; the value
  // is not used otherwise.
  TCommonExpPanel(QWidget* Owner, std::uint8_t Alpha, bool TakesFocus);
  ~TCommonExpPanel() override;

  bool Expanded() const { return expanded_; }
  virtual void SetExpanded(bool Value);
  virtual void Expand();
  virtual void Collapse();
  virtual void ToggleExpanded();
  virtual void CloseClick();

  int CaptionWidth() const { return captionWidth_; }
  int ContentWidth() const { return contentWidth_; }
  int CloseWidth() const { return closeWidth_; }
  void SetCaptionWidth(int Value);
  void SetContentWidth(int Value);
  void SetCloseWidth(int Value);
  // Applies the width rule for the current state.
  void UpdateWidth();

  // The text of the caption strip.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& Value);

  // Makes Control the one shown in the content area: it becomes the panel's child, hidden
  // until the panel is next expanded. The control hooked before stays where it is. Nil
  // unhooks.
  void SetContentControl(QWidget* Control);
  QWidget* ContentControl() const { return contentControl_; }

  // Rectangles of the client area.
  virtual QRect GetCaptionRect() const;
  virtual QRect GetContentRect() const;  // the hooked control
  virtual QRect GetContentAreaRect() const;
  virtual QRect GetCloseRect() const;

  int ContentMarginV = 1;
  int ContentMarginH = 0;
  std::uint32_t CloseFillColour = 0;  // 0xBBGGRR, as every colour here
  std::uint32_t BorderColour = 0;
  bool CollapseSiblingsEnabled = true;
  QString CollapsedHint;
  QString ExpandedHint = QStringLiteral("Скрыть");
  const bool TakesFocus;
  bool AllowExpand = true;
  // Fired on every change of Expanded.
  std::function<void(TCommonExpPanel* Sender, bool Expanded)> OnExpandedChange;

 protected:
  // Runs once, when the control is first polished (before it is first shown): what depends
  // on the most derived class. Overrides call their base's first.
  virtual void AfterConstruction();
  // The caption's font; the caption is drawn turned by 90 degrees.
  virtual void InitFont() {}
  virtual void DrawCaptionStrip(QPainter& /*Canvas*/) {}
  virtual void DrawContentArea(QPainter& /*Canvas*/) {}
  virtual void DrawCloseStrip(QPainter& /*Canvas*/) {}
  virtual void DrawBorderLines(QPainter& Canvas);
  virtual void CollapseSiblings();

  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

 private:
  void FocusChanged(QWidget* Now);
  bool Contains(const QWidget* Widget) const;
  void PlaceContentControl();
  void SetHint(const QString& Hint);

  bool expanded_ = false;
  bool constructed_ = false;
  int captionWidth_ = 0;
  int contentWidth_ = 0;
  int closeWidth_ = 0;
  QString caption_;
  QPointer<QWidget> contentControl_;
  QMetaObject::Connection focusWatch_;
};

// The rectangle between four edges, the right and the bottom one outside it, as the panel's
// geometry gives them.
inline QRect EdgeRect(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, Right - Left, Bottom - Top);
}
