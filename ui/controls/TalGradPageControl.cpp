#include "controls/TalGradPageControl.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariant>

namespace {

constexpr char kPaletteProperty[] = "gradPalette";
constexpr int kTextMargin = 8;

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
    painter.drawText(box.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     tabText(i));
  }
}

TTalGradPageControl::TTalGradPageControl(QWidget* Parent, int Kind) : TTalTextPageControl(Parent) {
  setTabBar(new TTalGradTabBar(this));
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
