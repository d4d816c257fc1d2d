#pragma once

#include "ZynTransparentCheckBox.h"

#include "ScaleControl.h"

#include <QImage>

#include <cstdint>
#include <functional>

class TZynVRLCommonLessonTest;
class TZynLTYNAnswerContainer;

// The common base of the yes/no answers: Answer is true for "Да".
class TCommonYNAnswerContainer : public TScaleControl {
  Q_OBJECT
 public:
  using TEvent = std::function<void(TCommonYNAnswerContainer* Sender)>;

  explicit TCommonYNAnswerContainer(QWidget* Parent = nullptr);
  ~TCommonYNAnswerContainer() override;

  bool Answer() const { return answer_; }
  // Set when the answer was given by a click.
  bool Answered = false;
  // The test model (not owned) and the editor's mode, as the loader gives them.
  TZynVRLCommonLessonTest* TestModel = nullptr;
  std::uint8_t Mode = 0;
  void SetTestModel(TZynVRLCommonLessonTest* Model) { TestModel = Model; }
  // In mode 2 (the right answer shown, the control disabled by its loader) the marks and their
  // captions keep their full colours.
  void SetAnswerMode(std::uint8_t Value);

  TEvent OnAnswerChange;

  virtual void CreateControls() {}
  virtual void SetAnswer(bool /*Value*/) {}

 protected:
  // Raises OnAnswerChange.
  virtual void DoAnswerChange();
  void StoreAnswer(bool Value) { answer_ = Value; }

 private:
  bool answer_ = false;
};

// Stores a changed answer and reports it; lays its controls out on every resize.
class TZynLTCommonYNAnswerContainer : public TCommonYNAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynLTCommonYNAnswerContainer(QWidget* Parent = nullptr);
  ~TZynLTCommonYNAnswerContainer() override;

  // A different value is stored and reported.
  void SetAnswer(bool Value) override;
  virtual void LayoutControls() {}

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// A radio mark of a yes/no answer: a transparent check box that draws the two pictures of its
// container instead of pictures of its own.
class TZynPlayerRadioButton : public TZynTransparentCheckBox {
  Q_OBJECT
 public:
  TZynPlayerRadioButton(TZynLTYNAnswerContainer* Container, const QString& Caption);
  ~TZynPlayerRadioButton() override;

 protected:
  // The container's pictures.
  void LoadCheckBitmaps() override;

 private:
  TZynLTYNAnswerContainer* container_;
};

// The yes/no answer (kind 1): the marks "Да" and "Нет" from the middle of the control. No mark is
// shown until UpdateRadios; a click on a mark sets the answer and shows it.
class TZynLTYNAnswerContainer : public TZynLTCommonYNAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynLTYNAnswerContainer(QWidget* Parent = nullptr);
  ~TZynLTYNAnswerContainer() override;

  TZynPlayerRadioButton* YesButton() const { return yesButton_; }
  TZynPlayerRadioButton* NoButton() const { return noButton_; }
  // The two mark pictures the buttons draw.
  const QImage& CheckedBitmap() const { return checkedBitmap_; }
  const QImage& UncheckedBitmap() const { return uncheckedBitmap_; }

  // Once: the pictures, then "Да" and "Нет", unchecked.
  void CreateControls() override;
  // Stores the value whatever it was and reports it.
  void SetAnswer(bool Value) override;
  void LayoutControls() override;
  // "Да" checked exactly when Answer, "Нет" otherwise.
  void UpdateRadios();
  // The answer of the button clicked, shown; Answered set.
  void RadioClicked(TZynPlayerRadioButton* Button);

 private:
  QImage checkedBitmap_;
  QImage uncheckedBitmap_;
  TZynPlayerRadioButton* yesButton_ = nullptr;
  TZynPlayerRadioButton* noButton_ = nullptr;
};
