#pragma once

// The slide-pattern dialogs: "Сохранение шаблона слайда" (saving a slide as a pattern under the
// current user) and "Выбор шаблона слайда" (choosing one of the current user's saved patterns).

#include <Varnel.hh>

#include <functional>

class QObject;

// Called with the select dialog and the pattern when the user double-clicks a pattern; the
// dialog stays open.
using TZynPatternDblClickEvent = std::function<void(QObject* Sender, ILessonSlidePattern_ptr Pattern)>;

// Asks the pattern's name and stores a pattern copy (type 26, owned by the current user) of the
// item. Pattern is nil when the item is nil or not a slide, or when the user cancels. Server
// failures propagate (CORBA exceptions); the cursor is restored and the dialog freed.
void SaveSlideAsPattern(ILessonItem_ptr Item, ILessonSlidePattern_var& Pattern);

// Shows the current user's saved patterns; Pattern is the chosen one after OK, nil otherwise.
void ExecuteSlidePatternSelectDialog(ILessonSlidePattern_var& Pattern,
                                     const TZynPatternDblClickEvent& OnPatternDblClick = {});
