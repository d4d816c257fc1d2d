#pragma once

#include "ZynCommonTLIIOContainer.h"

// The question part of a test.
class TZynQuestionTLIIOContainer : public TZynCommonTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynQuestionTLIIOContainer(QWidget* Parent = nullptr);
  ~TZynQuestionTLIIOContainer() override;

 protected:
  QString SidePictureName() const override;
};
