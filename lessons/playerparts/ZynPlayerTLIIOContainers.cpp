#include "ZynPlayerTLIIOContainers.h"

TZynPlayerQuestionTLIIOContainer::TZynPlayerQuestionTLIIOContainer(QWidget* Owner)
    : TZynQuestionTLIIOContainer(Owner) {
  SetSelectable(false);
  SetReadOnly(true);
  SetInsertAllowed(false);
  SetFocusOnClick(true);
}

TZynPlayerQuestionTLIIOContainer::~TZynPlayerQuestionTLIIOContainer() = default;

QString TZynPlayerQuestionTLIIOContainer::GetCaption() const { return QStringLiteral("Вопрос"); }

TZynPlayerInfoObjectTLIIOContainer::TZynPlayerInfoObjectTLIIOContainer(QWidget* Owner)
    : TZynInfoObjectTLIIOContainer(Owner) {
  SetSelectable(false);
  SetReadOnly(true);
  SetInsertAllowed(false);
  SetFocusOnClick(true);
}

TZynPlayerInfoObjectTLIIOContainer::~TZynPlayerInfoObjectTLIIOContainer() = default;

QString TZynPlayerInfoObjectTLIIOContainer::GetCaption() const { return QStringLiteral("Задание"); }

TZynPlayerAlwaysCanSelectedTLIIOContainer::TZynPlayerAlwaysCanSelectedTLIIOContainer(QWidget* Owner)
    : TZynCommonTLIIOContainer(Owner) {
  TZynCommonTLIIOContainer::SetSelectable(true);
  SetReadOnly(true);
  // The student cannot put objects in.
  SetInsertAllowed(false);
}

TZynPlayerAlwaysCanSelectedTLIIOContainer::~TZynPlayerAlwaysCanSelectedTLIIOContainer() = default;

void TZynPlayerAlwaysCanSelectedTLIIOContainer::SetSelectable(bool /*value*/) {
  TZynCommonTLIIOContainer::SetSelectable(true);
}
