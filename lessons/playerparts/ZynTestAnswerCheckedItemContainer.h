#pragma once

#include "ZynTestSimpleIOContainer.h"

#include <functional>

class TTalCRButton;

// An answer with a radio or check mark in its 15-pixel header: the mark shows Checked and a click
// on it toggles Checked.
class TZynTestAnswerCheckedItemContainer : public TZynTestAnswerIOContainer {
  Q_OBJECT
 public:
  using TCheckedEvent = std::function<void(QObject* Owner, TZynTestAnswerCheckedItemContainer* Container)>;

  TZynTestAnswerCheckedItemContainer(QWidget* Owner, bool Radio);
  ~TZynTestAnswerCheckedItemContainer() override;

  // After every change of Checked.
  TCheckedEvent OnCheckedChange;
  // While on, a change of the marker by the user becomes SetChecked and a click of the container.
  bool MarkerReports = true;

  // Made with the frame position, at (3, 3) in the header, 10 x 10.
  TTalCRButton* Marker() const { return marker_; }
  bool Radio() const { return radio_; }
  bool Checked() const { return checked_; }
  // A change is stored, shown on the marker (its report not echoed) and raised.
  void SetChecked(bool State);

  void CreateFramePosition() override;
  QString GetCaption() const override;

 protected:
  void CreateMarker();
  void MarkerChanged();

 private:
  TTalCRButton* marker_ = nullptr;
  bool checked_ = false;
  bool radio_;
};
