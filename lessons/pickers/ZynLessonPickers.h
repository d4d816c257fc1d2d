#pragma once

#include <Varnel.hh>

// Shows Lesson read-only in a link picker (made for the call and freed after it) and gives the
// item selected when the user ends it with "Вставить"; nil for a nil lesson or "Отмена".
void PickHyperLinkTargetSlide(ILesson_ptr Lesson, ILessonItem_var& Item);

// Shows Lesson with check marks in a slide picker (made for the call and freed after it). True
// when the user ends it with "Вставить": Items then holds a server copy owned by Owner of every
// item checked in the current variant, in the navigator's order (nil where a copy is not a
// lesson item), made under the splash "Идет копирование слайдов урока". False with no window
// for a nil lesson or owner, and false on "Отмена"; Items is empty unless copies were made.
bool PickSlidesToInsert(ILesson_ptr Lesson, IBaseObject_ptr Owner, TLessonItemSeq& Items);
