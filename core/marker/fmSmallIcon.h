#pragma once

#include "frmTalForm.h"

#include <QPoint>

class TZynPictureButton;

// The marker's floating icon: a pen button that opens the toolbar. Stays on top, has no
// border, and closes only when the application ends.
class TfmSmallIcon : public TfrmTalForm {
  Q_OBJECT
 public:
  static constexpr int IconSize = 23;

  explicit TfmSmallIcon(QWidget* Owner);

  QWidget* bsSkinPanel1;
  TZynPictureButton* btnScreen;
  QPoint Position;

  // The button's click: the icon hides and the toolbar shows in its place.
  void btnScreenClick();

 protected:
  void AfterConstruction() override;
  bool CloseQuery() override;
};
