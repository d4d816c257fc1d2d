#pragma once

#include "ZynVRLLessonTests.h"

#include "ZynLCLTCommonItemContainer.h"
#include "ZynLTSTAnswerContainer.h"

#include <QPointer>


// A line of the multiple text-input test: the question part in its bordered question area and
// the answer edit in its answer part; view type 1 stacks them, the others put them side by side.
class TZynLCInputSomeTextSmallItemContainer : public TZynLCLTCommonItemContainer {
  Q_OBJECT
 public:
  explicit TZynLCInputSomeTextSmallItemContainer(QWidget* Parent = nullptr);
  ~TZynLCInputSomeTextSmallItemContainer() override;

  TZynVRLQuestionItemOfTestPtr QuestionItem;

  TZynLTInputSomeTextSmallQuestionContainer* QuestionArea() const { return questionArea_; }
  TZynScrollLIIOContainer* QuestionPart() const { return questionPart_; }
  TZynLTInputSomeTextSmallAnswerContainer* AnswerPart() const { return answerPart_; }

  // Needs the question area and the answer part.
  void LayoutParts() override;
  TZynLCFramePosition* GetFramePosition() const override;
  // The question area's bounds.
  QRect GetMainPartRect() const override;

 protected:
  void CreateParts() override;
  virtual void CreateQuestionPart();
  virtual void CreateAnswerPart();
  // The answer part, made once by CreateAnswerPart.
  virtual TZynLTInputSomeTextSmallAnswerContainer* NewAnswerPart();
  void ViewTypeChanged() override;
  void SelectedChanged() override;

 private:
  QPointer<TZynLTInputSomeTextSmallQuestionContainer> questionArea_;
  QPointer<TZynScrollLIIOContainer> questionPart_;
  QPointer<TZynLTInputSomeTextSmallAnswerContainer> answerPart_;
};
