#pragma once

#include <Varnel.hh>

#include "ZynLCLTLayout.h"

#include "ZynVRLLessonItem.h"

#include <QRect>

#include <cstdint>

class QWidget;
class TZynLCLTCommonLoader;
class TZynVRLLessonTestYNST;

// What the constructor's test loaders share: the parts' heights the layout routines ask for,
// placing a part, and writing answer items back.

// The question's growth to its text: only outside the constructor (the loader's Mode not 0) and
// for a question that holds a text; otherwise empty, so the question keeps its designed height.
TPartHeightFunc QuestionGrowth(TZynLCLTCommonLoader& Loader);
// The task's preferred height (its designed one in the constructor); empty without a task.
TPartHeightFunc TaskFit(TZynLCLTCommonLoader& Loader);
// Gives a part the scale (a scaled control or a container), then its bounds.
void PlacePart(QWidget* Part, double Scale, const QRect& Bounds);

// The question, the task and the single answer control of Model's kinds (yes/no, text input,
// text selection) on the editor: LayoutTestItemPartsWithTask with the model's rectangles.
void LayoutSingleAnswerTest(TZynLCLTCommonLoader& Loader, TZynVRLLessonTestYNST* Model, QWidget* AnswerControl,
                            bool MoveAnswer);

// Writes the placed object's number or reserved value; an item whose object holds another value
// on the server gets change bit 8, so that the base save commits it. Nothing without an object.
void WriteItemNumber(TZynVRLLessonItem& Item, std::int32_t Value);
void WriteItemReserved(TZynVRLLessonItem& Item, std::int32_t Value);
// The placed objects of Items in their order; items without one are left out.
TLIObjectSeq PlacedObjects(const TZynVRLLessonItems& Items);
