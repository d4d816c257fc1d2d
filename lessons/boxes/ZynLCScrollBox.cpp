#include "ZynLCScrollBox.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

TZynLCBoxScrollBar::TZynLCBoxScrollBar(QWidget* Parent) : QScrollBar(Qt::Vertical, Parent) {
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
  connect(this, &QScrollBar::actionTriggered, this, [this] {
    // The action is applied after this signal; the notification follows it.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (OnScroll) OnScroll();
        },
        Qt::QueuedConnection);
  });
}

TZynLCBoxScrollBar::~TZynLCBoxScrollBar() = default;

void TZynLCBoxScrollBar::SetRange(int Min, int Max, int PageSize, int Position) {
  min_ = Min;
  max_ = std::max(Max, Min);
  page_ = std::max(PageSize, 0);
  const QSignalBlocker block(this);
  setRange(min_, std::max(min_, max_ - std::max(page_, 1) + 1));
  if (page_ > 0) setPageStep(page_);
  setValue(Position);
}

void TZynLCBoxScrollBar::SetPosition(int Value) { setValue(std::clamp(Value, minimum(), maximum())); }

void TZynLCBoxScrollBar::SetSmallChange(int Value) { setSingleStep(std::max(Value, 1)); }

void TZynLCBoxScrollBar::SetLargeChange(int Value) { setPageStep(std::max(Value, 1)); }

TZynLCScrollBox::TZynLCScrollBox(QWidget* Owner) : QWidget(Owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

TZynLCScrollBox::~TZynLCScrollBox() = default;

void TZynLCScrollBox::SetScrollBar(TZynLCBoxScrollBar* Bar) {
  scrollBar_ = Bar;
  if (Bar) {
    Bar->setFocusPolicy(Qt::NoFocus);
    Bar->OnChange = [this] { ScrollBarChanged(); };
    Bar->OnScroll = [this] { update(); };
    Bar->setEnabled(true);
    Bar->hide();
  }
  UpdateScrollRange();
}

std::function<void()> TZynLCScrollBox::ScrollBarChangeHandler() const {
  return scrollBar_ ? scrollBar_->OnChange : std::function<void()>();
}

void TZynLCScrollBox::ScrollBarChanged() {
  if (!scrollBar_) return;
  const int position = scrollBar_->Position();
  ScrollContent(position - lastPosition_);
  lastPosition_ = position;
}

void TZynLCScrollBox::ScrollContent(int D) {
  if (D == 0) return;
  for (QObject* child : children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) widget->move(widget->x(), widget->y() - D);
}

void TZynLCScrollBox::SetBounds(const QRect& Bounds) {
  const int oldHeight = height();
  growth_ = Bounds.height() > oldHeight && oldHeight != 0 ? Bounds.height() - oldHeight : 0;
  setGeometry(Bounds);
  UpdateScrollRange();
}

void TZynLCScrollBox::UpdateScrollRange() {
  TZynLCBoxScrollBar* bar = scrollBar_;
  if (!bar || updating_ || !parentWidget()) return;
  TScrollInput in;
  in.ClientHeight = height();
  for (QObject* child : children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow() && !widget->isHidden())
      in.ContentBottom = std::max(in.ContentBottom, widget->y() + widget->height());
  in.Position = bar->Position();
  in.Growth = growth_;
  in.PreviousMax = bar->Max();
  in.PreviousPage = bar->PageSize();
  const TScrollRange r = CalcScrollRange(in);
  ScrollContent(-r.MoveDown);
  bar->SetRange(r.Min, r.Max, r.Page, r.Position);
  // A position the range does not allow is clamped: the children follow the bar.
  ScrollContent(bar->Position() - r.Position);
  growth_ = 0;
  lastPosition_ = r.BarVisible ? bar->Position() : 0;
  if (bar->Shown() != r.BarVisible) {
    updating_ = true;
    bar->setVisible(r.BarVisible);
    updating_ = false;
  }
}

QRect TZynLCScrollBox::AdjustClientRect() const {
  if (scrollBar_ && scrollBar_->Shown()) {
    const int p = scrollBar_->Position();
    return QRect(0, -p, width(), std::max(scrollBar_->Max(), height()));
  }
  return rect();
}

void TZynLCScrollBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
}

bool TZynLCScrollBox::event(QEvent* event) {
  // The bar follows the area's own visibility (shown again only when the content needs it).
  if (event->type() == QEvent::HideToParent && scrollBar_) {
    updating_ = true;
    scrollBar_->hide();
    updating_ = false;
  } else if (event->type() == QEvent::ShowToParent) {
    UpdateScrollRange();
  }
  return QWidget::event(event);
}
