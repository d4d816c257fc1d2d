#include "ZynLCEditRules.h"

#include "ZynVRLSlideLayouts.h"

#include <algorithm>

namespace {
constexpr std::int32_t kPresentation = 24;
}

int IndexOfViewType(const TTypesView& ViewTypes, std::int32_t Value) {
  for (std::size_t i = 0; i < ViewTypes.size(); ++i)
    if (ViewTypes[i].Value == Value) return static_cast<int>(i);
  return ViewTypes.empty() ? -1 : 0;
}

std::int32_t ViewTypeAt(const TTypesView& ViewTypes, int ItemIndex) {
  if (ItemIndex < 0 || ItemIndex >= static_cast<int>(ViewTypes.size())) return 0;
  return ViewTypes[static_cast<std::size_t>(ItemIndex)].Value;
}

bool OffersTestViewTypes(bool CanEdit, bool IsTest, int Kind) {
  return CanEdit && IsTest && IsTestKindWithViewTypes(Kind);
}

QString EmptyLessonNoteText(std::int32_t ObjectType, bool IsTestWork) {
  if (ObjectType == kPresentation)
    return QStringLiteral(
        "В презентации отсутствуют слайды.\nДля добавления слайда, щелкните по соответствующей иконке.");
  if (IsTestWork)
    return QStringLiteral(
        "В контрольной работе отсутствуют тесты.\nДля добавления теста, щелкните по соответствующей иконке.");
  return QStringLiteral(
      "В уроке отсутствуют слайды.\nДля добавления слайда или теста, щелкните по соответствующей иконке.");
}

TLCButtonStates LCButtonStates(bool HasNavigator, bool HasSelectedItem, bool SelectedIsSlide, bool HasEditor,
                               bool EditorEditable) {
  TLCButtonStates states;
  states.SaveAsPattern = HasNavigator && HasSelectedItem && SelectedIsSlide;
  states.InsertText = states.SaveAsPattern && HasEditor && EditorEditable;
  states.InsertMedia = states.InsertText;
  return states;
}

bool TakesItemThumbnail(bool ContentModified, bool MasterSelected, bool MasterSlideCreated) {
  return ContentModified || (MasterSelected && MasterSlideCreated);
}

int LessonItemCount(int Count, bool MasterLeads) {
  return MasterLeads ? std::max(Count - 1, 0) : std::max(Count, 0);
}

bool DeletionEmptiesLesson(int Count, int Index, bool MasterLeads) {
  return LessonItemCount(Count, MasterLeads) == 1 && Index == (MasterLeads ? 1 : 0);
}
