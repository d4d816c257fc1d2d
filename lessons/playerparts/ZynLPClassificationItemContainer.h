#pragma once

#include "ZynLCClassificationItemContainer.h"

#include "ControlWithBorders.h"

#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QStringList>

// One member of the classification test in the player: the member's part on one half and, on the
// other, a list of the class names in which the student chooses the member's class. Here the
// inherited ClassItem is the member item, the inherited Members are the class items the list
// offers and the inherited class part is the member's part.
class TZynLPClassificationItemContainer : public TZynLCClassificationItemContainer {
  Q_OBJECT
 public:
  explicit TZynLPClassificationItemContainer(QWidget* Parent = nullptr);
  ~TZynLPClassificationItemContainer() override;

  // The names of the class items, in their order.
  QStringList ClassNames;

  // The member item (ClassItem) and its part (ClassPart).
  const TZynVRLLessonItemPtr& MemberItem() const { return ClassItem; }
  TZynScrollLIIOContainer* MemberPart() const { return ClassPart(); }
  // The class items offered (Members).
  const TZynVRLLessonItems& ClassItems() const { return Members; }

  TControlWithBorders* ListArea() const { return listArea_; }
  QComboBox* ClassList() const { return classList_; }

  // The class item of the chosen entry; none when nothing is chosen.
  TZynVRLLessonItemPtr GetChosenClass() const;

  // The list gets the first k names, each with the class item at its position (k: the smaller
  // count); a class already chosen stays chosen, else nothing is.
  void FillClassList();
  // Mode 2: the member's class (equal Number) is chosen and the list disabled.
  void ShowRightClass();

  QString GetCaption() const override;
  bool IsPlayerMode() const override { return true; }
  // Not in the combined view (view type 4).
  bool ShowsBorder() const override;
  bool HasSubItems() const override { return false; }
  void SetupParts() override;
  TZynLCFramePosition* GetFramePosition() const override;
  QRect GetMainPartRect() const override;

 protected:
  TZynScrollLIIOContainer* NewClassPart() override;
  QRect ClassPartRect() const override;
  void CreateClassPart() override;
  // The list area with the class list on the other half.
  void CreateMemberParts() override;
  void CreateListArea();

 private:
  QPointer<TControlWithBorders> listArea_;
  QPointer<QComboBox> classList_;
};
