#pragma once

#include "ZynCommonTLIIOContainer.h"

#include <functional>

class TTalCRButton;
class TWACControl;

// One answer item of a test: a test part with a marker (radio or check mark) in a strip on its
// left.
class TZynLTAItemContainer : public TZynCommonTLIIOContainer {
  Q_OBJECT
 public:
  // The marker look: radio (one answer) or check (several).
  enum class TMarkerKind { Radio, Check };

  TZynLTAItemContainer(QWidget* Parent, TMarkerKind MarkerKind);
  ~TZynLTAItemContainer() override;

  // Checked changed (not raised for the same state).
  std::function<void(TZynLTAItemContainer* Sender)> OnCheckedChange;

  // Made with the frame position.
  TWACControl* MarkerStrip() const { return strip_; }
  TTalCRButton* Marker() const { return marker_; }
  TMarkerKind MarkerKind() const { return markerKind_; }

  bool Checked() const { return checked_; }
  // A change is stored, shown on the marker (its report is not echoed) and raised.
  void SetChecked(bool Value);

  void CreateFramePosition() override;
  void LayoutInsertButtons() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The strip and the marker: the strip 8% of the container wide, the marker centred in it.
  void LayoutMarker();
  void MarkerChanged();

  TWACControl* strip_ = nullptr;
  TTalCRButton* marker_ = nullptr;
  bool checked_ = false;
  TMarkerKind markerKind_;
  bool updating_ = false;
};
