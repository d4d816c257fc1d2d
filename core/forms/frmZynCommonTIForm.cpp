#include "frmZynCommonTIForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>

#include <algorithm>

TfrmZynCommonTIForm::TfrmZynCommonTIForm(QWidget* Owner) : TfrmTalForm(Owner) {}

void TfrmZynCommonTIForm::AfterConstruction() {
  SectionNumber = GetSectionNumber();
  TfrmTalForm::AfterConstruction();
  Constructing = false;
}

bool TfrmZynCommonTIForm::CanDeactivate(std::uint8_t& Code) {
  if (CheckDeactivate(Code)) return ConfirmDeactivate();
  return Code != 3;
}

void TfrmZynCommonTIForm::MoveToDefaultMonitor() {
  QWidget* main = ApplicationMainForm();
  if (DefaultMonitor == TDefaultMonitor::Desktop || !main) return;
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* target = nullptr;
  switch (DefaultMonitor) {
    case TDefaultMonitor::Primary:
      target = screens.isEmpty() ? nullptr : screens.first();
      break;
    case TDefaultMonitor::MainForm:
      target = main->screen();
      break;
    case TDefaultMonitor::ActiveForm:
      if (QWidget* active = QApplication::activeWindow()) target = active->screen();
      break;
    case TDefaultMonitor::Desktop:
      break;
  }
  QScreen* current = screen();
  if (!target || target == current) return;
  const QRect to = target->geometry();
  if (Position == TFormPosition::ScreenCenter || Position == TFormPosition::MainFormCenter) {
    move(to.x() + (to.width() - width()) / 2, to.y() + (to.height() - height()) / 2);
    return;
  }
  const QRect from = current ? current->geometry() : QRect();
  int left = to.x() + x() - from.x();
  int top = to.y() + y() - from.y();
  if (left + width() > to.right() + 1) left = to.right() + 1 - width();
  if (top + height() > to.bottom() + 1) top = to.bottom() + 1 - height();
  move(left, top);
}

void TfrmZynCommonTIForm::ShowNoActivate() {
  NoActivate = true;
  if (Position == TFormPosition::ScreenCenter) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      move(area.x() + std::max(0, (area.width() - width()) / 2), area.y() + std::max(0, (area.height() - height()) / 2));
    }
    if (isVisible()) MoveToDefaultMonitor();
  }
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  raise();
}

void TfrmZynCommonTIForm::hideEvent(QHideEvent* Event) {
  // Shown normally next time, it is activated normally.
  if (NoActivate && !Event->spontaneous()) {
    NoActivate = false;
    setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  TfrmTalForm::hideEvent(Event);
}

void CallSectionChanged(QWidget* Form, std::int32_t Section, std::int32_t Param) {
  if (auto* form = qobject_cast<TfrmZynCommonTIForm*>(Form)) form->SectionChanged(Section, Param);
}

bool CallCanDeactivate(QWidget* Form, std::uint8_t& Code) {
  auto* form = qobject_cast<TfrmZynCommonTIForm*>(Form);
  return form ? form->CanDeactivate(Code) : true;
}
