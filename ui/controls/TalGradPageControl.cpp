#include "controls/TalGradPageControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVariant>

namespace {

constexpr char kPaletteProperty[] = "gradPalette";
constexpr int kTextMargin = 8;
constexpr int kMinTabWidth = 24;

}  // namespace

TGradPagePalette GradPagePalette(int Palette) {
  switch (Palette) {
    case 1:
      return {QColor(168, 140, 40), QColor(217, 197, 111)};
    case 3:
      return {QColor(128, 150, 92), QColor(235, 245, 219)};
    default:
      return {QColor(112, 128, 150), QColor(232, 236, 242)};
  }
}

TTalGradTabBar::TTalGradTabBar(TTalTextPageControl* Control)
    : TTalTextTabBar(Control), pageControl_(Control) {}

void TTalGradTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < count(); ++i) {
    const QRect box = tabRect(i);
    const TTalTextPage* page = pageControl_->Page(i);
    const TGradPagePalette fallback = GradPagePalette(0);
    const QColor first = page ? page->FirstColor() : fallback.First;
    const QColor second = page ? page->SecondColor() : fallback.Second;
    const bool current = i == currentIndex();
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, current ? second : second.lighter(104));
    shade.setColorAt(1, current ? first : first.lighter(130));
    painter.fillRect(box, shade);
    painter.setPen(first.darker(115));
    painter.drawRect(box.adjusted(0, 0, -1, current ? 0 : -1));
    QFont font = painter.font();
    font.setBold(current || font.bold());
    painter.setFont(font);
    painter.setPen(pageControl_->TextColor());
    const QRect text = box.adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(tabText(i), Qt::ElideRight, text.width()));
  }
}

QSize TTalGradTabBar::tabSizeHint(int Index) const {
  QSize natural = TTalTextTabBar::tabSizeHint(Index);
  const int available = pageControl_->width();
  int total = 0;
  for (int i = 0; i < count(); ++i) total += TTalTextTabBar::tabSizeHint(i).width();
  if (available <= 0 || total <= available) return natural;
  natural.setWidth(std::max(kMinTabWidth, natural.width() * available / total));
  return natural;
}

TTalGradPageControl::TTalGradPageControl(QWidget* Parent, int Kind) : TTalTextPageControl(Parent) {
  setTabBar(new TTalGradTabBar(this));
  setUsesScrollButtons(false);
  this->Kind = Kind;
}

void TTalGradPageControl::UpdatePageColorPalette(TTalTextPage* Page, int Palette) {
  if (!Page) return;
  const TGradPagePalette colours = GradPagePalette(Palette);
  Page->SetColors(colours.First, colours.Second);
  Page->setProperty(kPaletteProperty, Palette);
  tabBar()->update();
}

int TTalGradPageControl::PageColorPalette(const TTalTextPage* Page) const {
  return Page ? Page->property(kPaletteProperty).toInt() : 0;
}

void TTalGradPageControl::resizeEvent(QResizeEvent* Event) {
  TTalTextPageControl::resizeEvent(Event);
  // The tabs share the new width: the bar lays them out again.
  QEvent changed(QEvent::StyleChange);
  QCoreApplication::sendEvent(tabBar(), &changed);
}
