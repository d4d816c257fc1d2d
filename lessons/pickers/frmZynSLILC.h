#pragma once

#include "fmReadOnlyLC.h"

// The read-only lesson picker with check marks on the items: the items checked in the current
// variant are the ones to copy ("Вставка слайдов"). "Вставить" starts enabled and, from the
// first change of a check mark on, is enabled exactly when an item is checked.
class TfrmZynSLILC : public TfmReadOnlyLC {
  Q_OBJECT
 public:
  explicit TfrmZynSLILC(QWidget* Owner = nullptr);

  int NavigatorHeight() override;
  // At least one item of the current variant checked.
  bool HasValidSelection() override;
  void LoadIconBitmap() override;
  // The link picker's navigator with check marks; every change of a mark updates "Вставить".
  void CreateNavigator() override;
  // Only shows the item at NewIndex.
  void OpenNavigatorItem(QObject* Sender, int OldIndex, int NewIndex) override;

 protected:
  void AfterConstruction() override;
};
