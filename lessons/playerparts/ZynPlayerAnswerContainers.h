#pragma once

#include "ZynLTSTAnswerContainer.h"
#include "ZynLTYNAnswerContainer.h"

#include <QString>

// The text-input answer (kind 4) in the player. In mode 1 the student starts from an empty edit;
// in the other modes the expected answer is shown. A commit (Enter, leaving the edit, CommitEdit)
// stores the typed text as Text; the test model is never written.
class TZynLTSTVAnswerContainer : public TZynLTSTAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynLTSTVAnswerContainer(QWidget* Owner = nullptr);
  ~TZynLTSTVAnswerContainer() override;

  // Mode 1: Text and the edit are cleared; otherwise both take the text.
  void SetText(const QString& Text) override;
  // Stores the edit's text as Text and raises OnChange with the edit.
  void EditChanged() override;
};

// One answer line of the multiple text-input test (kind 10) in the player: as the kind-4 answer,
// with the question item in the model's place; its expected text is never written.
class TZynLTVInputSomeTextSmallAnswerContainer : public TZynLTInputSomeTextSmallAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynLTVInputSomeTextSmallAnswerContainer(QWidget* OwnerRow = nullptr);
  ~TZynLTVInputSomeTextSmallAnswerContainer() override;

  // Mode 1: Text and the edit are cleared; otherwise both take the text.
  void SetText(const QString& Text) override;
  // With a question item: the edit's text into Text, OnChange with the edit, Answered set.
  void EditChanged() override;
};

// The yes/no answer (kind 1) in the player.
class TZynPlayerYNAnswerContainer : public TZynLTYNAnswerContainer {
  Q_OBJECT
 public:
  explicit TZynPlayerYNAnswerContainer(QWidget* Owner = nullptr);
  ~TZynPlayerYNAnswerContainer() override;
};
