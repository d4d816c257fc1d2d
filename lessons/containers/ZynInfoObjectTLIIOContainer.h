#pragma once

#include "ZynCommonTLIIOContainer.h"

// The task part of a test.
class TZynInfoObjectTLIIOContainer : public TZynCommonTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynInfoObjectTLIIOContainer(QWidget* Parent = nullptr);
  ~TZynInfoObjectTLIIOContainer() override;

 protected:
  QString SidePictureName() const override;
};
