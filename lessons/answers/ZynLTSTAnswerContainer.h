#pragma once

#include "ZynVRLLessonTests.h"

#include "ControlWithBorders.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLineEdit;

// The common base of the text-input answers: a bordered control that shows one answer in an
// edit. Mode is the editor's (0 constructor, 1 student answering, 2 answers shown) and decides,
// with the owner of the answer, whether the edit can be changed.
class TZynLTSTCommonAnswerContainer : public TControlWithBorders {
  Q_OBJECT
 public:
  // The sender is the edit.
  using TChangeEvent = std::function<void(QObject* Sender)>;

  explicit TZynLTSTCommonAnswerContainer(QWidget* Parent = nullptr);
  ~TZynLTSTCommonAnswerContainer() override;

  std::uint8_t Mode() const { return mode_; }
  // Stores the mode, then UpdateReadOnly.
  void SetAnswerMode(std::uint8_t Mode);
  // The test model (not owned); stores it, then UpdateReadOnly.
  TZynVRLCommonLessonTest* TestModel() const { return testModel_; }
  void SetTestModel(TZynVRLCommonLessonTest* Model);
  // CreateEdit, then UpdateReadOnly.
  void InitEdit();

  // A committed change of the answer.
  TChangeEvent OnChange;

  virtual QString GetText() const = 0;
  virtual void SetText(const QString& Text) = 0;
  virtual void LayoutEdit() {}
  virtual void CreateEdit() {}
  virtual void UpdateReadOnly() {}
  // Mode 0 with a test model that is not supplied content, or mode 1.
  virtual bool CanEdit() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::uint8_t mode_ = 0;
  TZynVRLCommonLessonTest* testModel_ = nullptr;
};

// The answer of the text-input test (kind 4): the stored answer Text shown in a centred edit.
// Enter and leaving the edit commit what was typed (EditChanged), Esc puts Text back.
class TZynLTSTAnswerContainer : public TZynLTSTCommonAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynLTSTAnswerContainer(QWidget* Parent = nullptr);
  ~TZynLTSTAnswerContainer() override;

  QLineEdit* Edit() const { return edit_; }
  // The stored (committed) answer.
  const QString& Text() const { return text_; }
  // Set by a commit.
  bool Answered = false;
  // The control's own click: a click into the edit, the edit as sender.
  TChangeEvent OnClick;

  // The stored Text.
  QString GetText() const override;
  // Stores the text and shows it in the edit.
  void SetText(const QString& Text) override;
  void LayoutEdit() override;
  // Once: the edit, a child of the control, its keys and focus watched.
  void CreateEdit() override;
  // The edit is read-only unless CanEdit.
  void UpdateReadOnly() override;

  // Commits what the edit holds, as leaving it would; the loaders run it before they save.
  void CommitEdit() { EditChanged(); }

  virtual void DoEditClick();
  // With a test model, when the edit's text differs from Text (case-sensitive): stores it,
  // adds the answers-changed bit to the model's change flags, raises OnChange and sets Answered.
  virtual void EditChanged();

 protected:
  // The side picture "TestAnswer".
  void CreateBitmap() override;
  // Enter commits, Esc restores Text.
  void EditKeyDown(int Key);
  // Focus leaving the edit commits; the edit's keys and clicks come here.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  void SetStoredText(const QString& Text) { text_ = Text; }

 private:
  QLineEdit* edit_ = nullptr;
  QString text_;
};

// One answer line of the multiple text-input test (kind 10): the question item takes the test
// model's place; the container of the line places the edit.
class TZynLTInputSomeTextSmallAnswerContainer : public TZynLTSTAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynLTInputSomeTextSmallAnswerContainer(QWidget* Parent = nullptr);
  ~TZynLTInputSomeTextSmallAnswerContainer() override;

  TZynVRLQuestionItemOfTest* QuestionItem() const { return questionItem_.get(); }
  // Stores the item, then UpdateReadOnly.
  void SetQuestionItem(TZynVRLQuestionItemOfTestPtr Item);

  // Placed by the line's container.
  void LayoutEdit() override {}
  // As the base, with the question item in the test model's place.
  bool CanEdit() const override;
  // With a question item, on every commit: the edit's text into Text and the item's answer, the
  // item's answer-changed flag added, OnChange raised, Answered set.
  void EditChanged() override;

 protected:
  void CreateBitmap() override;

 private:
  TZynVRLQuestionItemOfTestPtr questionItem_;
};

// The bordered frame of one question line of the multiple text-input test, with the task's side
// picture.
class TZynLTInputSomeTextSmallQuestionContainer : public TControlWithBorders {
  Q_OBJECT
 public:
  explicit TZynLTInputSomeTextSmallQuestionContainer(QWidget* Parent = nullptr);
  ~TZynLTInputSomeTextSmallQuestionContainer() override;

 protected:
  // The side picture "TestTask".
  void CreateBitmap() override;
};
