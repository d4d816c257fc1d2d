#pragma once

#include "frmZynCommonDLGWindow.h"

class QComboBox;
class QRadioButton;

// Asks, for a lesson with variants, whether a new item becomes a new position in every
// variant or replaces the current position's item in one chosen variant.
class TfmInsertTest : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfmInsertTest(QWidget* Owner = nullptr);

  QRadioButton* radioNew;
  QRadioButton* radioInsert;
  QComboBox* cbxVariants;

  // One line "n Вариант" for n = 1 .. Count, the first selected; nothing for Count <= 0.
  void FillVariants(int Count);
  // The variant box is enabled exactly when "Новый слайд" is not checked.
  void EnableVariants();

  void radioNewClick();
  void radioInsertClick();
  void RTZMMPictureButton1MMMouseClick();
  void RTZMMPictureButton2MMMouseClick();

 protected:
  void FormCreate() override;
};

// Shows the insert-test dialog with VariantCount variant lines, preselecting VariantNumber
// (counted from 1) when it names one of them, else the first. Afterwards NewSlide tells
// whether "Новый слайд" was kept and VariantNumber is the selected line + 1 (0 with no lines);
// true exactly when the dialog closed with OK.
bool ShowInsertTestDialog(int& VariantNumber, bool& NewSlide, int VariantCount);
