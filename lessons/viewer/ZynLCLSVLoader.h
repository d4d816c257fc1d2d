#pragma once

#include "ZynLCLICommonLoader.h"

// The slide loader of the viewer: its containers are neither selectable nor editable, take no
// inserts and take the focus on a click.
class TZynLCLSVLoader : public TZynLCLSLoader {
 public:
  using TZynLCLSLoader::TZynLCLSLoader;

  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  // A checked answer item (TZynTestAnswerCheckedItemContainer) with a radio (MarkerKind 0) or
  // check mark.
  TZynCommonLIIOContainer* CreateAnswerContainer(QWidget* Owner, const TZynSkinData* Skin, int MarkerKind,
                                                 const TZynVRLLessonItemPtr& Item) override;
};
