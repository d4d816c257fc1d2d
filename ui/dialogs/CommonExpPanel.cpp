#include "CommonExpPanel.h"

#include "ZynFormControls.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

TCommonExpPanel::TCommonExpPanel(QWidget* Owner, std::uint8_t /*Alpha*/, bool TakesFocus)
    : QWidget(Owner), TakesFocus(TakesFocus) {
  setObjectName(QStringLiteral("CommonExpPanel"));
  // The strips cover the whole panel: nothing under it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  if (TakesFocus) {
    setFocusPolicy(Qt::ClickFocus);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
      focusWatch_ = connect(app, &QApplication::focusChanged, this,
                            [this](QWidget* /*Old*/, QWidget* Now) { FocusChanged(Now); });
  }
  UpdateWidth();
}

TCommonExpPanel::~TCommonExpPanel() {
  // The children go after this part of the panel: a focus change they cause must not reach it.
  disconnect(focusWatch_);
}

void TCommonExpPanel::AfterConstruction() {
  InitFont();
  update();
}

bool TCommonExpPanel::event(QEvent* Event) {
  const bool result = QWidget::event(Event);
  if (Event->type() == QEvent::Polish && !constructed_) {
    constructed_ = true;
    AfterConstruction();
  }
  return result;
}

void TCommonExpPanel::SetExpanded(bool Value) {
  if (Value == expanded_ || (Value && !AllowExpand)) return;
  expanded_ = Value;
  if (OnExpandedChange) OnExpandedChange(this, Value);
  if (expanded_) {
    CollapseSiblings();
    raise();
    if (TakesFocus) setFocus(Qt::OtherFocusReason);
  }
  if (contentControl_) contentControl_->setVisible(expanded_);
  UpdateWidth();
  PlaceContentControl();
  update();
}

void TCommonExpPanel::Expand() { SetExpanded(true); }

void TCommonExpPanel::Collapse() { SetExpanded(false); }

void TCommonExpPanel::ToggleExpanded() { SetExpanded(!expanded_); }

void TCommonExpPanel::CloseClick() { Collapse(); }

void TCommonExpPanel::SetCaptionWidth(int Value) {
  if (Value == captionWidth_) return;
  captionWidth_ = Value;
  UpdateWidth();
}

void TCommonExpPanel::SetContentWidth(int Value) {
  if (Value == contentWidth_) return;
  contentWidth_ = Value;
  UpdateWidth();
}

void TCommonExpPanel::SetCloseWidth(int Value) {
  if (Value == closeWidth_) return;
  closeWidth_ = Value;
  UpdateWidth();
}

void TCommonExpPanel::UpdateWidth() {
  // Minimum and maximum both: every bounds change keeps its position and height but not its width.
  setFixedWidth(std::max(0, captionWidth_ + (expanded_ ? contentWidth_ + closeWidth_ : 0)));
}

void TCommonExpPanel::SetCaption(const QString& Value) {
  if (Value == caption_) return;
  caption_ = Value;
  update();
}

void TCommonExpPanel::SetContentControl(QWidget* Control) {
  if (Control == contentControl_) return;
  contentControl_ = Control;
  if (!Control) return;
  Control->hide();
  Control->setParent(this);
}

QRect TCommonExpPanel::GetCaptionRect() const {
  if (expanded_) return EdgeRect(0, 0, captionWidth_, height() - 1);
  return EdgeRect(0, 0, width(), height() - 1);
}

QRect TCommonExpPanel::GetContentRect() const {
  return EdgeRect(captionWidth_ + ContentMarginH, ContentMarginV, width() - closeWidth_ - ContentMarginH - 1,
                  height() - ContentMarginV - 1);
}

QRect TCommonExpPanel::GetContentAreaRect() const {
  return EdgeRect(captionWidth_, 0, width() - closeWidth_ - 1, height() - 2);
}

QRect TCommonExpPanel::GetCloseRect() const {
  return EdgeRect(width() - closeWidth_ - 1, 0, width() - 1, height() - 2);
}

void TCommonExpPanel::CollapseSiblings() {
  if (!CollapseSiblingsEnabled || !parentWidget()) return;
  QList<QPointer<TCommonExpPanel>> siblings;
  for (QObject* child : parentWidget()->children()) {
    auto* panel = qobject_cast<TCommonExpPanel*>(child);
    if (panel && panel != this) siblings << panel;
  }
  // A handler of one may remove another.
  for (const QPointer<TCommonExpPanel>& panel : siblings)
    if (panel) panel->Collapse();
}

void TCommonExpPanel::DrawBorderLines(QPainter& Canvas) {
  const QColor colour = BgrColor(BorderColour);
  const int w = width(), h = height();
  Canvas.fillRect(QRect(0, h - 1, expanded_ ? w - 1 : w, 1), colour);
  if (expanded_) Canvas.fillRect(QRect(w - 1, 0, 1, h), colour);
}

void TCommonExpPanel::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  DrawCaptionStrip(painter);
  DrawBorderLines(painter);
  if (expanded_) {
    DrawContentArea(painter);
    DrawCloseStrip(painter);
  }
}

void TCommonExpPanel::PlaceContentControl() {
  if (expanded_ && contentControl_) contentControl_->setGeometry(GetContentRect());
}

void TCommonExpPanel::resizeEvent(QResizeEvent* Event) {
  PlaceContentControl();
  QWidget::resizeEvent(Event);
  if (expanded_ && contentControl_) contentControl_->update();
}

void TCommonExpPanel::FocusChanged(QWidget* Now) {
  if (!TakesFocus) return;
  if (!Now || !Contains(Now)) Collapse();
}

bool TCommonExpPanel::Contains(const QWidget* Widget) const {
  // Up the parent chain, across windows: a popup of the hooked control is inside too.
  for (; Widget; Widget = Widget->parentWidget())
    if (Widget == this) return true;
  return false;
}

void TCommonExpPanel::SetHint(const QString& Hint) {
  if (Hint == toolTip()) return;
  if (QToolTip::isVisible()) QToolTip::hideText();
  setToolTip(Hint);
}

void TCommonExpPanel::mousePressEvent(QMouseEvent* Event) { Event->accept(); }

void TCommonExpPanel::mouseReleaseEvent(QMouseEvent* Event) {
  Event->accept();
  constexpr Qt::KeyboardModifiers ShiftKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (Event->button() != Qt::LeftButton || (Event->modifiers() & ShiftKeys)) return;
  const QPoint at = Event->position().toPoint();
  if (GetCaptionRect().contains(at)) ToggleExpanded();
  else if (GetCloseRect().contains(at)) CloseClick();
}

void TCommonExpPanel::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint at = Event->position().toPoint();
  if (GetCaptionRect().contains(at)) {
    SetHint(expanded_ ? ExpandedHint : CollapsedHint);
    setCursor(Qt::PointingHandCursor);
  } else if (GetCloseRect().contains(at)) {
    SetHint(ExpandedHint);
    setCursor(Qt::PointingHandCursor);
  } else {
    SetHint(QString());
    unsetCursor();
  }
  QWidget::mouseMoveEvent(Event);
}

void TCommonExpPanel::leaveEvent(QEvent* Event) {
  SetHint(QString());
  unsetCursor();
  QWidget::leaveEvent(Event);
}
