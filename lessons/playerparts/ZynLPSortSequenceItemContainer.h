#pragma once

#include "ZynLCSortSequenceItemContainer.h"

#include <QColor>
#include <QFont>
#include <QString>

// An item of the sort-the-sequence test in the player: its shown position as a number in a strip
// on the left, the item's part (always selectable, for the exchange) beside it.
class TZynLPSortSequenceItemContainer : public TZynLCSortSequenceItemContainer {
  Q_OBJECT
 public:
  explicit TZynLPSortSequenceItemContainer(QWidget* Parent = nullptr);
  ~TZynLPSortSequenceItemContainer() override;

  // round (Scale * 30).
  int GetNumberWidth() const;
  // "MS Sans Serif" of size round (Scale * 20), through the forms' font mapping.
  QFont NumberFont() const;
  static QColor NumberColor();

  QString GetCaption() const override;
  bool IsPlayerMode() const override { return true; }
  bool ShowsBorder() const override { return true; }

 protected:
  TZynCommonTLIIOContainer* NewItemPart() override;
  QRect ItemPartRect() const override;
  void NumberChanged() override;
  void paintEvent(QPaintEvent* event) override;
};
