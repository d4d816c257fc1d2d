#include "ZynMessageDialog.h"

#include <QApplication>

namespace {

TMessageDialogHook g_hook;

QString CaptionOf(int Kind) {
  switch (Kind) {
    case dkWarning: return QStringLiteral("Предупреждение");
    case dkError: return QStringLiteral("Ошибка");
    case dkInformation: return QStringLiteral("Информация");
    case dkConfirmation: return QStringLiteral("Подтверждение");
    default: return QApplication::applicationName();
  }
}

QMessageBox::Icon IconOf(int Kind) {
  switch (Kind) {
    case dkWarning: return QMessageBox::Warning;
    case dkError: return QMessageBox::Critical;
    case dkInformation: return QMessageBox::Information;
    case dkConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int ShowMessageDialog(const QString& Text, int Kind, QMessageBox::StandardButtons Buttons) {
  if (g_hook) return g_hook(Text, Kind, Buttons);
  QMessageBox box(IconOf(Kind), CaptionOf(Kind), Text, Buttons);
  return box.exec();
}

void SetMessageDialogHook(TMessageDialogHook Hook) { g_hook = std::move(Hook); }
