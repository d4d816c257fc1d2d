#include "ZynShownAnswerLook.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

void KeepFullContrastWhenDisabled(QWidget* Control) {
  if (!Control) return;
  QPalette palette = Control->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setBrush(QPalette::Disabled, r, palette.brush(QPalette::Active, r));
  }
  Control->setPalette(palette);
}

void ShowAsReadOnlyAnswer(QWidget* Control) {
  if (!Control) return;
  // The skin's style sheet greys disabled edits whatever the palette says; a read-only edit keeps
  // its colours and still lets the text be selected.
  if (auto* edit = qobject_cast<QLineEdit*>(Control)) {
    edit->setReadOnly(true);
    edit->setEnabled(true);
    return;
  }
  KeepFullContrastWhenDisabled(Control);
  Control->setEnabled(false);
}
