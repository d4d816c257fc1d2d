#include "ZynLCLSVLoader.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynTestAnswerCheckedItemContainer.h"

namespace {

void MakeViewOnly(TZynCommonLIIOContainer* Container) {
  Container->SetShowBorder(false);
  Container->SetSelectable(false);
  Container->SetInsertAllowed(false);
  Container->SetFocusOnClick(true);
}

}  // namespace

TZynCommonLIIOContainer* TZynLCLSVLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                            int /*ContainerType*/, const TZynVRLLessonItemPtr& Item) {
  auto* container = new TZynCommonLIIOContainer(Owner);
  container->NoDScroll = true;
  MakeViewOnly(container);
  SetupItemContainer(container, Owner, Skin, Item);
  return container;
}

TZynCommonLIIOContainer* TZynLCLSVLoader::CreateAnswerContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                int MarkerKind, const TZynVRLLessonItemPtr& Item) {
  auto* container = new TZynTestAnswerCheckedItemContainer(Owner, MarkerKind == 0);
  MakeViewOnly(container);
  SetupItemContainer(container, Owner, Skin, Item);
  return container;
}
