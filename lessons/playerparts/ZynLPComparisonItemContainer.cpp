#include "ZynLPComparisonItemContainer.h"

#include "ZynPlayerTLIIOContainers.h"

#include "ZynLCLICommonLoader.h"

namespace {

// The settings both parts of a player pair share.
TZynPlayerAlwaysCanSelectedTLIIOContainer* MakePlayerPart(TZynLPComparisonItemContainer* Row,
                                                          const TZynVRLLessonItemPtr& Item) {
  auto* part = new TZynPlayerAlwaysCanSelectedTLIIOContainer(Row);
  TZynLCLICommonLoader::SetupItemContainer(part, Row, Row->SkinData(), Item);
  part->SetFocusOnClick(true);
  part->SetSelectionStyle(2);
  part->TextColor = Row->Color();
  part->SetShowBorder(true);
  part->SetBorderColor(BgrColor(11639732));
  part->SetShadowColor(BgrColor(13550547));
  part->SetShadow(false);
  return part;
}

}  // namespace

TZynLPComparisonItemContainer::TZynLPComparisonItemContainer(QWidget* Parent)
    : TZynLCComparisonItemContainer(Parent) {
  SetBorderInset(0);
}

TZynLPComparisonItemContainer::~TZynLPComparisonItemContainer() = default;

QString TZynLPComparisonItemContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

void TZynLPComparisonItemContainer::SetupParts() {
  TZynLCComparisonItemContainer::SetupParts();
  if (LeftPart()) LeftPart()->SetFocusOnClick(true);
  if (RightPart()) RightPart()->SetFocusOnClick(true);
}

TZynCommonTLIIOContainer* TZynLPComparisonItemContainer::NewLeftPart() {
  TZynPlayerAlwaysCanSelectedTLIIOContainer* part = MakePlayerPart(this, LeftItem);
  part->SetColor(Color());
  part->SetShowEditButtons(false);
  // Its selection frame does not show.
  part->SetSelectionColor(Color());
  part->OnClick = [this](TZynCommonLIIOContainer*) { ChildClick(); };
  return part;
}

TZynCommonTLIIOContainer* TZynLPComparisonItemContainer::NewRightPart() {
  TZynPlayerAlwaysCanSelectedTLIIOContainer* part = MakePlayerPart(this, RightItem);
  part->SetAnswerItem(false);
  part->SetShowEditButtons(true);
  part->SetAnswerItem(true);
  // A right part marked for an exchange shows a coloured frame.
  part->SetSelectionColor(BgrColor(14585420));
  part->OnClick = [this](TZynCommonLIIOContainer*) { RightPartClick(); };
  return part;
}
