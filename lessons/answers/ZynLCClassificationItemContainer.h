#pragma once

#include "ZynLCLTCommonItemContainer.h"

#include <QPointer>

#include <vector>

// A class of the classification test: the class part at the top left and one part per member
// one under the other on the right. The box shows its own palette beside it.
class TZynLCClassificationItemContainer : public TZynLCLTCommonItemContainer {
  Q_OBJECT
 public:
  explicit TZynLCClassificationItemContainer(QWidget* Parent = nullptr);
  ~TZynLCClassificationItemContainer() override;

  TZynVRLLessonItemPtr ClassItem;
  // In display order; SetupParts makes the parts follow it.
  TZynVRLLessonItems Members;

  TZynScrollLIIOContainer* ClassPart() const { return classPart_; }
  // In the order of Members (after SetupParts).
  std::vector<TZynScrollLIIOContainer*> MemberParts() const;
  // The part of a member item, or nullptr.
  TZynScrollLIIOContainer* MemberPartOf(const TZynVRLLessonItem* Member) const;
  // Frees the part of a member item (before the item is dropped from Members).
  void FreeMemberPart(const TZynVRLLessonItem* Member);

  bool HasSubItems() const override { return true; }
  // In the constructor: the border and one 84-unit row per member with gaps of 4.
  QSize CalcPreferredSize(int Width, int Height, double X) override;

 protected:
  void CreateParts() override;
  virtual void CreateClassPart();
  // The class part with its settings, made once, and its bounds in client coordinates.
  virtual TZynScrollLIIOContainer* NewClassPart();
  virtual QRect ClassPartRect() const;
  virtual void CreateMemberParts();
  void SelectedChanged() override;

 private:
  QPointer<TZynScrollLIIOContainer> classPart_;
  // Parts freed from outside become null and are dropped by the next SetupParts.
  std::vector<QPointer<TZynScrollLIIOContainer>> memberParts_;
};
