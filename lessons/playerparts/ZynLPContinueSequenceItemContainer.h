#pragma once

#include "ZynLCContinueSequenceItemContainer.h"

#include "ControlWithBorders.h"

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QString>

// An item of the continue-the-sequence test in the player: a shown item as its part; a hidden
// item as an edit box to type into (mode 1, empty) or showing the expected text (other modes,
// disabled).
class TZynLPContinueSequenceItemContainer : public TZynLCContinueSequenceItemContainer {
  Q_OBJECT
 public:
  explicit TZynLPContinueSequenceItemContainer(QWidget* Parent = nullptr);
  ~TZynLPContinueSequenceItemContainer() override;

  // The plain text of the item's information object ("" without one), read with the edit.
  QString ExpectedText;

  QLineEdit* AnswerEdit() const { return answerEdit_; }
  TControlWithBorders* AnswerArea() const { return answerArea_; }

  // The edit's text; "" without edit.
  QString GetTypedText() const;
  QString GetExpectedText() const { return ExpectedText; }

  QString GetCaption() const override;
  bool IsPlayerMode() const override { return true; }
  bool ShowsBorder() const override { return true; }
  QRect GetMainPartRect() const override;

 protected:
  void CreateParts() override;
  void CreateMarkArea() override {}
  void CreateMarkImage() override {}
  void CreateItemPart() override;
  // Once the area and its edit, each time their place.
  void CreateAnswerEdit();
  // RGB (160, 130, 155) in view type 2.
  QColor GetNumberColor() const override;
  // "TestAnswer".
  void CreateBitmap() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QPointer<TControlWithBorders> answerArea_;
  QPointer<QLineEdit> answerEdit_;
  QPointer<QWidget> hookedEdit_;
};
