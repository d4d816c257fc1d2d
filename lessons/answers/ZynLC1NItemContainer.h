#pragma once

#include "ZynLCLTCommonItemContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

#include <QPointer>

#include <cstdint>


// A variant of the one-of-many or many-of-many test: the answer marker (a radio mark for a single
// choice, a check mark otherwise) in a strip on the left, the variant's part beside it.
class TZynLC1NItemContainer : public TZynLCLTCommonItemContainer {
  Q_OBJECT
 public:
  TZynLC1NItemContainer(QWidget* Parent, bool SingleChoice);
  ~TZynLC1NItemContainer() override;

  // The box's value of the variant (its number, or the right flag of many of many).
  std::int32_t AnswerValue = -1;

  TZynVRLLessonItem* Item() const { return item_.get(); }
  const TZynVRLLessonItemPtr& ItemPtr() const { return item_; }
  // Stores the item, then UpdateMarkerEnabled.
  void SetItem(TZynVRLLessonItemPtr Item);

  // After every change of Marked.
  TItemEvent OnMarkChange;
  void SetOnMarkChange(TItemEvent Handler) { OnMarkChange = std::move(Handler); }

  bool Marked() const { return marked_; }
  // A change is stored, shown on the marker (its own report not echoed) and raised.
  void SetMarked(bool Value);
  bool SingleChoice() const { return singleChoice_; }
  // While on, a change of the marker by the user becomes SetMarked and a click of the row.
  bool MarkerReports = true;

  TTalCRButton* Marker() const { return marker_; }
  TWACControl* MarkArea() const { return markArea_; }
  TZynScrollLIIOContainer* ItemPart() const { return itemPart_; }

  // The marker can be used in mode 1; in mode 0 only for an item that is not supplied content;
  // never in mode 2.
  void UpdateMarkerEnabled();

  TZynLCFramePosition* GetFramePosition() const override;
  QRect GetMainPartRect() const override;
  // 62 design units high.
  QSize CalcPreferredSize(int Width, int Height, double X) override;

 protected:
  void CreateParts() override;
  virtual void CreateItemPart();
  // Once the strip, then its width for the present size.
  void LayoutMarkArea();
  // Once the marker, centred in the strip.
  void CreateMarker();
  void MarkerChanged();
  // The strip and the part follow the size (the strip aligned left, the part beside it).
  void AlignParts();
  void SelectedChanged() override;
  // A click on the strip is the row's click.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TZynVRLLessonItemPtr item_;
  QPointer<TTalCRButton> marker_;
  bool marked_ = false;
  bool singleChoice_;
  QPointer<TWACControl> markArea_;
  QPointer<TZynScrollLIIOContainer> itemPart_;
};
