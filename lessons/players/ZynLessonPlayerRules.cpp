#include "ZynLessonPlayerRules.h"

namespace {

constexpr int kLongName = 98;

int CentredTop(int PanelHeight, int Height) { return (PanelHeight - Height) / 2; }

// A rectangle of Size whose right edge is Gap pixels left of Next's left edge.
QRect LeftOf(const QRect& Next, int Gap, QSize Size, int Top) {
  return QRect(Next.left() - Gap - Size.width(), Top, Size.width(), Size.height());
}

}  // namespace

QString LessonItemMenuCaption(const QString& Name) {
  if (Name.size() <= kLongName) return Name;
  // The last blank within the first 99 characters.
  for (int i = kLongName; i >= 0; --i)
    if (Name.at(i) == QLatin1Char(' ')) return Name.left(i).trimmed() + QStringLiteral("...");
  return Name;
}

QString UnnamedLessonItemCaption(int Number) {
  return QStringLiteral("Часть урока ") + QString::number(Number);
}

TLPFullPanelLayout LayOutFullPanel(QSize Panel) {
  using namespace LessonPlayerBar;
  TLPFullPanelLayout l;
  const int h = Panel.height();
  l.SwitchButton = QRect(Panel.width() - SwitchButton.width() - SmallGap, CentredTop(h, SwitchButton.height()),
                         SwitchButton.width(), SwitchButton.height());
  l.Forward = LeftOf(l.SwitchButton, LargeGap, StepButton, CentredTop(h, StepButton.height()));
  l.Back = LeftOf(l.Forward, SmallGap, StepButton, CentredTop(h, StepButton.height()));
  l.Answer = LeftOf(l.Back, LargeGap, AnswerButton, CentredTop(h, AnswerButton.height()));
  l.SlideList = LeftOf(l.Answer, LargeGap, SlideListButton, CentredTop(h, SlideListButton.height()));
  return l;
}

TLPCompactPanelLayout LayOutCompactPanel(QSize Panel) {
  using namespace LessonPlayerBar;
  TLPCompactPanelLayout l;
  l.SwitchButton = QRect(Panel.width() - SwitchButton.width() - SmallGap,
                         CentredTop(Panel.height(), SwitchButton.height()), SwitchButton.width(),
                         SwitchButton.height());
  const int top = l.SwitchButton.top();
  l.Forward = LeftOf(l.SwitchButton, LargeGap, StepButton, top);
  l.Back = LeftOf(l.Forward, SmallGap, StepButton, top);
  l.Answer = LeftOf(l.Back, LargeGap, AnswerButton, top);
  return l;
}

TTeacherPanelLayout LayOutTeacherPanel(QSize Panel, QSize Selector, QSize CheckBox) {
  using namespace LessonPlayerBar;
  TTeacherPanelLayout l;
  l.VariantSelector = QRect(SmallGap, CentredTop(Panel.height(), Selector.height()), Selector.width(),
                            Selector.height());
  l.ShowAnswers = QRect(l.VariantSelector.right() + 1 + SmallGap, CentredTop(Panel.height(), CheckBox.height()),
                        CheckBox.width(), CheckBox.height());
  return l;
}
