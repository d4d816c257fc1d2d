#pragma once

#include "ZynVRLLessonItem.h"

#include "TalSchoolFramePosition.h"

#include <QImage>

struct TZynSkinData;

// The frame position of an information-object container. It shares the frame's position record
// with the linked lesson item: once the item holds a valid record, the frame shows that record
// instead of the server's, so a rich text edited in the local cache survives reloading the
// container; after each change of object the frame's record goes back into the item.
class TZynLCFramePosition : public TTalSchoolFramePosition {
  Q_OBJECT
 public:
  explicit TZynLCFramePosition(QWidget* Owner = nullptr);
  ~TZynLCFramePosition() override;

  // The item whose record the frame shares; none unlinks.
  void LinkItem(TZynVRLLessonItemPtr Item);
  TZynVRLLessonItem* LinkedItem() const { return item_.get(); }

  // The key of the object last shown through the container (0: none); the container compares it
  // with its own object's key so that the same object is not shown twice.
  int ShownTag = 0;
  const TZynSkinData* SkinData = nullptr;

  // Texts cannot be changed: the rich edit shown now and the ones shown later.
  void SetReadOnly(bool ReadOnly);
  // Places the frame's inner controls: the media above the player panel, a text over all.
  void UpdatePositionBaseFrame();
  // The size the position needs inside MaxWidth x MaxHeight at Scale (a text: its height).
  QSize FittedSize(int MaxWidth, int MaxHeight, double Scale);
  // A text is laid out and drawn at the frame's scale, its fonts and pictures scaled with the
  // box, as on the full-size slide: the document is laid out for a device whose resolution is
  // the screen's times the scale. At scale 1 the screen's own. The stored text is not touched.
  void ApplyTextScale();

 protected:
  // After the frame's object changed: the record is taken from a linked item that holds a valid
  // one, else given to the item.
  virtual void DoIOChange();
  void DoAfterShowPosition() override;
  void GetFittedSize(int MaxWidth, int MaxHeight, QSize& Size, double Scale) override;

 private:
  TZynVRLLessonItemPtr item_;
  // The layout device of a scaled text (one pixel; only its resolution counts).
  QImage textDevice_;
};
