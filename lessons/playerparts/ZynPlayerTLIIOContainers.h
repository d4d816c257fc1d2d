#pragma once

#include "ZynCommonTLIIOContainer.h"
#include "ZynInfoObjectTLIIOContainer.h"
#include "ZynQuestionTLIIOContainer.h"

#include <QString>

// The question of a test in the player: never selected, read-only, a click into its text takes
// the focus.
class TZynPlayerQuestionTLIIOContainer : public TZynQuestionTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynPlayerQuestionTLIIOContainer(QWidget* Owner = nullptr);
  ~TZynPlayerQuestionTLIIOContainer() override;

  QString GetCaption() const override;
};

// The task of a test in the player: never selected, read-only, a click into its text takes the
// focus.
class TZynPlayerInfoObjectTLIIOContainer : public TZynInfoObjectTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynPlayerInfoObjectTLIIOContainer(QWidget* Owner = nullptr);
  ~TZynPlayerInfoObjectTLIIOContainer() override;

  QString GetCaption() const override;
};

// A part of a matching or sort-sequence row in the player: read-only and selectable whatever its
// users set, so the student can pick it for an exchange.
class TZynPlayerAlwaysCanSelectedTLIIOContainer : public TZynCommonTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynPlayerAlwaysCanSelectedTLIIOContainer(QWidget* Owner = nullptr);
  ~TZynPlayerAlwaysCanSelectedTLIIOContainer() override;

  // Stays selectable: false is ignored.
  void SetSelectable(bool value) override;
};
