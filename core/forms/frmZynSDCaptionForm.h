#pragma once

#include "frmZynCommonHForm.h"

#include <QObject>

struct TZynSkinData;

// The skin of a form's own frame: the form takes the skin's window colour.
class TZynSkinForm : public QObject {
  Q_OBJECT
 public:
  TZynSkinForm(QWidget* Form, const TZynSkinData* Skin);
};

// A form with the skin's caption and border.
class TfrmZynSDCaptionForm : public TfrmZynCommonHForm {
  Q_OBJECT
 public:
  explicit TfrmZynSDCaptionForm(QWidget* Owner = nullptr);

  TZynSkinForm* SkinForm;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};
