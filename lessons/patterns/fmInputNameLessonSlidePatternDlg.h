#pragma once

// The dialog "Сохранение шаблона слайда": the slide's preview and the name of the new pattern.

#include "frmZynCommonDLGWindow.h"

#include <Varnel.hh>

class QLabel;
class QLineEdit;
class TZynImage;

class TfmInputNameLessonSlidePatternDlg : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  static constexpr std::uint32_t PreviewColor = 15854818;
  static constexpr std::uint32_t PreviewFrameColor = 10380074;

  explicit TfmInputNameLessonSlidePatternDlg(QWidget* Owner = nullptr);

  // Keeps the item, draws its stored preview (hidden when it has none) and proposes its name.
  void SetItem(ILessonItem_ptr Item);
  ILessonItem_ptr Item() const { return item_.in(); }
  // OK exactly when the name is not blank.
  void edtNameChange();

  QWidget* pnlPreview;
  TZynImage* imgPreview;
  QWidget* shPreview;
  QLabel* lblName;
  QLineEdit* edtName;

 protected:
  void FormCreate() override;
  void pnlWindowMainResize() override;

 private:
  ILessonItem_var item_;
};
