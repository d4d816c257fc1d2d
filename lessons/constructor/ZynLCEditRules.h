#pragma once

#include "ZynLCUtils.h"

#include <QString>

#include <cstdint>

// The lesson constructor's editing rules that need no window: the view-type choice of a test,
// the empty-lesson note, the editing buttons' states, when an item is written back.

// The index of the first view type whose value is Value; when none has it, 0 for a non-empty
// list (the combo falls back to its first entry) and -1 for an empty one.
int IndexOfViewType(const TTypesView& ViewTypes, std::int32_t Value);
// The value of the entry at ItemIndex; 0 when no entry is chosen or the index is beyond the list.
std::int32_t ViewTypeAt(const TTypesView& ViewTypes, int ItemIndex);
// Whether a shown item offers the view-type panel: editing allowed and a test of a kind that has
// view types (IsTest false for slides or without a loader).
bool OffersTestViewTypes(bool CanEdit, bool IsTest, int Kind);

// The note shown on an empty lesson, by its object type (24 presentation) and test-work flag;
// the two sentences on two lines.
QString EmptyLessonNoteText(std::int32_t ObjectType, bool IsTestWork);

// The editing buttons beside the editor: save as pattern only for a selected slide-like item
// (slide, pattern, master slide); the two insert buttons only with it and an editable editor.
struct TLCButtonStates {
  bool SaveAsPattern = false;
  bool InsertText = false;
  bool InsertMedia = false;
  bool operator==(const TLCButtonStates&) const = default;
};
TLCButtonStates LCButtonStates(bool HasNavigator, bool HasSelectedItem, bool SelectedIsSlide, bool HasEditor,
                               bool EditorEditable);

// Writing an item back: a new thumbnail is taken when its content changed, or when the master
// slide item is selected and was created on this load (its preview is stored once).
bool TakesItemThumbnail(bool ContentModified, bool MasterSelected, bool MasterSlideCreated);
// The lesson items of a navigator list of Count entries, the master slide not counted when it
// leads the list.
int LessonItemCount(int Count, bool MasterLeads);
// Deleting entry Index of such a list removes its only lesson item: the note comes first.
bool DeletionEmptiesLesson(int Count, int Index, bool MasterLeads);
