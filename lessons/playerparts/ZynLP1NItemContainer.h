#pragma once

#include "ZynLC1NItemContainer.h"

#include <QString>

// A variant of the one-of-many or many-of-many test in the player: the player marker (17 x 17),
// and a click into the variant's text takes the focus. AnswerValue is what the answer check
// reads.
class TZynLP1NItemContainer : public TZynLC1NItemContainer {
  Q_OBJECT
 public:
  TZynLP1NItemContainer(QWidget* Parent, bool SingleChoice);
  ~TZynLP1NItemContainer() override;

  QString GetCaption() const override;
  bool IsPlayerMode() const override { return true; }
  bool ShowsBorder() const override { return true; }
  void SetupParts() override;

 protected:
  void CreateItemPart() override;
  // "TestAnswer".
  void CreateBitmap() override;
};
