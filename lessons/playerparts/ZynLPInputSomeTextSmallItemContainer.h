#pragma once

#include "ZynLCInputSomeTextSmallItemContainer.h"

#include <QString>

class TZynLTVInputSomeTextSmallAnswerContainer;

// A line of the multiple text-input test in the player: the question and the player's answer
// edit (empty in mode 1, the expected text in the other modes).
class TZynLPInputSomeTextSmallItemContainer : public TZynLCInputSomeTextSmallItemContainer {
  Q_OBJECT
 public:
  explicit TZynLPInputSomeTextSmallItemContainer(QWidget* Parent = nullptr);
  ~TZynLPInputSomeTextSmallItemContainer() override;

  // The answer part as the player's answer container (none before SetupParts or without a
  // question item).
  TZynLTVInputSomeTextSmallAnswerContainer* PlayerAnswerPart() const;
  // The committed text of the answer part; "" without one.
  QString GetTypedText() const;
  // Commits what the answer edit holds, as leaving it would.
  void CommitEdit();

  QString GetCaption() const override;
  bool IsPlayerMode() const override { return true; }
  // In view type 1.
  bool ShowsBorder() const override { return ViewType() == 1; }

 protected:
  void CreateQuestionPart() override;
  void CreateAnswerPart() override;
  TZynLTInputSomeTextSmallAnswerContainer* NewAnswerPart() override;
  void LayoutParts() override;
  // No side picture.
  void CreateBitmap() override {}
};
