#include "TalTextPageControl.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStylePainter>

namespace {

constexpr int TabHeight = 22;
constexpr int TabTextMargin = 10;

}  // namespace

TTalTextPage::TTalTextPage(TTalTextPageControl* Control) : QWidget(Control), pageControl_(Control) {}

void TTalTextPage::SetCaption(const QString& Value) {
  if (caption_ == Value) return;
  caption_ = Value;
  pageControl_->PageCaptionChanged(this);
}

void TTalTextPage::SetColors(const QColor& First, const QColor& Second) {
  firstColor_ = First;
  secondColor_ = Second;
  update();
  if (pageControl_->tabBar()) pageControl_->tabBar()->update();
}

void TTalTextPage::SetControl(QWidget* Control) {
  control_ = Control;
  if (!control_) return;
  control_->setParent(this);
  PlaceControl();
  control_->show();
}

void TTalTextPage::PlaceControl() {
  if (control_) control_->setGeometry(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
}

void TTalTextPage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  PlaceControl();
}

void TTalTextPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), secondColor_);
  painter.setPen(QPen(firstColor_, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0, -FrameWidth / 2.0));
}

TTalTextTabBar::TTalTextTabBar(TTalTextPageControl* Control) : QTabBar(Control), pageControl_(Control) {
  setDrawBase(false);
  setExpanding(false);
  setElideMode(Qt::ElideNone);
}

QSize TTalTextTabBar::tabSizeHint(int Index) const {
  // Measured in the bold face the current tab is drawn in.
  QFont bold = font();
  bold.setBold(true);
  const int text = QFontMetrics(bold).horizontalAdvance(tabText(Index)) + 2 * TabTextMargin;
  return QSize(std::max(pageControl_->TabWidth(), text), TabHeight);
}

void TTalTextTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < count(); ++i) {
    const QRect box = tabRect(i);
    const TTalTextPage* page = pageControl_->Page(i);
    const QColor first = page ? page->FirstColor() : QColor(198, 165, 23);
    const QColor second = page ? page->SecondColor() : QColor(253, 247, 221);
    const bool current = i == currentIndex();
    // The current tab joins its page: its face is the page's ground; the others are lighter.
    painter.fillRect(box, current ? second : second.lighter(103));
    painter.fillRect(QRect(box.left(), box.top(), box.width(), current ? 3 : 2), first);
    painter.setPen(first);
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.drawLine(box.topRight(), box.bottomRight());
    if (!current) painter.drawLine(box.bottomLeft(), box.bottomRight());
    QFont font = painter.font();
    font.setBold(current);
    painter.setFont(font);
    painter.setPen(pageControl_->TextColor());
    painter.drawText(box.adjusted(TabTextMargin, 2, -TabTextMargin, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     tabText(i));
  }
}

TTalTextPageControl::TTalTextPageControl(QWidget* Parent) : QTabWidget(Parent) {
  setTabBar(new TTalTextTabBar(this));
  setDocumentMode(true);
  setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0px; }"));
}

TTalTextPage* TTalTextPageControl::AddPage(const QString& Caption) {
  auto* page = new TTalTextPage(this);
  page->caption_ = Caption;
  addTab(page, Caption);
  return page;
}

TTalTextPage* TTalTextPageControl::Page(int Index) const { return qobject_cast<TTalTextPage*>(widget(Index)); }

void TTalTextPageControl::SetTabWidth(int Value) {
  tabWidth_ = Value;
  tabBar()->updateGeometry();
  tabBar()->update();
}

void TTalTextPageControl::SetTextColor(const QColor& Value) {
  textColor_ = Value;
  tabBar()->update();
}

void TTalTextPageControl::PageCaptionChanged(TTalTextPage* Page) {
  const int index = indexOf(Page);
  if (index >= 0) setTabText(index, Page->Caption());
}
