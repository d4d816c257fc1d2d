#pragma once

#include "ControlWithBorders.h"

#include <QString>

// The design container of a test part or an answer item (the class name is spelt so): a bordered
// control, white, with the orange selection frame.
class TZynTestDegignContainer : public TControlWithBorders {
  Q_OBJECT
 public:
  explicit TZynTestDegignContainer(QWidget* parent = nullptr);
  ~TZynTestDegignContainer() override;

  virtual QString GetCaption() const { return QString(); }
  // Descendants shown in the players answer true.
  virtual bool IsPlayerMode() const { return false; }
  // Whether an inner container of a part shows its border.
  virtual bool ShowsBorder() const { return true; }
};
